// The desktop application on a private X display and session bus: windows, the menu-bar item
// with its menu and live texts, the panel, single instance and the ways to quit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>

#include "support/desktop_session.hpp"
#include "support/test_env.hpp"

namespace vornix::testing {
namespace {

using namespace std::chrono_literals;
constexpr auto kStartTimeout = 90s;  // WebKit is slow to start on a loaded machine
constexpr auto kStepTimeout = 20s;

bool viewable(const DesktopSession& s, const std::string& role) {
  auto w = s.window(role);
  return w && w->viewable;
}

class DesktopApp : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<DesktopSession>();
    ASSERT_TRUE(session->ready()) << session->failure();
  }
  void TearDown() override { session.reset(); }

  pid_t start_app() {
    const pid_t pid = session->launch_vornix();
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "main"); }, kStartTimeout))
        << "the main window did not appear";
    EXPECT_TRUE(DesktopSession::wait_until([&] { return session->registered_item().has_value(); }, kStepTimeout))
        << "the menu-bar item did not register";
    // The main window opens focused; later focus moves in the tests start from there.
    EXPECT_TRUE(DesktopSession::wait_until([&] { return has_focus("main"); }, kStepTimeout))
        << "the main window did not take the focus";
    return pid;
  }

  bool has_focus(const std::string& role) {
    auto w = session->window(role);
    return w && w->viewable && session->focused_toplevel() == w->id;
  }

  int menu_id(const std::string& label) {
    for (const auto& [id, text] : session->menu_entries())
      if (text == label) return id;
    return -1;
  }

  // Exit status once the process ended within the timeout, or -1.
  int wait_exit(pid_t pid) {
    int status = 0;
    if (!DesktopSession::wait_until([&] { return session->app_ended(pid, &status); }, kStepTimeout)) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::unique_ptr<DesktopSession> session;
};

TEST_F(DesktopApp, MainWindowShowsThePageHidesOnCloseAndComesBackOnASecondLaunch) {
  const pid_t pid = start_app();
  auto main = session->window("main");
  ASSERT_TRUE(main);
  EXPECT_GE(main->width, 1100);  // the application menu's bar may add to the height
  EXPECT_GE(main->height, 720);
  EXPECT_EQ(main->min_width, 900);
  EXPECT_EQ(main->min_height, 600);
  auto panel = session->window("tray");
  EXPECT_TRUE(!panel || !panel->viewable) << "the panel is hidden at start";

  // The page is drawn: the web view below the menu bar is no longer one flat colour.
  EXPECT_TRUE(DesktopSession::wait_until([&] { return session->contrast_below(main->id, 40) > 100; }, kStartTimeout))
      << "the page did not render";
  // For a look at the window: VORNIX_DESKTOP_SCREENSHOT=/path/to/main.png saves it (ImageMagick).
  if (const char* shot = std::getenv("VORNIX_DESKTOP_SCREENSHOT"))
    [[maybe_unused]] const int rc =
        std::system(("import -window " + std::to_string(main->id) + " '" + std::string(shot) + "'").c_str());

  // Closing hides the window; the process and its menu-bar item stay.
  session->send_close_request(main->id);
  ASSERT_TRUE(DesktopSession::wait_until([&] { return !viewable(*session, "main"); }, kStepTimeout));
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(session->app_ended(pid, nullptr));
  EXPECT_EQ(session->item_property("Id"), Json("kelta-tray"));

  // A second launch is a reopen request: it ends at once and the window is back, page and all.
  EXPECT_EQ(session->run_vornix_and_wait(), 0);
  ASSERT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "main"); }, kStepTimeout));
  EXPECT_EQ(session->window("main")->id, main->id);
  // The shown window is painted again a moment after it is mapped, later on a loaded machine.
  EXPECT_TRUE(DesktopSession::wait_until([&] { return session->contrast_below(main->id, 40) > 100; }, kStepTimeout))
      << "the page was not drawn again";

  // The application menu's Quit (Ctrl+Q) ends the program.
  session->focus(main->id);
  EXPECT_EQ(session->xdotool({"key", "--clearmodifiers", "ctrl+q"}), 0);
  EXPECT_EQ(wait_exit(pid), 0);
}

TEST_F(DesktopApp, MenuBarItemShowsLiveTextsAndItsMenuWorks) {
  const pid_t pid = start_app();
  EXPECT_EQ(session->item_property("Id"), Json("kelta-tray"));
  EXPECT_EQ(session->item_property("Title"), Json("Vornix"));
  // The icon: 60 x 44 ARGB, every visible pixel white.
  auto icon = session->item_property("IconPixmap");
  ASSERT_TRUE(icon && icon->size() == 1u) << (icon ? icon->dump() : "none");
  EXPECT_EQ((*icon)[0][0], 60);
  EXPECT_EQ((*icon)[0][1], 44);
  EXPECT_EQ((*icon)[0][2], 60 * 44 * 4);
  EXPECT_GT((*icon)[0][3].get<int>(), 0);
  EXPECT_EQ((*icon)[0][3], (*icon)[0][4]);

  // The metrics updater announces its texts soon after start and keeps them current.
  // The temperature part appears only on machines with a sensor.
  const std::regex title_re("^CPU \\d{1,3}% \u00B7 RAM \\d+%( \u00B7 -?\\d+\u00B0)?$");
  const std::regex tip_re("^CPU \\d{1,3} % \u00B7 RAM \\d+ %( \u00B7 -?\\d+ \u00B0C)?$");
  ASSERT_TRUE(DesktopSession::wait_until([&] { return !session->announced_labels().empty(); }, kStepTimeout));
  EXPECT_TRUE(std::regex_match(session->announced_labels().front(), title_re)) << session->announced_labels().front();
  auto label = session->item_property("XAyatanaLabel");
  ASSERT_TRUE(label && label->is_string());
  EXPECT_TRUE(std::regex_match(label->get<std::string>(), title_re)) << *label;
  auto tip = session->item_property("ToolTip");
  ASSERT_TRUE(tip && tip->is_array() && tip->size() == 4u);
  EXPECT_TRUE(std::regex_match((*tip)[2].get<std::string>(), tip_re)) << *tip;

  // Load changes the texts: keep the processor busy until a new figure is announced.
  const std::size_t before = session->announced_labels().size();
  std::atomic<bool> spin{true};
  std::thread burner([&] {
    while (spin) {
    }
  });
  const bool updated =
      DesktopSession::wait_until([&] { return session->announced_labels().size() > before; }, kStepTimeout);
  spin = false;
  burner.join();
  EXPECT_TRUE(updated) << "the texts were not refreshed";

  // The menu: "Open Vornix", the panel, "Quit", in that order.
  std::vector<std::string> labels;
  for (const auto& e : session->menu_entries()) labels.push_back(e.second);
  EXPECT_EQ(labels, (std::vector<std::string>{"Open Vornix", "Show Panel", "Quit"}));

  // "Open Vornix" brings back the hidden main window.
  auto main = session->window("main");
  ASSERT_TRUE(main);
  session->send_close_request(main->id);
  ASSERT_TRUE(DesktopSession::wait_until([&] { return !viewable(*session, "main"); }, kStepTimeout));
  ASSERT_TRUE(session->click_menu_entry(menu_id("Open Vornix")));
  EXPECT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "main"); }, kStepTimeout));

  // "Quit" ends the program with status 0.
  ASSERT_TRUE(session->click_menu_entry(menu_id("Quit")));
  EXPECT_EQ(wait_exit(pid), 0);
}

TEST_F(DesktopApp, PanelOpensUnderTheClickHidesOnTheNextAndOnFocusLoss) {
  start_app();
  const int W = session->screen_width(), H = session->screen_height();

  // A left click at the far right of the top bar: 8 px from the right edge, 8 px below.
  ASSERT_TRUE(session->call_item("Activate", W - 5, 10));
  ASSERT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "tray"); }, kStepTimeout));
  auto panel = session->window("tray");
  EXPECT_EQ(panel->width, 380);
  EXPECT_EQ(panel->height, 600);
  EXPECT_EQ(panel->x, W - 380 - 8);
  EXPECT_EQ(panel->y, 18);
  // Its page is drawn at the window's own size.
  EXPECT_TRUE(DesktopSession::wait_until([&] { return session->contrast_below(panel->id, 0) > 100; }, kStartTimeout))
      << "the panel's page did not render";
  // VORNIX_DESKTOP_SCREENSHOT=/path/to/main.png also saves the panel beside it (main-panel.png).
  if (const char* shot = std::getenv("VORNIX_DESKTOP_SCREENSHOT")) {
    std::string path(shot);
    const auto dot = path.rfind(".png");
    path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-panel.png";
    std::this_thread::sleep_for(3s);  // the figures arrive a moment after the first paint
    [[maybe_unused]] const int rc =
        std::system(("import -window " + std::to_string(panel->id) + " '" + path + "'").c_str());
  }

  // A second click hides it; the next shows it again at the new place (far left).
  ASSERT_TRUE(session->call_item("Activate", W - 5, 10));
  ASSERT_TRUE(DesktopSession::wait_until([&] { return !viewable(*session, "tray"); }, kStepTimeout));
  ASSERT_TRUE(session->call_item("Activate", 3, 10));
  ASSERT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "tray"); }, kStepTimeout));
  EXPECT_EQ(session->window("tray")->x, 8);

  // Turning to another window hides the panel.
  ASSERT_TRUE(DesktopSession::wait_until([&] { return has_focus("tray"); }, kStepTimeout)) << "the panel took no focus";
  session->focus(session->window("main")->id);
  EXPECT_TRUE(DesktopSession::wait_until([&] { return !viewable(*session, "tray"); }, kStepTimeout))
      << "the panel stayed after losing the focus";

  // Where the host sends no left click, the menu opens the panel under the pointer.
  session->warp_pointer(W / 2, H - 20);
  ASSERT_TRUE(session->click_menu_entry(menu_id("Show Panel")));
  ASSERT_TRUE(DesktopSession::wait_until([&] { return viewable(*session, "tray"); }, kStepTimeout));
  panel = session->window("tray");
  EXPECT_EQ(panel->x, W / 2 - 190);
  EXPECT_EQ(panel->y, H - 600 - 8);  // kept 8 px above the bottom edge

  // Other buttons and the context-menu request do nothing to the panel.
  ASSERT_TRUE(DesktopSession::wait_until([&] { return has_focus("tray"); }, kStepTimeout));
  EXPECT_TRUE(session->call_item("SecondaryActivate", 100, 10));
  EXPECT_TRUE(session->call_item("ContextMenu", 100, 10));
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(viewable(*session, "tray"));
}

TEST(DesktopAppStart, WithoutAMenuBarTheProgramDoesNotStart) {
  DesktopSession session(/*with_bus=*/false);
  ASSERT_TRUE(session.ready()) << session.failure();
  const pid_t pid = session.launch_vornix();
  int status = 0;
  ASSERT_TRUE(DesktopSession::wait_until([&] { return session.app_ended(pid, &status); }, kStartTimeout));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace vornix::testing
