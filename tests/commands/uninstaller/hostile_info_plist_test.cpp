// An Info.plist that is not a file of its own: the scans that read application bundles end
// promptly and treat it as absent.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "base/json.hpp"
#include "commands/uninstaller/bundle_fixture.hpp"
#include "support/build_paths.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// The command in a child with a deadline and a heap limit, so that a read that waits or grows
// fails the case instead of holding the suite or the machine. AddressSanitizer reserves terabytes
// of shadow memory at start, which no data limit admits, so there its own resident-memory limit
// stands in.
ProcessOutcome call_with_deadline(const std::string& command, const std::string& platform = "macos") {
#ifdef __SANITIZE_ADDRESS__
  const char* inherited = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string("ASAN_OPTIONS=") + (inherited ? std::string(inherited) + ":" : "") +
                              "hard_rss_limit_mb=1024";
  return run_process({"timeout", "-s", "KILL", "60", "env", options, vornix_bin(), "call", "--platform", platform, command});
#else
  return run_process(
      {"timeout", "-s", "KILL", "60", "prlimit", "--data=1073741824", vornix_bin(), "call", "--platform", platform, command});
#endif
}

TEST(HostileInfoPlist, ScansEndPromptlyAndSeeNoProperties) {
  struct Case {
    std::string fault;
    void (*make)(const fs::path& plist);
  };
  const std::vector<Case> faults = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a link to a pipe", [](const fs::path& p) {
         ASSERT_EQ(::mkfifo((p.parent_path() / "pipe").c_str(), 0644), 0);
         fs::create_symlink("pipe", p);
       }},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.fault);
    const fs::path apps = test_home() / "Applications";
    fs::remove_all(apps);
    make_bundle(apps, "Good.app", xml_plist({{"CFBundleIdentifier", "com.example.good"}, {"CFBundleName", "Good"}}));
    const fs::path bad = make_bundle(apps, "Bad.app", without_plist());
    c.make(bad / "Contents" / "Info.plist");

    const ProcessOutcome listed = call_with_deadline("list_applications");
    ASSERT_EQ(listed.exit_code, 0) << "signal " << listed.signal << ": " << listed.err;
    std::map<std::string, std::string> ids;
    for (const Json& a : Json::parse(listed.out))
      if (a["location"] == "user") ids[a["name"]] = a["bundleId"];
    EXPECT_EQ(ids, (std::map<std::string, std::string>{{"Bad", ""}, {"Good", "com.example.good"}}));

    const ProcessOutcome scanned = call_with_deadline("run_smart_scan");
    ASSERT_EQ(scanned.exit_code, 0) << "signal " << scanned.signal << ": " << scanned.err;
    EXPECT_EQ(Json::parse(scanned.out)["categories"].size(), 10u);
  }
}

}  // namespace
}  // namespace vornix
