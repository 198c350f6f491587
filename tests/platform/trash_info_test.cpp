// Reading back a Trash's description files, which any program may have written.
#include "platform/trash_info.hpp"

#include <gtest/gtest.h>

#include "platform/trash_facility.hpp"

namespace vornix {
namespace {

TEST(TrashInfo, ReadsThePathBytesOfWellFormedDescriptionsOnly) {
  using Opt = std::optional<std::string>;
  using namespace std::string_literals;
  struct C {
    std::string text;
    Opt path;
  };
  const std::vector<C> cases = {
      {"[Trash Info]\nPath=/home/u/a%20b.txt\nDeletionDate=2026-12-16T10:00:00\n", "/home/u/a b.txt"},
      {"[Trash Info]\nPath=photos/caf%C3%A9%ff\n", "photos/caf\xC3\xA9\xFF"},  // relative to the volume's top
      {"# comment\r\n\r\n[Trash Info]\r\nPath = /x\r\n[Other]\r\nPath=/y\r\n", "/x"},
      {"[Trash Info]\nDeletionDate=2026-12-16T10:00:00\n", std::nullopt},  // no path
      {"[Trash Info]\nPath=\n", std::nullopt},
      {"[Trash Info]\nPath=/a\nPath=/b\n", std::nullopt},         // which one?
      {"[Trash Info]\nPath=/a\n[Trash Info]\nPath=/b\n", std::nullopt},
      {"[Other]\n[Trash Info]\nPath=/a\n", std::nullopt},         // not ours first
      {"Path=/a\n[Trash Info]\n", std::nullopt},                  // a key before any group
      {"[Trash Info\nPath=/a\n", std::nullopt},
      {"[Trash Info]\nPath=/a%2\n", std::nullopt},                // a cut escape
      {"[Trash Info]\nPath=/a%G0\n", std::nullopt},
      {"[Trash Info]\nPath=/a%00b\n", std::nullopt},              // NUL would end the path early
      {"[Trash Info]\nPath=/a\0b\n"s, std::nullopt},
      {"[Trash Info]\nPath=/a\nDeletionDate=" + std::string(kTrashInfoMaxBytes, '1') + "\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto info = parse_trash_info(c.text);
    EXPECT_EQ(info ? Opt(info->path) : std::nullopt, c.path) << c.text.substr(0, 80);
  }
}

TEST(TrashInfo, ReadsBackWhatWeWrite) {
  const std::string path = "/home/u/\xFF odd%name\n#[x]=y";
  const auto info = parse_trash_info(trash_info_text(trash_info_path_value(path), 0));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->path, path);
  EXPECT_EQ(info->deletion_date.size(), std::string("1970-01-01T00:00:00").size());
}

}  // namespace
}  // namespace vornix
