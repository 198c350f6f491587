/*
 * Feeds hand-written texts to parse_desktop_entry and parse_unit_file and checks which keys
 * survive. Only the first [Desktop Entry] group counts, values are trimmed and their escapes
 * undone, lists are split on unescaped semicolons, and a long text is read only up to a cap.
 */
#include <gtest/gtest.h>

#include "platform/desktop_entry.hpp"
#include "platform/unit_file.hpp"

namespace vornix {
namespace {

TEST(DesktopEntry, ReadsTheMainGroupOnly) {
  const auto entry = parse_desktop_entry(
      "# comment\n[Desktop Entry]\r\nName = Tool \nName[fr]=Outil\nName=Second\nComment=a\\sb\\\\c\\nd\\q\n"
      "OnlyShowIn=GNOME;X\\;Y;;\nHidden=True\nbad line\n=novalue\n[Desktop Action x]\nExec=other\n"
      "[Desktop Entry]\nExec=late\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry->get("Name"), "Tool");  // trimmed, locale key skipped, first one wins
  EXPECT_EQ(*entry->get("Comment"), "a b\\c\nd\\q");
  EXPECT_EQ(entry->list("OnlyShowIn"), (std::vector<std::string>{"GNOME", "X;Y"}));
  EXPECT_EQ(entry->flag("Hidden"), std::nullopt);  // booleans are "true" or "false" exactly
  EXPECT_EQ(entry->get("Exec"), nullptr);          // neither an action's nor a second group's
  EXPECT_EQ(parse_desktop_entry("[Other]\nName=x\n"), std::nullopt);
  EXPECT_EQ(parse_desktop_entry(""), std::nullopt);
}

TEST(DesktopEntry, LooksAtABoundedPrefix) {
  std::string text = "[Desktop Entry]\n";
  // 5000 keys push Name past the cap: the entry still parses but holds fewer than 4096 keys and no
  // Name.
  for (int i = 0; i < 5000; ++i) text += "X" + std::to_string(i) + "=1\n";
  text += "Name=far\n";
  const auto entry = parse_desktop_entry(text);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->get("Name"), nullptr);
  EXPECT_LT(entry->keys.size(), 4096u);
}

TEST(UnitFile, SectionsContinuationsAndComments) {
  const UnitFile unit = parse_unit_file(
      "Orphan=1\n[Unit]\nDescription = Sync files \n; note\n[Service]\nExecStart=/usr/bin/a \\\n# between\n  --b\n"
      "ExecStart=/second\n[Install]\nWantedBy=default.target\n");
  EXPECT_EQ(*unit.get("Unit", "Description"), "Sync files");
  // The comment line inside the continuation is skipped, and of the two ExecStart lines get
  // returns the first.
  EXPECT_EQ(*unit.get("Service", "ExecStart"), "/usr/bin/a  --b");
  EXPECT_EQ(unit.get("Service", "Orphan"), nullptr);
  // settings holds four entries: both ExecStart lines are kept, while Orphan, which comes before
  // any section, is not.
  EXPECT_EQ(unit.settings.size(), 4u);
}

}  // namespace
}  // namespace vornix
