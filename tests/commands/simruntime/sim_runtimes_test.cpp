/*
 * Tests the macOS forms of the sim-runtime commands, which go through xcrun simctl. is_uuid guards
 * identifiers, parse_runtimes turns simctl's JSON into runtime records, and the list and delete
 * commands run a recording fake xcrun through call_command. Deletion validates every identifier
 * first, then deletes them one by one in request order and stops at the first failure.
 */
#include "commands/simruntime/sim_runtimes.hpp"

#include <gtest/gtest.h>

#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using Argv = std::vector<std::string>;

// Three well-formed identifiers in 8-4-4-4-12 groups: all digits, all uppercase letters, and mixed
// lowercase hex.
const std::string U1 = "11111111-2222-3333-4444-555555555555";
const std::string U2 = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";
const std::string U3 = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";

TEST(SimRuntimes, IsUuid) {
  EXPECT_TRUE(is_uuid(U1));
  EXPECT_TRUE(is_uuid(U2));
  EXPECT_TRUE(is_uuid(U3));
  // Rejected forms: empty, a word, a path, one character short or long in the last group, an
  // underscore separator, a non-hex letter, and shifted group lengths with the total unchanged.
  for (const std::string bad : {"", "latest", "../x", "11111111-2222-3333-4444-55555555555",
                                "11111111-2222-3333-4444-5555555555555", "11111111_2222-3333-4444-555555555555",
                                "g1111111-2222-3333-4444-555555555555", "111111112-222-3333-4444-555555555555"})
    EXPECT_FALSE(is_uuid(bad)) << bad;
}

TEST(SimRuntimes, ParseRuntimes) {
  // Input that is not a JSON object gives no records rather than an error. This includes an array
  // of records and empty text.
  EXPECT_TRUE(parse_runtimes("{}").empty());
  EXPECT_TRUE(parse_runtimes("not json").empty());
  EXPECT_TRUE(parse_runtimes("[{\"identifier\":\"" + U1 + "\"}]").empty());
  EXPECT_TRUE(parse_runtimes("").empty());

  // A record takes its identifier field if it has one, otherwise its key when that is a UUID. The
  // latest key with no identifier, the keyed record whose identifier is latest, and the plain
  // number value are all dropped.
  Json doc = Json::object();
  doc[U3] = {{"version", "17.2"}, {"runtimeIdentifier", "com.apple.CoreSimulator.SimRuntime.iOS-17-2"},
             {"sizeBytes", 100}, {"state", "Ready"}, {"lastUsedAt", "2024-01-02T03:04:05Z"}, {"deletable", false}};
  doc["zz-key"] = {{"identifier", U1}, {"version", "1.0"}, {"build", "21N305"},
                   {"runtimeIdentifier", "com.apple.CoreSimulator.SimRuntime.xrOS-1-0"}, {"sizeBytes", 100}};
  doc["latest"] = {{"version", "18.0"}};  // not a UUID key, no identifier
  doc["keyed"] = {{"identifier", "latest"}, {"sizeBytes", 999}};
  doc[U2] = {{"version", "10.0"}, {"runtimeIdentifier", "com.apple.CoreSimulator.SimRuntime.watchOS-10-0"},
             {"sizeBytes", 5000}};
  doc["b0000000-0000-0000-0000-000000000000"] = {
      {"version", "17.0"}, {"build", "21C62"}, {"runtimeIdentifier", "x.tvOS-17"}, {"sizeBytes", -4}};
  doc["c0000000-0000-0000-0000-000000000000"] = {{"sizeBytes", 1.5}, {"runtimeIdentifier", "visionOS"}, {"state", 7}};
  doc["d0000000-0000-0000-0000-000000000000"] = 42;
  const auto list = parse_runtimes(doc.dump());
  Json got = Json::array();
  for (const auto& r : list) got.push_back(to_json(r));
  auto rec = [](const std::string& id, const std::string& name, std::uint64_t size, const std::string& state,
                const Json& last, bool deletable) {
    return Json{{"identifier", id}, {"name", name}, {"sizeBytes", size}, {"state", state}, {"lastUsed", last},
                {"deletable", deletable}};
  };
  // A name is the platform word from runtimeIdentifier, then the version, then the build in
  // parentheses when present; an xrOS runtime is shown as visionOS. Negative or fractional sizes
  // become 0, and a non-string state becomes empty. deletable defaults to true and lastUsed to
  // null. The largest size comes first, and ties appear in the order shown.
  const Json want = {
      rec(U2, "watchOS 10.0", 5000, "", nullptr, true),
      rec(U3, "iOS 17.2", 100, "Ready", "2024-01-02T03:04:05Z", false),
      rec(U1, "visionOS 1.0 (21N305)", 100, "", nullptr, true),
      rec("b0000000-0000-0000-0000-000000000000", "tvOS 17.0 (21C62)", 0, "", nullptr, true),
      rec("c0000000-0000-0000-0000-000000000000", "visionOS ", 0, "", nullptr, true),
  };
  EXPECT_EQ(got.dump(), want.dump());
}

TEST(SimRuntimes, ListThroughTheTool) {
  // The fake prints one runtime with no runtimeIdentifier, and its name still begins with iOS.
  install_fake_tool("xcrun", Json{{U1, {{"version", "17.2"}, {"build", "21C62"}, {"sizeBytes", 7}}}}.dump());
  auto out = call_command("list_sim_runtimes");
  ASSERT_TRUE(out.ok) << out.value;
  ASSERT_EQ(out.value.size(), 1u);
  EXPECT_EQ(out.value[0]["name"], "iOS 17.2 (21C62)");
  EXPECT_EQ(fake_tool_calls("xcrun"), (std::vector<Argv>{{"simctl", "runtime", "list", "-j"}}));

  // When the tool exits with status 1 and error text, listing still succeeds but returns an empty
  // array, even though the output holds a record.
  install_fake_tool("xcrun", "{\"" + U1 + "\":{}}", "xcode-select: error", 1);
  auto failed = call_command("list_sim_runtimes");
  ASSERT_TRUE(failed.ok);
  EXPECT_EQ(failed.value, Json::array());
}

TEST(SimRuntimes, ToolMissing) {
  // No fake is installed, so xcrun cannot be run. Listing adds a hint about Xcode, while deletion
  // words the error without it.
  auto list = call_command("list_sim_runtimes");
  EXPECT_FALSE(list.ok);
  EXPECT_EQ(list.value, "Couldn't run simctl (is Xcode installed?): No such file or directory (os error 2)");
  auto del = call_command("delete_sim_runtimes", {{"identifiers", {U1}}});
  EXPECT_EQ(del.value, "Couldn't run simctl: No such file or directory (os error 2)");
}

TEST(SimRuntimes, DeleteStopsAtTheFirstFailure) {
  // Replies are used one per call. The second call fails, so the third identifier is never sent,
  // and the error carries the trimmed stderr.
  testing::install_fake_tool_sequence("xcrun", {{"", "", 0}, {"", "  Unable to delete: busy \n", 1}, {"", "", 0}});
  auto out = call_command("delete_sim_runtimes", {{"identifiers", {U1, U2, U3}}});
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "simctl could not delete " + U2 + ": Unable to delete: busy");
  EXPECT_EQ(fake_tool_calls("xcrun"),
            (std::vector<Argv>{{"simctl", "runtime", "delete", U1}, {"simctl", "runtime", "delete", U2}}));
}

TEST(SimRuntimes, DeleteAllInOrder) {
  install_fake_tool("xcrun");
  // A successful deletion returns the identifiers in request order, U3 before U1.
  auto out = call_command("delete_sim_runtimes", {{"identifiers", {U3, U1}}});
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value, (Json{U3, U1}));
  EXPECT_EQ(fake_tool_calls("xcrun").size(), 2u);
}

TEST(SimRuntimes, RefusalsAndEmptyRequestsRunNothing) {
  install_fake_tool("xcrun");
  // The first invalid identifier is reported, and U1 before it is not deleted, because validation
  // comes before any call. An empty list succeeds and runs nothing.
  auto path = call_command("delete_sim_runtimes", {{"identifiers", {U1, "../x", "latest"}}});
  EXPECT_FALSE(path.ok);
  EXPECT_EQ(path.value, "Refused: not a runtime identifier: ../x");
  auto empty = call_command("delete_sim_runtimes", {{"identifiers", Json::array()}});
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.value, Json::array());
  EXPECT_TRUE(fake_tool_calls("xcrun").empty());
}

}  // namespace
}  // namespace vornix
