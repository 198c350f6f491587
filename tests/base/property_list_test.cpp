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
  EXPECT_EQ(list->arrays.at("ProgramArguments").size(), 2u);
  // A first item that is not a string is not replaced by a later one.
  EXPECT_EQ(list->first_of("Mixed"), std::nullopt);
  EXPECT_EQ(list->first_of("Empty"), std::nullopt);
  EXPECT_EQ(list->first_of("Missing"), std::nullopt);
}

}  // namespace
}  // namespace vornix
