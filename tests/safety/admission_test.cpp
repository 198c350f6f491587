// The three admission rules on real files, links and folders in the test's HOME.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>

#include "safety/policy.hpp"
#include "safety/resolve.hpp"
#include "support/as_nobody.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Kind = Admission::Kind;

// A home with the places the rules care about.
struct Home {
  // h is the test's home and the canonical home passed to admit by check; outside is a scratch
  // folder that is not under h, used for the "outside home" refusals.
  fs::path h = test_home();
  fs::path outside = scratch_dir("outside");
  Home() {
    // Each file is written below a place the cases name, so that place exists as a real folder:
    // Library/Caches/com.example, Homebrew/downloads, Mail/V10, Documents/Old and Example.app are
    // folders because a file sits in them.
    write_text(h / "Library/Caches/com.example/data", "c");
    write_text(h / "Library/Caches/Homebrew/downloads/x", "x");
    write_text(h / "Library/Caches/target.bin", "t");
    write_text(h / "Library/Mail/V10/msg", "m");
    write_text(h / "Documents/Old/notes.txt", "n");
    write_text(h / "Documents/file.txt", "f");
    write_text(h / ".ssh/id", "k");
    write_text(h / "Applications/Example.app/Contents/Info.plist", "p");
    write_text(h / "Downloads/setup.dmg", "d");
    write_text(outside / "elsewhere.txt", "e");
    // to-documents leads from the cache whitelist out to a Documents file, to-cache stays inside
    // Caches, and the two dangling links point at names that do not exist, one inside Caches and
    // one outside any whitelist.
    fs::create_symlink(h / "Documents/file.txt", h / "Library/Caches/to-documents");
    fs::create_symlink(h / "Library/Caches/target.bin", h / "Library/Caches/to-cache");
    fs::create_symlink(h / "Library/Caches/gone", h / "Library/Caches/dangling");
    fs::create_symlink(h / "nowhere", h / "Documents/dangling");
    // docs-dir is a Caches name that really lies in Documents, while caches-dir is the reverse: a
    // Documents name whose real place is Caches. Together they show which side of a linked folder
    // the rules judge by.
    fs::create_symlink(h / "Documents", h / "Library/Caches/docs-dir");
    fs::create_symlink(h / "Documents/file.txt", h / "Documents/link.txt");
    fs::create_symlink(h / "Library/Caches/target.bin", h / "Documents/to-cache");
    fs::create_directory_symlink(h / "Library/Caches", h / "Documents/caches-dir");
    // Desktop-link lets the selection rules be given a path through a linked folder; they are
    // expected to trash the resolved Documents/Old/notes.txt.
    fs::create_directory_symlink(h / "Documents/Old", h / "Desktop-link");
    // loop-a and loop-b point at each other, so resolving either one fails with errno 40 and the
    // cleanup rule refuses instead of skipping.
    fs::create_symlink(h / "Library/Caches/loop-b", h / "Library/Caches/loop-a");
    fs::create_symlink(h / "Library/Caches/loop-a", h / "Library/Caches/loop-b");
  }
};

// One expectation: a label for failure messages, the rule, the path text as given, the kind admit
// must return and, per the field note, the path to trash or the exact refusal text.
struct RuleCase {
  const char* what;
  Rule rule;
  std::string path;
  Kind kind;
  std::string expected;  // Admit: the path to trash; Refuse: the refusal; Skip: ""
};

// Builds the macOS tables from canon for every case and runs admit. For Skip only the kind is
// checked, because expected is empty and neither to_trash nor refusal is compared.
void check(const std::vector<RuleCase>& cases, const fs::path& canon) {
  for (const RuleCase& c : cases) {
    const Admission a = admit(c.rule, c.path, canon, safety_tables(Platform::Macos, canon));
    // The kinds are compared as ints so gtest can print them, and the refusal is appended so an
    // unexpected Refuse shows its reason.
    EXPECT_EQ(static_cast<int>(a.kind), static_cast<int>(c.kind)) << c.what << ": " << c.path << " " << a.refusal;
    if (c.kind == Kind::Admit) {
      EXPECT_EQ(a.to_trash.string(), c.expected) << c.what;
    } else if (c.kind == Kind::Refuse) {
      EXPECT_EQ(a.refusal, c.expected) << c.what;
    }
  }
}

// The cleanup rule admits only items strictly below a whitelisted place and refuses the places
// themselves. It judges a link by where its target lies, unless the link itself sits in a
// whitelist, and it trashes the path as given.
TEST(Admission, CleanupRule) {
  Home f;
  const std::string h = f.h.string();
  const Rule R = Rule::Cleanup;
  // Traced: to-documents resolves to Documents/file.txt, which no whitelist holds, so the refusal
  // names the target. to-cache already lies in Caches, so the link itself is admitted, not
  // target.bin. A vanished name is a Skip, but a name below a regular file fails with ENOTDIR and
  // is refused.
  check({
            {"cache root", R, h + "/Library/Caches", Kind::Refuse,
             "Refused: path is a whitelist root folder itself, not its contents (~/Library/Caches): " + h + "/Library/Caches"},
            {"cache item", R, h + "/Library/Caches/com.example", Kind::Admit, h + "/Library/Caches/com.example"},
            {"Homebrew root", R, h + "/Library/Caches/Homebrew", Kind::Refuse,
             "Refused: path is a whitelist root folder itself, not its contents (~/Library/Caches/Homebrew): " + h +
                 "/Library/Caches/Homebrew"},
            {"inside Homebrew", R, h + "/Library/Caches/Homebrew/downloads", Kind::Admit, h + "/Library/Caches/Homebrew/downloads"},
            {"home bundle", R, h + "/Applications/Example.app", Kind::Admit, h + "/Applications/Example.app"},
            {"mail", R, h + "/Library/Mail/V10", Kind::Refuse,
             "Refused: path is inside a protected location (~/Library/Mail): " + h + "/Library/Mail/V10"},
            {"documents", R, h + "/Documents/Old", Kind::Refuse,
             "Refused: path is not within any whitelisted location: " + h + "/Documents/Old"},
            {"link to documents judged by its target", R, h + "/Library/Caches/to-documents", Kind::Refuse,
             "Refused: path is not within any whitelisted location: " + h + "/Documents/file.txt"},
            {"link inside caches: the link moves", R, h + "/Library/Caches/to-cache", Kind::Admit, h + "/Library/Caches/to-cache"},
            {"a link outside the whitelist pointing inside stays", R, h + "/Documents/to-cache", Kind::Refuse,
             "Refused: path is not within any whitelisted location: " + h + "/Documents/to-cache"},
            {"a link reached through a linked folder is judged where it really lies", R, h + "/Library/Caches/docs-dir/to-cache",
             Kind::Refuse, "Refused: path is not within any whitelisted location: " + h + "/Documents/to-cache"},
            {"an item of a cleanable folder reached through a link in Documents", R, h + "/Documents/caches-dir/com.example",
             Kind::Admit, h + "/Documents/caches-dir/com.example"},
            {"given through a linked folder: trashed as given", R, h + "/Library/Caches/docs-dir/Old", Kind::Refuse,
             "Refused: path is not within any whitelisted location: " + h + "/Documents/Old"},
            {"vanished", R, h + "/Library/Caches/vanished", Kind::Skip, ""},
            {"vanished below a missing folder", R, h + "/Library/Caches/no/such/thing", Kind::Skip, ""},
            {"dangling link in caches", R, h + "/Library/Caches/dangling", Kind::Admit, h + "/Library/Caches/dangling"},
            {"dangling link outside the whitelist", R, h + "/Documents/dangling", Kind::Skip, ""},
            {"below a regular file", R, h + "/Documents/file.txt/x", Kind::Refuse,
             "Refused: could not resolve path (does it exist?): " + h + "/Documents/file.txt/x \u2014 Not a directory (os error 20)"},
            {"link loop", R, h + "/Library/Caches/loop-a", Kind::Refuse,
             "Refused: could not resolve path (does it exist?): " + h + "/Library/Caches/loop-a \u2014 Too many levels of symbolic links (os error 40)"},
            {"outside home", R, f.outside.string() + "/elsewhere.txt", Kind::Refuse,
             "Refused: path is not within any whitelisted location: " + f.outside.string() + "/elsewhere.txt"},
        },
        f.h);
}

// Tree selection admits anything inside the home after resolving it. It refuses the home itself,
// whole top-level folders such as Documents, .ssh and Library, protected places, and any path that
// is itself a symlink.
TEST(Admission, TreeSelectionRule) {
  Home f;
  const std::string h = f.h.string();
  const Rule R = Rule::TreeSelection;
  // Trailing dots are normalised away before judging: h + "/." is refused with the message naming
  // plain h. Likewise "Old/../file.txt" is admitted as Documents/file.txt, and notes.txt reached
  // through Desktop-link is trashed at its resolved place.
  check({
            {"Documents", R, h + "/Documents", Kind::Refuse,
             "Refused: refusing to trash the whole ~/Documents folder \u2014 open it and pick items inside: " + h + "/Documents"},
            {"inside Documents", R, h + "/Documents/Old", Kind::Admit, h + "/Documents/Old"},
            {".ssh", R, h + "/.ssh", Kind::Refuse,
             "Refused: refusing to trash the whole ~/.ssh folder \u2014 open it and pick items inside: " + h + "/.ssh"},
            {"Library", R, h + "/Library", Kind::Refuse,
             "Refused: refusing to trash the whole ~/Library folder \u2014 open it and pick items inside: " + h + "/Library"},
            {"a cache root is fine here", R, h + "/Library/Caches", Kind::Admit, h + "/Library/Caches"},
            {"home", R, h, Kind::Refuse, "Refused: refusing to trash the home directory itself: " + h},
            {"home with a trailing dot", R, h + "/.", Kind::Refuse, "Refused: refusing to trash the home directory itself: " + h},
            {"mail", R, h + "/Library/Mail/V10", Kind::Refuse,
             "Refused: path is inside a protected location (~/Library/Mail): " + h + "/Library/Mail/V10"},
            {"link", R, h + "/Documents/link.txt", Kind::Refuse,
             "Refused: selected path is a symlink (never followed): " + h + "/Documents/link.txt"},
            {"dangling link", R, h + "/Documents/dangling", Kind::Refuse,
             "Refused: selected path is a symlink (never followed): " + h + "/Documents/dangling"},
            {"reached through a linked folder: the resolved path", R, h + "/Desktop-link/notes.txt", Kind::Admit,
             h + "/Documents/Old/notes.txt"},
            {"up and back down", R, h + "/Documents/Old/../file.txt", Kind::Admit, h + "/Documents/file.txt"},
            {"vanished", R, h + "/Documents/vanished", Kind::Skip, ""},
            {"below a file", R, h + "/Documents/file.txt/x", Kind::Refuse,
             "Refused: could not inspect path: " + h + "/Documents/file.txt/x \u2014 Not a directory (os error 20)"},
            {"outside", R, f.outside.string() + "/elsewhere.txt", Kind::Refuse,
             "Refused: selected item is outside your home directory: " + f.outside.string() + "/elsewhere.txt"},
        },
        f.h);
}

// File selection additionally requires a regular file, so a folder or the home is refused with
// "not a regular file". A symlink named directly is refused before anything else is checked.
TEST(Admission, FileSelectionRule) {
  Home f;
  const std::string h = f.h.string();
  const Rule R = Rule::FileSelection;
  check({
            {"a file", R, h + "/Documents/file.txt", Kind::Admit, h + "/Documents/file.txt"},
            {"a file in Downloads", R, h + "/Downloads/setup.dmg", Kind::Admit, h + "/Downloads/setup.dmg"},
            {"a folder", R, h + "/Documents/Old", Kind::Refuse, "Refused: selected path is not a regular file: " + h + "/Documents/Old"},
            {"home", R, h, Kind::Refuse, "Refused: selected path is not a regular file: " + h},
            {"link", R, h + "/Documents/link.txt", Kind::Refuse,
             "Refused: selected path is a symlink (never followed): " + h + "/Documents/link.txt"},
            {"mail", R, h + "/Library/Mail/V10/msg", Kind::Refuse,
             "Refused: path is inside a protected location (~/Library/Mail): " + h + "/Library/Mail/V10/msg"},
            {"through a linked folder", R, h + "/Desktop-link/notes.txt", Kind::Admit, h + "/Documents/Old/notes.txt"},
            {"vanished", R, h + "/Documents/vanished.txt", Kind::Skip, ""},
            {"outside", R, f.outside.string() + "/elsewhere.txt", Kind::Refuse,
             "Refused: selected file is outside your home directory: " + f.outside.string() + "/elsewhere.txt"},
        },
        f.h);
}

// Mail is protected whatever rule is used, and each rule gives the same refusal text.
TEST(Admission, MailIsRefusedUnderEveryRule) {
  Home f;
  for (Rule r : {Rule::Cleanup, Rule::TreeSelection, Rule::FileSelection}) {
    const Admission a = admit(r, f.h / "Library/Mail/V10/msg", f.h, safety_tables(Platform::Macos, f.h));
    EXPECT_EQ(a.kind, Kind::Refuse);
    EXPECT_EQ(a.refusal, "Refused: path is inside a protected location (~/Library/Mail): " + (f.h / "Library/Mail/V10/msg").string());
  }
  // is_blocked takes no home argument, so this call depends on the process's home being f.h; the
  // blocklist tests show it reading HOME.
  EXPECT_TRUE(is_blocked(f.h / "Library/Mail/V10", Platform::Macos));
}

// The home is given through a directory link in a scratch folder. All judgement uses the canonical
// home, while the path handed back depends on the rule.
TEST(Admission, AHomeReachedThroughALinkIsJudgedByItsCanonicalForm) {
  Home f;
  const fs::path alias = scratch_dir("alias") / "home-link";
  fs::create_directory_symlink(f.h, alias);
  const fs::path canon = canonical_home(alias);
  EXPECT_EQ(canon, f.h);
  EXPECT_EQ(canonical_home(f.outside / "missing-home"), f.outside / "missing-home");
  // Given through the alias: the cleanup rule trashes the path as given, the selections the
  // resolved one.
  const Admission c = admit(Rule::Cleanup, alias / "Library/Caches/com.example", canon, safety_tables(Platform::Macos, canon));
  EXPECT_EQ(c.kind, Kind::Admit);
  EXPECT_EQ(c.to_trash, alias / "Library/Caches/com.example");
  const Admission t = admit(Rule::TreeSelection, alias / "Documents/Old", canon, safety_tables(Platform::Macos, canon));
  EXPECT_EQ(t.kind, Kind::Admit);
  EXPECT_EQ(t.to_trash, f.h / "Documents/Old");
  // Even when given through the alias, the whole-folder refusal names the canonical Documents
  // path.
  const Admission r = admit(Rule::TreeSelection, alias / "Documents", canon, safety_tables(Platform::Macos, canon));
  EXPECT_EQ(r.refusal, "Refused: refusing to trash the whole ~/Documents folder \u2014 open it and pick items inside: " +
                           (f.h / "Documents").string());
}

// Runs in the unprivileged child: the failures other than "does not exist".
TEST(AdmissionUnprivileged, PermissionFailuresRefuse) {
  if (!in_unprivileged_child()) GTEST_SKIP() << "runs only in the unprivileged child process";
  // TREE_HOME is passed by the parent in its environment map, because the child cannot derive the
  // parent's test home itself.
  const fs::path h = std::getenv("TREE_HOME");
  const std::string locked = (h / "Documents/locked/inner.txt").string();
  // Each refusal here ends with the EACCES text, proving that permission errors are refused rather
  // than taken as "does not exist" and skipped.
  const std::string denied = " \u2014 Permission denied (os error 13)";
  check({
            {"cleanup cannot resolve", Rule::Cleanup, (h / "Library/Caches/locked/x").string(), Kind::Refuse,
             "Refused: could not resolve path (does it exist?): " + (h / "Library/Caches/locked/x").string() + denied},
            {"tree cannot inspect", Rule::TreeSelection, locked, Kind::Refuse, "Refused: could not inspect path: " + locked + denied},
            {"file cannot inspect", Rule::FileSelection, locked, Kind::Refuse, "Refused: could not inspect path: " + locked + denied},
            {"readable neighbour", Rule::FileSelection, (h / "Documents/open.txt").string(), Kind::Admit,
             (h / "Documents/open.txt").string()},
        },
        h);
  // Marks the child's run as finished once all the checks have run.
  mark_unprivileged_child_done();
}

// Prepares a home the unprivileged child can walk through but not into the two locked folders,
// then runs the child test and expects exit status 0.
TEST(Admission, PermissionFailuresRefuseInsteadOfSkipping) {
  // Opens the test root to other users so the child can reach the home below it at all.
  open_test_root_to_others();
  const fs::path h = test_home();
  write_text(h / "Library/Caches/locked/x", "x");
  write_text(h / "Documents/locked/inner.txt", "i");
  write_text(h / "Documents/open.txt", "o");
  // open is rwx for the owner and r-x for others: the child can traverse and list h, Library,
  // Caches and Documents, but cannot write there.
  const auto open = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  for (const fs::path& p : {h, h / "Library", h / "Library/Caches", h / "Documents"})
    fs::permissions(p, open, fs::perm_options::replace);
  // open.txt is readable by others, which is why "readable neighbour" is admitted next to the
  // locked folder.
  fs::permissions(h / "Documents/open.txt", fs::perms::owner_all | fs::perms::others_read, fs::perm_options::replace);
  // The locked folders are owner-only, so lstat or resolution below them fails with errno 13 in
  // the child. Cleanup reports this as "could not resolve", and both selections report "could not
  // inspect".
  fs::permissions(h / "Library/Caches/locked", fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(h / "Documents/locked", fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(run_test_unprivileged("AdmissionUnprivileged.PermissionFailuresRefuse", {{"TREE_HOME", h.string()}}), 0);
}

}  // namespace
}  // namespace vornix
