/*
 * Tests the privacy-permission commands: reading grant rows from a user and a system privacy
 * database, grouping them per client into app records, and resetting a category through the
 * tccutil tool. FixtureDb builds a SQLite database in either schema and inserts rows through
 * prepared statements. The Permissions fixture points TccSources at a user database under the test
 * home, a system database and a scratch parent for temporary copies, and supplies a bundle lookup
 * that knows only two ids. listing() runs collect_permissions with Full Disk Access assumed and
 * converts each record to JSON. Reset tests install a tool that records its argument lists,
 * compare those calls, and rely on the databases being read again after the tool runs.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "commands/permissions/app_permissions.hpp"
#include "commands/permissions/categories.hpp"
#include "platform/full_disk_access_control.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using Argv = std::vector<std::string>;

// One access row to insert; value goes into auth_value or allowed, depending on the schema the
// FixtureDb was built with.
struct Row {
  std::string service, client;
  int value;
};

// A privacy database with the current schema (auth_value) or the older one (allowed).
class FixtureDb {
 public:
  // Parent folders are made first because sqlite3_open creates only the file, not missing
  // directories. insert_ is chosen here so that add() writes the grant value into whichever column
  // this schema has; client_type is always 0.
  FixtureDb(const fs::path& path, bool value_column) : path_(path) {
    fs::create_directories(path.parent_path());
    sqlite3_open(path.c_str(), &db_);
    exec(value_column ? "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER, "
                        "auth_value INTEGER NOT NULL, auth_reason INTEGER)"
                      : "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER, "
                        "allowed INTEGER NOT NULL, prompt_count INTEGER)");
    insert_ = value_column ? "INSERT INTO access (service, client, client_type, auth_value) VALUES (?, ?, 0, ?)"
                           : "INSERT INTO access (service, client, client_type, allowed) VALUES (?, ?, 0, ?)";
  }
  ~FixtureDb() { sqlite3_close(db_); }

  // ASSERT_EQ inside a void member returns from this helper only, not from the test, and the
  // failing SQL is streamed into the message.
  void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
  // Each row gets its own prepared statement. SQLITE_TRANSIENT makes SQLite copy the strings
  // before binding ends, and every insert must finish with SQLITE_DONE.
  void add(const std::vector<Row>& rows) {
    for (const auto& r : rows) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db_, insert_.c_str(), -1, &st, nullptr);
      sqlite3_bind_text(st, 1, r.service.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, r.client.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 3, r.value);
      EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
      sqlite3_finalize(st);
    }
  }
  // Deletes every row for the client without checking the step result; the reset test uses it so
  // that the check after tccutil finds nothing.
  void remove_client(const std::string& client) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "DELETE FROM access WHERE client = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, client.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }

 private:
  fs::path path_;
  sqlite3* db_ = nullptr;
  std::string insert_;
};

struct Permissions : ::testing::Test {
  // The user database sits at the per-user path under the test home, so commands run through
  // call_command read the same file the fixture writes.
  fs::path user_db = testing::test_home() / "Library" / "Application Support" / "com.apple.TCC" / "TCC.db";
  fs::path system_db = testing::scratch_dir("system") / "TCC.db";
  // Handed to the readers as the place for their temporary database copies, which TearDown then
  // expects to be empty.
  fs::path temp_parent = testing::scratch_dir("tmp");
  TccSources sources{user_db, system_db, temp_parent};
  // Knows only two ids: com.example.foo resolves to an app bundle whose stem, Foo Pro, becomes the
  // name, and com.example.stemless resolves to /, a path with no stem. Every other id is unknown
  // and falls back to its last dot segment as the name.
  BundleLookup lookup = [](const std::string& id) -> std::optional<fs::path> {
    if (id == "com.example.foo") return fs::path("/Applications/Foo Pro.app");
    if (id == "com.example.stemless") return fs::path("/");
    return std::nullopt;
  };

  void TearDown() override {
    // Every temporary copy is gone once a read ends.
    EXPECT_TRUE(fs::is_empty(temp_parent));
  }

  // Passes true as the Full Disk Access flag so the listing is never refused. A failed result
  // records a test failure and yields an empty array instead of throwing.
  Json listing() {
    auto r = collect_permissions(true, sources, lookup);
    EXPECT_TRUE(r.ok());
    Json out = Json::array();
    if (r)
      for (const auto& a : *r) out.push_back(to_json(a));
    return out;
  }
};

// Returns the first record whose client matches, or a JSON null, which tests compare with nullptr
// to assert that a client was dropped.
Json find_client(const Json& list, const std::string& client) {
  for (const auto& j : list)
    if (j["client"] == client) return j;
  return nullptr;
}

TEST_F(Permissions, BothSchemasGrantsAndGrouping) {
  FixtureDb user(user_db, true);
  user.add({
      {"kTCCServicePhotos", "com.example.foo", 3},                 // limited
      {"kTCCServicePhotos", "com.example.foo", 2},                 // full wins
      {"kTCCServicePhotosAdd", "com.example.foo", 2},              // same category
      {"kTCCServiceSystemPolicyDesktopFolder", "com.example.foo", 2},
      {"kTCCServiceSystemPolicyDownloadsFolder", "com.example.foo", 2},
      {"kTCCServiceCamera", "com.example.foo", 1},                 // not granted
      {"kTCCServiceMicrophone", "com.example.foo", 0},             // denied
      {"kTCCServiceBluetoothAlways", "com.example.bt", 2},         // unknown service only
      {"kTCCServiceMicrophone", "/usr/local/bin/tool", 2},
      {"kTCCServiceScreenCapture", "/Applications/Zed.app/Contents/MacOS/zed", 3},
      {"kTCCServiceCamera", "com.example.gone", 2},
      {"kTCCServiceAccessibility", "com.example.stemless", 2},
  });
  // The system database uses the older schema, where allowed is a flag and not a graded value.
  FixtureDb system(system_db, false);
  system.add({
      {"kTCCServiceSystemPolicyAllFiles", "com.example.foo", 1},   // flag column: 1 is a full grant
      {"kTCCServicePhotos", "com.example.foo", 1},                 // user grant wins within same limitedness
      {"kTCCServiceMicrophone", "com.example.gone", 0},
      {"kTCCServiceCamera", "com.example.gone", 2},                // flag column: only 1 counts
  });
  const Json list = listing();

  std::vector<std::string> names;
  for (const auto& j : list) names.push_back(j["name"]);
  // Names sort without regard to case: Zed comes after tool even though 'Z' precedes 'g' in ASCII.
  // com.example.bt holds only an unknown service, so it yields no record at all.
  EXPECT_EQ(names, (std::vector<std::string>{"Foo Pro", "gone", "stemless", "tool", "Zed"})) << list.dump();

  // Photos ends up full and user-level: the user value 2 outranks both the limited user row and
  // the system flag row. The Desktop and Downloads folder services merge into one files entry, and
  // Camera (1) and Microphone (0) drop out. The system flag 1 becomes a full, system-level Full
  // Disk Access entry. Entries come in label order.
  EXPECT_EQ(find_client(list, "com.example.foo").dump(), Json::parse(R"({
    "client":"com.example.foo","name":"Foo Pro","isPath":false,"installed":true,"permissions":[
      {"label":"Files & Folders","category":"files","limited":false,"system":false},
      {"label":"Full Disk Access","category":"fda","limited":false,"system":true},
      {"label":"Photos","category":"photos","limited":false,"system":false}]})").dump());
  // Only the user Camera grant survives. The system row with 0 is denied, and its 2 does not count
  // because the flag column grants only on 1. The lookup does not know the id, so installed is
  // false and the name is the id's last segment.
  EXPECT_EQ(find_client(list, "com.example.gone").dump(), Json::parse(R"({
    "client":"com.example.gone","name":"gone","isPath":false,"installed":false,"permissions":[
      {"label":"Camera","category":"camera","limited":false,"system":false}]})").dump());
  EXPECT_EQ(find_client(list, "com.example.bt"), nullptr);
  const Json tool = find_client(list, "/usr/local/bin/tool");
  EXPECT_EQ(tool["isPath"], true);
  EXPECT_EQ(tool["installed"], false);
  // An executable path inside an app bundle that does not exist is not installed, and its value 3
  // grant shows as limited.
  const Json zed = find_client(list, "/Applications/Zed.app/Contents/MacOS/zed");
  EXPECT_EQ(zed["installed"], false);
  EXPECT_EQ(zed["permissions"][0]["limited"], true);
  // An id that resolves to / does not count as installed.
  EXPECT_EQ(find_client(list, "com.example.stemless")["installed"], false);
}

TEST_F(Permissions, AppRecordNamesAndInstalledState) {
  const fs::path bundle = testing::scratch_dir("apps") / "Tool Box.app";
  fs::create_directories(bundle / "Contents" / "MacOS");
  const std::string inside = (bundle / "Contents" / "MacOS" / "tb").string();
  struct Case {
    std::string client;
    std::string name;
    bool is_path, installed;
  };
  // Per the cases, a path inside an existing .app takes the bundle's stem as name, and other paths
  // take their last non-empty component. / and /a/.. are kept whole. For paths, installed matches
  // whether the path exists. Bundle ids go through lookup, and strings that lookup does not know,
  // including "" and "plain", come back as they are, not installed.
  const std::vector<Case> cases = {
      {inside, "Tool Box", true, true},
      {"/Applications/Foo.app/Contents/MacOS/foo", "Foo", true, false},
      {"/usr/local/bin/tool", "tool", true, false},
      {"/bin/sh", "sh", true, true},
      {"/", "/", true, true},
      {"/a/b/", "b", true, false},
      {"/a/..", "/a/..", true, false},
      {"com.example.foo", "Foo Pro", false, true},
      {"com.example.gone", "gone", false, false},
      {"plain", "plain", false, false},
      {"", "", false, false},
  };
  for (const auto& c : cases) {
    const AppPermissions a = app_record(c.client, {}, lookup);
    EXPECT_EQ(a.name, c.name) << c.client;
    EXPECT_EQ(a.is_path, c.is_path) << c.client;
    EXPECT_EQ(a.installed, c.installed) << c.client;
  }
}

// A file that is not SQLite and a missing file both give an empty listing, not an error. With no
// home, only the system database is read and its rows come back marked system.
TEST_F(Permissions, UnreadableDatabasesGiveNothingAndNoHomeSkipsTheUsersOne) {
  testing::write_text(user_db, "this is not a database");
  EXPECT_TRUE(listing().empty());
  fs::remove(user_db);
  EXPECT_TRUE(listing().empty());
  FixtureDb system(system_db, true);
  system.add({{"kTCCServiceCamera", "com.example.gone", 2}});
  // std::nullopt as the user path is the no-home case, so all_grants skips the user database.
  TccSources no_home{std::nullopt, system_db, temp_parent};
  auto rows = all_grants(no_home);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].system);
}

TEST_F(Permissions, RowsStillInTheWriteAheadLogAreRead) {
  FixtureDb user(user_db, true);
  // With WAL mode and automatic checkpoints off, the inserted row exists only in the -wal file.
  // read_rows must still return it, which a reader that copied TCC.db alone would not.
  user.exec("PRAGMA journal_mode=WAL");
  user.exec("PRAGMA wal_autocheckpoint=0");
  user.add({{"kTCCServiceCamera", "com.example.wal", 2}});
  ASSERT_TRUE(fs::exists(fs::path(user_db.string() + "-wal")));
  auto rows = read_rows(user_db, temp_parent);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].client, "com.example.wal");
}

TEST_F(Permissions, TextFromTheDatabaseIsNeverSql) {
  FixtureDb user(user_db, true);
  // The client text is stored as bound data. Both listings must still see both rows, which could
  // not happen if that text had run as SQL and dropped the table.
  user.add({{"kTCCServiceCamera", "x'); DROP TABLE access; --", 2}, {"kTCCServiceCamera", "com.example.after", 2}});
  EXPECT_EQ(listing().size(), 2u);
  EXPECT_EQ(listing().size(), 2u);
}

TEST_F(Permissions, ListingNeedsFullDiskAccess) {
  auto r = collect_permissions(false, sources, lookup);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "FDA_REQUIRED");
  // The command's own probe finds none of the protected files in the test's home: refused
  // where the system has a Full Disk Access control, granted where it has none.
  auto out = testing::call_command("list_app_permissions");
  // Checks that the probe reaches the same decision when HOME is unset. HOME is restored before
  // any assertion, so a failure cannot leave later tests without a home.
  unsetenv("HOME");
  auto no_home = testing::call_command("list_app_permissions");
  setenv("HOME", testing::test_home().c_str(), 1);
  if (has_full_disk_access_control()) {
    EXPECT_EQ(out.value, "FDA_REQUIRED");
    EXPECT_EQ(no_home.value, "FDA_REQUIRED");
  } else {
    EXPECT_TRUE(out.ok) << out.value;
    EXPECT_TRUE(no_home.ok) << no_home.value;
  }
  // With the Mail folder readable, the probe answers yes and the listing runs.
  fs::create_directories(testing::test_home() / "Library" / "Mail");
  // The user database is created after the Mail folder, so the granted listing holds just this one
  // Camera row.
  FixtureDb user(user_db, true);
  user.add({{"kTCCServiceCamera", "com.example.gone", 2}});
  auto granted = testing::call_command("list_app_permissions");
  ASSERT_TRUE(granted.ok) << granted.value;
  ASSERT_EQ(granted.value.size(), 1u);
  EXPECT_EQ(granted.value[0]["name"], "gone");
}

TEST_F(Permissions, ResetRunsTheToolPerServiceThenChecksAgain) {
  FixtureDb user(user_db, true);
  user.add({{"kTCCServiceSystemPolicyDesktopFolder", "com.example.foo", 2}});
  const std::string tccutil = (testing::fake_bin_dir() / "tccutil").string();
  install_fake_tool("tccutil");
  // Deleting the client's rows before the reset lets the check after tccutil find nothing, so the
  // call succeeds.
  user.remove_client("com.example.foo");
  ASSERT_TRUE(reset_sync("files", "com.example.foo", sources, tccutil));
  // files expands to five tccutil calls in the category's order, each service passed without its
  // kTCCService prefix. photos below makes a single Photos call even though PhotosAdd belongs to
  // the same category.
  EXPECT_EQ(fake_tool_calls("tccutil"), (std::vector<Argv>{{"reset", "SystemPolicyDesktopFolder", "com.example.foo"},
                                                           {"reset", "SystemPolicyDocumentsFolder", "com.example.foo"},
                                                           {"reset", "SystemPolicyDownloadsFolder", "com.example.foo"},
                                                           {"reset", "SystemPolicyRemovableVolumes", "com.example.foo"},
                                                           {"reset", "SystemPolicyNetworkVolumes", "com.example.foo"}}));
  // Clearing the call log makes the next comparison start from an empty list.
  fs::remove(testing::fake_bin_dir() / "tccutil.calls");
  ASSERT_TRUE(reset_sync("photos", "com.example.foo", sources, tccutil));
  EXPECT_EQ(fake_tool_calls("tccutil"), (std::vector<Argv>{{"reset", "Photos", "com.example.foo"}}));
}

TEST_F(Permissions, ResetOutcomes) {
  FixtureDb user(user_db, true);
  FixtureDb system(system_db, true);
  system.add({{"kTCCServicePhotosAdd", "com.example.stays", 3}, {"kTCCServiceCamera", "com.example.other", 2}});
  const std::string tccutil = (testing::fake_bin_dir() / "tccutil").string();

  // The tool succeeds but the grant stays.
  install_fake_tool("tccutil");
  // com.example.stays keeps a limited PhotosAdd row in the system database. The tool cannot remove
  // that row, so the check after the reset fails even though the tool exits 0.
  auto stays = reset_sync("photos", "com.example.stays", sources, tccutil);
  ASSERT_FALSE(stays);
  EXPECT_EQ(stays.error(), "macOS still reports this access after the reset — turn it off in System Settings.");

  // The tool refuses, with the last refusal reported.
  testing::install_fake_tool_sequence("tccutil", {{"", "first refusal", 1}, {"", "  \n", 1}, {"", "last refusal\n", 1},
                                                   {"", "", 0}, {"", "", 2}});
  user.add({{"kTCCServiceSystemPolicyNetworkVolumes", "com.example.refused", 2}});
  // Each of the five files services gets the next answer in the sequence. The reported text is the
  // last non-blank stderr among the refusals, trimmed of its newline, and the final failure with
  // empty stderr does not replace it.
  auto refused = reset_sync("files", "com.example.refused", sources, tccutil);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "macOS refused the reset: last refusal");

  // The tool refuses but the grant is gone: success.
  install_fake_tool("tccutil", "", "nope", 1);
  // The tool exits 1, but no camera row exists for this client, so the check after the reset
  // decides and the call succeeds. In the next call, com.example.othe is a prefix of
  // com.example.other, which shows that clients must match exactly.
  EXPECT_TRUE(reset_sync("camera", "com.example.none", sources, tccutil));
  // Another client's grant does not count.
  EXPECT_TRUE(reset_sync("camera", "com.example.othe", sources, tccutil));

  // Databases unreadable at the re-check: nothing remains, so the reset succeeds.
  TccSources unreadable{testing::test_home() / "none.db", testing::test_home() / "none2.db", temp_parent};
  EXPECT_TRUE(reset_sync("camera", "com.example.other", unreadable, tccutil));
}

TEST_F(Permissions, ResetRefusals) {
  install_fake_tool("tccutil");
  const std::string tccutil = (testing::fake_bin_dir() / "tccutil").string();
  // Each case is refused before tccutil runs: path clients, the program's own id, and unknown
  // categories. Category ids are case-sensitive, so Camera is unknown.
  const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
      {{"camera", "/usr/local/bin/tool"},
       "This app is identified by a file path, not a bundle id — use System Settings for it."},
      {{"camera", "app.vornix"}, "Refused: manage Vornix's own permissions from System Settings."},
      {{"bluetooth", "com.example.foo"}, "Unknown permission: bluetooth"},
      {{"Camera", "com.example.foo"}, "Unknown permission: Camera"},
  };
  for (const auto& [args, want] : cases) {
    auto r = reset_sync(args.first, args.second, sources, tccutil);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), want);
  }
  EXPECT_TRUE(fake_tool_calls("tccutil").empty());
  // An empty client goes to the tool as an empty argument.
  EXPECT_TRUE(reset_sync("camera", "", sources, tccutil));
  EXPECT_EQ(fake_tool_calls("tccutil"), (std::vector<Argv>{{"reset", "Camera", ""}}));
  // A tool path that does not exist yields an error made from the OS error message and its code.
  auto missing = reset_sync("camera", "com.example.foo", sources, (testing::fake_bin_dir() / "absent").string());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "Could not run tccutil: No such file or directory (os error 2)");
  // The command runs the platform's tool: on Linux by name from the search path, where the
  // stand-in answers.
  testing::call_command("reset_permission", {{"category", "camera"}, {"client", "com.example.foo"}});
  // Only the last call is checked, because the log still holds the earlier call with the empty
  // client.
  const auto calls = fake_tool_calls("tccutil");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (Argv{"reset", "Camera", "com.example.foo"}));
}

TEST(PermissionCategories, TableShape) {
  const auto& t = permission_categories();
  // 13 categories; files resets five services. Service lookup is exact and case-sensitive, so
  // kTCCServicephotos with a lowercase p finds nothing.
  ASSERT_EQ(t.size(), 13u);
  EXPECT_EQ(find_category("files")->reset_services.size(), 5u);
  EXPECT_EQ(category_of_service("kTCCServicePhotosAdd")->id, "photos");
  EXPECT_EQ(category_of_service("kTCCServicephotos"), nullptr);
}

}  // namespace
}  // namespace vornix
