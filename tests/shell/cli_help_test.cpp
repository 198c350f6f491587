// `vornix call` explains itself from the command table: the list, one command's arguments, and
// the nearest names to a mistyped one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "shell/cli_help.hpp"
#include "shell/command_table.hpp"
#include "support/build_paths.hpp"

namespace vornix {
namespace {

// Takes the first whitespace-separated word of each line and skips blank ones; for example, "a
// b\n\n  c d" gives {"a", "c"}.
std::vector<std::string> first_words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    if (words >> w) out.push_back(w);
  }
  return out;
}

// The argument keys a command's help names: the indented lines after "arguments".
std::vector<std::string> help_keys(const std::string& help) {
  // The search starts past the next newline after "\narguments", so the heading line itself is not
  // taken; each later line contributes its first word with a trailing '?' removed ("root?" becomes
  // "root"). Help with no arguments section yields an empty list, matching a command that takes
  // none.
  const auto at = help.find("\narguments");
  if (at == std::string::npos) return {};
  std::vector<std::string> keys;
  for (auto w : first_words(help.substr(help.find('\n', at + 1) + 1))) {
    if (!w.empty() && w.back() == '?') w.pop_back();
    keys.push_back(w);
  }
  return keys;
}

// The --list output must name the table's commands in table order, and each command's --help must
// list exactly its argument keys in declaration order.
TEST(CliHelp, ListNamesExactlyTheTableAndEachHelpExactlyItsArguments) {
  const ProcessOutcome list = run_process({vornix::testing::vornix_bin(), "call", "--list"});
  ASSERT_TRUE(list.success()) << list.err;
  std::vector<std::string> table;
  for (const auto& c : command_table()) table.push_back(c.name);
  EXPECT_EQ(first_words(list.out), table);

  for (const auto& c : command_table()) {
    const ProcessOutcome help = run_process({vornix::testing::vornix_bin(), "call", c.name, "--help"});
    ASSERT_TRUE(help.success()) << c.name << ": " << help.err;
    std::vector<std::string> want;
    for (const auto& a : c.args) want.push_back(a.key);
    EXPECT_EQ(help_keys(help.out), want) << c.name << "\n" << help.out;
  }
}

TEST(CliHelp, ListShowsTypesAndOptionalMarks) {
  // Called in-process, with no binary run; optional arguments carry '?' and array types are shown
  // as string[].
  const std::string list = command_list_text();
  EXPECT_NE(list.find("set_tweak"), std::string::npos);
  EXPECT_NE(list.find("id: string, enabled: boolean"), std::string::npos);
  EXPECT_NE(list.find("root?: string, minBytes?: integer, excludes?: string[]"), std::string::npos);
}

TEST(CliHelp, UnknownNamesSuggestTheNearestCommands) {
  struct Case {
    std::string typed;
    std::string first;  // "" when nothing is close
  };
  // The cases cover a letter typo, hyphens in place of underscores, part of a longer name, a
  // missing final letter, and a word close to nothing, which must give no suggestion.
  const std::vector<Case> cases = {
      {"get_trash_sise", "get_trash_size"},
      {"empty-trash", "empty_trash"},
      {"duplicates", "scan_duplicates"},
      {"list_tweak", "list_tweaks"},
      {"xyzzy", ""},
  };
  for (const auto& c : cases) {
    const auto near = nearest_command_names(c.typed);
    if (c.first.empty()) {
      EXPECT_TRUE(near.empty()) << c.typed;
    } else {
      ASSERT_FALSE(near.empty()) << c.typed;
      EXPECT_EQ(near.front(), c.first) << c.typed;
      // Suggestions are capped at three.
      EXPECT_LE(near.size(), 3u);
    }
  }
  // Through the binary, the suggestion goes to stderr with exit code 2 and nothing on stdout.
  const ProcessOutcome r = run_process({vornix::testing::vornix_bin(), "call", "get_trash_sise"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("did you mean get_trash_size"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

TEST(CliHelp, PlugInCallsAreFoundLikeCommandsAndAnUnknownOneIsRefused) {
  // Plug-in calls resolve like table commands, including their --help output.
  const ProcessOutcome version = run_process({vornix::testing::vornix_bin(), "call", "plugin:app|version"});
  ASSERT_TRUE(version.success()) << version.err;
  EXPECT_FALSE(version.out.empty());

  const ProcessOutcome help = run_process({vornix::testing::vornix_bin(), "call", "plugin:dialog|open", "--help"});
  ASSERT_TRUE(help.success()) << help.err;
  EXPECT_EQ(help_keys(help.out), std::vector<std::string>{"title"}) << help.out;

  // An unknown plug-in call is a usage error pointing to the list.
  const ProcessOutcome unknown = run_process({vornix::testing::vornix_bin(), "call", "plugin:app|nothing"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_TRUE(unknown.out.empty());
  EXPECT_NE(unknown.err.find("vornix call --list"), std::string::npos) << unknown.err;
}

TEST(CliHelp, BareCallAndVersionAndHelp) {
  const ProcessOutcome bare = run_process({vornix::testing::vornix_bin(), "call"});
  EXPECT_EQ(bare.exit_code, 2);
  EXPECT_NE(bare.err.find("vornix call --list"), std::string::npos);

  const ProcessOutcome version = run_process({vornix::testing::vornix_bin(), "--version"});
  ASSERT_TRUE(version.success());
  // rfind with position 0 only matches at the start, so this checks the output begins with "vornix
  // ".
  EXPECT_EQ(version.out.rfind("vornix ", 0), 0u) << version.out;

  const ProcessOutcome help = run_process({vornix::testing::vornix_bin(), "--help"});
  ASSERT_TRUE(help.success());
  EXPECT_NE(help.out.find("--serve"), std::string::npos);
  EXPECT_NE(help.out.find("call --list"), std::string::npos);
}

}  // namespace
}  // namespace vornix
