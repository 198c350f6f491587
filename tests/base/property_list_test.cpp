#include "base/property_list.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

std::string xml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

TEST(PropertyList, ArraysKeepTheirItemsInOrderAndOnlyStringsAsText) {
  const auto list = parse_property_list(xml(
      "<key>Program</key><integer>7</integer>"
      "<key>ProgramArguments</key><array><string>/usr/bin/tool</string><string>--flag</string></array>"
      "<key>Mixed</key><array><integer>1</integer><string>second</string></array>"
      "<key>Empty</key><array/>"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->str("Program"), std::nullopt);  // not a string
  EXPECT_EQ(list->first_of("ProgramArguments"), "/usr/bin/tool");
  EXPECT_EQ(list->array_size("ProgramArguments"), 2u);
  // A first item that is not a string is not replaced by a later one.
  EXPECT_EQ(list->first_of("Mixed"), std::nullopt);
  EXPECT_EQ(list->first_of("Empty"), std::nullopt);
  EXPECT_EQ(list->first_of("Missing"), std::nullopt);
}

// A text or key holding NUL bytes (any file may) is read, not fatal: the library's own getters
// would end the process.
TEST(PropertyList, TextsWithNulBytesAreNotFatal) {
  const std::string nul_string = xml(std::string("<key>Label</key><string>com.exam") + std::string(3, '\0') +
                                     "ple</string><key>Program</key><string>/bin/true</string>");
  const auto list = parse_property_list(nul_string);
  ASSERT_TRUE(list);
  const auto label = list->str("Label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->substr(0, 8), "com.exam");
  EXPECT_EQ(list->str("Program"), "/bin/true");
  // A key holding one is parsed or refused, never fatal, and is not the key without it.
  const auto nul_key = parse_property_list(xml(std::string("<key>La") + '\0' + "bel</key><string>x</string>"));
  if (nul_key) {
    EXPECT_EQ(nul_key->str("Label"), std::nullopt);
  }
}

}  // namespace
}  // namespace vornix
