/*
 * Builds a fake /proc and checks process_names_in. Each numbered folder's comm gives a name, and a
 * 15-byte comm, the kernel's cut, is completed from the base name of cmdline's first argument when
 * that name starts with it. Invalid UTF-8 gets a replacement character, and a folder with no comm
 * or a non-numeric name adds nothing.
 */
#include "platform/process_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::write_text;

TEST(ProcessNames, ReadsCommandNamesAndCompletesCutOnes) {
  const fs::path proc = testing::scratch_dir("proc");
  write_text(proc / "1" / "comm", "systemd\n");
  write_text(proc / "20" / "comm", "Microsoft Edge\n");
  // 15 bytes: the kernel's cut; the full name comes from the start path.
  write_text(proc / "21" / "comm", "Microsoft Edge \n");
  write_text(proc / "21" / "cmdline", std::string("/opt/x/Microsoft Edge Helper\0--type=gpu\0", 40));
  write_text(proc / "22" / "comm", "abcdefghijklmno\n");
  // Here the start path's name does not begin with the cut name, so the 15 bytes are kept as they
  // are.
  write_text(proc / "22" / "cmdline", std::string("/bin/other\0", 11));
  write_text(proc / "23" / "comm", std::string("bad\xff\n"));
  fs::create_directories(proc / "24");  // vanished while listed
  write_text(proc / "self" / "comm", "ignored\n");
  auto names = process_names_in(proc);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Microsoft Edge", "Microsoft Edge Helper", "abcdefghijklmno", "bad\uFFFD",
                                             "systemd"}));
  EXPECT_TRUE(process_names_in(proc / "none").empty());
}

TEST(ProcessNames, SeesThisProcess) {
  auto names = running_process_names();
  // running_process_names reads the live process table, which holds this test binary.
  EXPECT_NE(std::find(names.begin(), names.end(), "vornix_tests"), names.end());
}

}  // namespace
}  // namespace vornix
