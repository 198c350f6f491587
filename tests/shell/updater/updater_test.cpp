/*
 * Tests the updater end to end against a local HTTPS update server. Each test writes an old
 * shell-script program with mode 0755 and serves a release manifest and a signed package. It then
 * calls check_for_update, download_and_install or the plugin command entry, and checks the
 * installed file's bytes, its mode, the folder's entry count and the progress messages. The
 * Updater fixture makes one install folder, one test PKI whose CA the source trusts, one signing
 * key and one server per test. offer() must run before a check so the manifest route exists, and
 * looping tests call SetUp() again after any case that installs.
 */
#include "shell/updater/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "command/dispatch.hpp"
#include "command/events.hpp"
#include "shell/updater/update_server.hpp"
#include "shell/updater_plugin.hpp"
#include "support/base64.hpp"
#include "support/recorded_events.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::Reply;

// The program as it is before any update; expect_untouched compares the file against these exact
// bytes, and its version matches current_version in source().
const std::string kOldProgram = "#!/bin/sh\necho old vornix 0.1.57\n";

std::string new_program() {
  std::string p = "#!/bin/sh\necho new vornix 0.2.0\n";
  // Pads the script with numbered comment lines up to 600 KiB, under the 2 MiB package cap in
  // source(). Cutting 4096 bytes or stopping at half still leaves a large body, while adding 3 MiB
  // in the oversized case crosses the cap.
  for (int i = 0; p.size() < 600 * 1024; ++i) p += "# filler line " + std::to_string(i) + "\n";
  return p;
}

// Builds the manifest JSON the updater reads: version, notes, and per-platform entries with URL
// and base64 signature. Both platforms carry the same entry; source() asks for linux-x86_64.
std::string manifest(const std::string& version, const std::string& url, const std::string& signature) {
  Json m = {{"version", version},
            {"notes", "Faster scans"},
            {"pub_date", "2026-12-01T10:00:00Z"},
            {"platforms", {{"linux-x86_64", {{"signature", signature}, {"url", url}}},
                           {"darwin-aarch64", {{"signature", signature}, {"url", url}}}}}};
  return m.dump();
}

// One installed program, one server, one signer per test.
class Updater : public ::testing::Test {
  public:
  // Holds only the installed program, so expect_untouched can count its entries to prove no extra
  // file was left.
  fs::path dir = testing::scratch_dir("installed");
  fs::path installed = dir / "vornix";
  // CA and server certificate for the HTTPS server; source() passes the CA file as the trust
  // store.
  testing::TestPki pki = testing::make_test_pki(testing::scratch_dir("pki"));
  // Key pair that signs packages; its base64 public key is the one the updater is told to trust.
  testing::TestSigner signer = testing::make_test_signer(testing::scratch_dir("keys"));
  testing::UpdateServer server{pki};
  std::string package = new_program();

  // Also called by hand inside looping tests to restore the old program after an install. The
  // permissions set here are 0755, the value expect_untouched and the install test compare
  // against.
  void SetUp() override {
    testing::write_text(installed, kOldProgram);
    fs::permissions(installed, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  }

  // Every call builds a fresh source, so a case may change its copy (endpoint, key, trust store)
  // without touching later cases. The 64 KiB and 2 MiB limits match the error texts the fault
  // cases search for.
  UpdateSource source() const {
    UpdateSource s;
    s.endpoint = server.url("/releases/latest.json");
    s.public_key = signer.public_key_base64;
    s.trust_store = pki.ca_pem.string();
    s.executable = installed;
    s.current_version = "0.1.57";
    s.platform = "linux-x86_64";
    s.max_manifest_bytes = 64 * 1024;
    s.max_package_bytes = 2 * 1024 * 1024;
    s.stall_timeout = std::chrono::seconds(5);
    return s;
  }

  // Serves `body` as the package and a manifest that offers it with `signature`.
  void offer(const std::string& version, const Reply& body, const std::string& signature,
             const std::string& url_path = "/pkg/vornix-0.2.0") {
    // The package route is set before the manifest that points at it. The signature is
    // base64-encoded here, so callers pass the raw signature text, and an empty string yields an
    // empty field.
    server.set(url_path, body);
    server.set("/releases/latest.json", Reply{manifest(version, server.url(url_path), testing::base64(signature))});
  }

  // Checks three things: the bytes, the permission bits, and that the folder holds exactly one
  // entry.
  void expect_untouched() {
    EXPECT_EQ(testing::read_text(installed), kOldProgram);
    EXPECT_EQ(fs::status(installed).permissions() & fs::perms::all, fs::perms(0755));
    // No temporary file stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
};

TEST_F(Updater, CheckAnswersTheNewerVersionOrNothing) {
  offer("0.2.0", Reply{package}, testing::minisign_sign(signer, package));
  auto found = check_for_update(source());
  ASSERT_TRUE(found) << found.error();
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ((*found)->version, "0.2.0");
  EXPECT_EQ((*found)->current_version, "0.1.57");
  EXPECT_EQ((*found)->notes, "Faster scans");
  // Versions compare as numbers, not as text: 0.1.100 is newer than 0.1.57, 0.1.9 is not.
  struct Case {
    const char* offered;
    bool newer;
  };
  // 0.1.100 beats 0.1.57 because 100 > 57 in the third field. 1.0.0-rc.1 is newer by its first
  // field despite the pre-release tag. 0.1.57-beta is not newer than 0.1.57, and the leading 'v'
  // of v0.1.58 is accepted.
  for (const Case& c : {Case{"0.1.100", true}, Case{"0.1.9", false}, Case{"0.1.57", false}, Case{"0.1.56", false},
                        Case{"1.0.0-rc.1", true}, Case{"0.1.57-beta", false}, Case{"v0.1.58", true}}) {
    // Each offer replaces the manifest route, so every check sees only this case's version.
    offer(c.offered, Reply{package}, testing::minisign_sign(signer, package));
    auto r = check_for_update(source());
    ASSERT_TRUE(r) << c.offered << ": " << r.error();
    EXPECT_EQ(r->has_value(), c.newer) << c.offered;
  }
  EXPECT_EQ(server.hits("/pkg/vornix-0.2.0"), 0);  // a check downloads no package
}

TEST_F(Updater, GoodUpdateInstallsWithProgress) {
  // Runs once per signature form minisign_sign produces, with the legacy flag false then true.
  // SetUp() starts the second round from the old program again.
  for (bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy signature" : "prehashed signature");
    SetUp();
    offer("0.2.0", Reply{package}, testing::minisign_sign(signer, package, legacy));
    std::vector<Json> messages;
    auto done = download_and_install(source(), "0.2.0", [&](const Json& m) { messages.push_back(m); });
    ASSERT_TRUE(done) << done.error();
    EXPECT_EQ(testing::read_text(installed), package);
    EXPECT_EQ(fs::status(installed).permissions() & fs::perms::all, fs::perms(0755));
    // One entry: the replaced program itself, with no leftover download file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // At least Started, one Progress and Finished.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.front(), (Json{{"event", "Started"}, {"data", {{"contentLength", package.size()}}}}));
    EXPECT_EQ(messages.back(), (Json{{"event", "Finished"}}));
    std::uint64_t received = 0;
    // Every message between the first and last must be Progress, and their chunkLength values must
    // add up to the full package size.
    for (size_t i = 1; i + 1 < messages.size(); ++i) {
      EXPECT_EQ(messages[i]["event"], "Progress");
      received += messages[i]["data"]["chunkLength"].get<std::uint64_t>();
    }
    EXPECT_EQ(received, package.size());
  }
}

TEST_F(Updater, UnknownLengthStartsWithoutOne) {
  // A chunked reply sends no Content-Length, so Started must carry contentLength null instead of a
  // number.
  Reply chunked{package};
  chunked.chunked = true;
  offer("0.2.0", chunked, testing::minisign_sign(signer, package));
  std::vector<Json> messages;
  ASSERT_TRUE(download_and_install(source(), "0.2.0", [&](const Json& m) { messages.push_back(m); }));
  EXPECT_EQ(messages.front(), (Json{{"event", "Started"}, {"data", {{"contentLength", nullptr}}}}));
  EXPECT_EQ(testing::read_text(installed), package);
}

// Each case arranges the server (and, through adjust, the source), then tries to install 0.2.0. It
// expects an error containing error_part and an unchanged program. The one case with a null
// error_part uses a matching trusted key and must install.
TEST_F(Updater, EveryFaultLeavesTheInstalledProgramAsItWas) {
  const std::string good_sig = testing::minisign_sign(signer, package);
  const testing::TestSigner stranger = testing::make_test_signer(testing::scratch_dir("other-keys"));
  std::string tampered = package;
  // Flips the lowest bit of the middle byte, keeping the length unchanged so only the signature
  // check can notice.
  tampered[tampered.size() / 2] ^= 0x01;
  std::string other_comment = good_sig;
  // Swaps the 11 characters of "file:vornix" in the signature text for another 11, so only the
  // trusted-comment check can fail.
  other_comment.replace(other_comment.find("file:vornix"), 11, "file:other!");

  struct Case {
    const char* name;
    std::function<void(Updater&)> arrange;
    std::function<void(UpdateSource&)> adjust;
    const char* error_part;
  };
  const std::vector<Case> cases = {
      {"tampered byte", [&](Updater& t) { t.offer("0.2.0", Reply{tampered}, good_sig); }, {},
       "signature does not match"},
      {"signed by another key",
       [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, testing::minisign_sign(stranger, t.package)); }, {},
       "signed with another key"},
      {"legacy signature by another key",
       [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, testing::minisign_sign(stranger, t.package, true)); },
       [&](UpdateSource& s) { s.public_key = stranger.public_key_base64; },
       nullptr},
      {"altered trusted comment", [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, other_comment); }, {},
       "trusted comment"},
      {"unsigned", [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, ""); }, {}, "not signed"},
      {"truncated download",
       [&](Updater& t) { t.offer("0.2.0", Reply{t.package.substr(0, t.package.size() - 4096)}, good_sig); }, {},
       "signature does not match"},
      {"lower version", [&](Updater& t) { t.offer("0.1.9", Reply{t.package}, good_sig); }, {}, "already up to date"},
      {"http manifest", [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, good_sig); },
       [](UpdateSource& s) { s.endpoint = "http://localhost:" + s.endpoint.substr(s.endpoint.rfind(':') + 1); },
       "must be fetched over https"},
      {"http package",
       [&](Updater& t) {
         // Only the package URL is plain http here, so it is that URL, not the manifest, that
         // breaks the https rule.
         t.server.set("/releases/latest.json",
                      Reply{manifest("0.2.0", "http://localhost:" + std::to_string(t.server.port()) + "/pkg/x",
                                     testing::base64(good_sig))});
       },
       {}, "must be fetched over https"},
      {"host not in the certificate",
       [&](Updater& t) {
         // The manifest names the package by IP address, a host the test expects the server
         // certificate not to cover.
         t.server.set("/pkg/x", Reply{t.package});
         t.server.set("/releases/latest.json",
                      Reply{manifest("0.2.0", "https://127.0.0.1:" + std::to_string(t.server.port()) + "/pkg/x",
                                     testing::base64(good_sig))});
       },
       {}, "certificate could not be verified"},
      {"untrusted authority", [&](Updater& t) { t.offer("0.2.0", Reply{t.package}, good_sig); },
       [](UpdateSource& s) { s.trust_store = "/etc/ssl/certs/ca-certificates.crt"; }, "certificate could not be verified"},
      {"manifest of 100 MB",
       [&](Updater& t) {
         Reply huge;
         // 100 MB against the 64 KiB manifest limit. This case announces the length; the next one
         // sends it chunked, so the size is only seen while reading.
         huge.filler_bytes = 100ull * 1000 * 1000;
         t.server.set("/releases/latest.json", huge);
       },
       {}, "larger than 64 KiB"},
      {"manifest of 100 MB without a length",
       [&](Updater& t) {
         Reply huge;
         huge.filler_bytes = 100ull * 1000 * 1000;
         huge.chunked = true;
         t.server.set("/releases/latest.json", huge);
       },
       {}, "larger than 64 KiB"},
      {"oversized package",
       [&](Updater& t) { t.offer("0.2.0", Reply{t.package + std::string(3 * 1024 * 1024, '#')}, good_sig); }, {},
       "larger than 2 MiB"},
      {"server stops mid-body",
       [&](Updater& t) {
         Reply cut{t.package};
         // The server closes the connection after sending half the package.
         cut.cut_after = t.package.size() / 2;
         t.offer("0.2.0", cut, good_sig);
       },
       {}, "connection ended"},
      {"missing package", [&](Updater& t) {
         // The manifest points at a route that was never set, so the server answers 404.
         t.server.set("/releases/latest.json", Reply{manifest("0.2.0", t.server.url("/nothing"), testing::base64(good_sig))});
       }, {}, "HTTP 404"},
      {"another version than the one found", [&](Updater& t) { t.offer("0.3.0", Reply{t.package}, good_sig); }, {},
       "changed since it was found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    UpdateSource s = source();
    if (c.adjust) c.adjust(s);
    // The requested version is always 0.2.0, so the 0.3.0 case fails because the manifest no
    // longer offers the version the caller found.
    auto done = download_and_install(s, "0.2.0", {});
    if (c.error_part == nullptr) {
      // The control case: the same package, signed by the key the source trusts, installs.
      ASSERT_TRUE(done) << done.error();
      // Restores the old program after the control case installed, so later cases start from
      // kOldProgram.
      SetUp();
      continue;
    }
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().find(c.error_part), std::string::npos) << done.error();
    expect_untouched();
  }
}

// A check answers the offered version. A download whose onEvent id contains a quote is refused
// without touching the program. A valid id receives Started to Finished as kChannelEvent events
// tagged with that id. Once current, the check answers JSON null.
TEST_F(Updater, PluginCallsAnswerOnTheirChannel) {
  offer("0.2.0", Reply{package}, testing::minisign_sign(signer, package));
  EventBus bus;
  testing::RecordedEvents recorded;
  testing::record_events(bus, recorded);
  // Only the event bus is given; the runtime and the third member stay null.
  AppHandle app{&bus, nullptr, nullptr};
  auto check = call_updater_plugin_with(source(), app, "plugin:updater|check", Json::object());
  ASSERT_TRUE(check && check->ok) << check->value;
  EXPECT_EQ(check->value["version"], "0.2.0");

  auto refused = call_updater_plugin_with(source(), app, "plugin:updater|download_and_install",
                                          Json{{"version", "0.2.0"}, {"onEvent", "x\"y"}});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_EQ(testing::read_text(installed), kOldProgram);

  auto done = call_updater_plugin_with(source(), app, "plugin:updater|download_and_install",
                                       Json{{"version", "0.2.0"}, {"onEvent", "chan-7"}});
  ASSERT_TRUE(done && done->ok) << done->value;
  // Each recorded payload wraps one updater message as {"id": channel, "message": ...}.
  const std::vector<std::string> events = testing::payloads_named(recorded, kChannelEvent);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(Json::parse(events.front())["id"], "chan-7");
  EXPECT_EQ(Json::parse(events.front())["message"]["event"], "Started");
  EXPECT_EQ(Json::parse(events.back())["message"]["event"], "Finished");
  EXPECT_EQ(testing::read_text(installed), package);

  // Up to date now: the check answers null.
  UpdateSource after = source();
  after.current_version = "0.2.0";
  auto again = call_updater_plugin_with(after, app, "plugin:updater|check", Json::object());
  ASSERT_TRUE(again && again->ok);
  EXPECT_EQ(again->value, Json(nullptr));
}

}  // namespace
}  // namespace vornix
