/*
 * Tests file_uri and path_of_file_uri as an exact round trip for every path byte except NUL. It
 * also tests lossy_path_uri and exact_path_text, which give a path as plain text unless that text
 * would be lossy or could be misread.
 */
#include "base/path_uri.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(PathUri, EveryByteButNulComesBackExactly) {
  std::string all = "/";
  // Covers bytes 1 through 255 after a leading slash; NUL is left out because a path cannot hold
  // it.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const std::string uri = file_uri(all);
  EXPECT_EQ(uri.rfind("file:///", 0), 0u);
  for (char c : uri.substr(7)) EXPECT_TRUE(c > ' ' && c < 127 && c != '\'' && c != '"' && c != '\\') << uri;
  EXPECT_EQ(path_of_file_uri(uri), std::filesystem::path(all));
  EXPECT_EQ(path_of_file_uri("file:///a%ff%C3%a9"), std::filesystem::path("/a\xFF\xC3\xA9"));  // either case
}

TEST(PathUri, MalformedOrRelativeUrisNameNothing) {
  // The list covers a host part, a truncated escape, a non-hex digit, an escaped NUL, a bare path
  // and a single-slash scheme. Every one of them yields nothing.
  for (const char* bad : {"file://", "file://a/b", "file:///a%", "file:///a%F", "file:///a%G0", "file:///a%00",
                          "/plain/path", "file:/a"})
    EXPECT_EQ(path_of_file_uri(bad), std::nullopt) << bad;
}

TEST(PathUri, OnlyATextThatCannotStandAloneGetsAUri) {
  struct Case {
    std::string path;
    bool uri;
  } cases[] = {
      {"/h/photo.jpg", false},
      {"/h/caf\xC3\xA9 b", false},
      {"/h/photo\xFF.jpg", true},               // lossy
      {"/h/photo\xEF\xBF\xBD.jpg", true},       // reads as the lossy text of the one above
      {"file://h", true},                       // would read as a URI
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lossy_path_uri(c.path).has_value(), c.uri) << c.path;
    // exact_path_text returns the URI exactly when lossy_path_uri gives one, and otherwise returns
    // the path unchanged.
    EXPECT_EQ(exact_path_text(c.path), c.uri ? file_uri(c.path) : c.path) << c.path;
  }
}

}  // namespace
}  // namespace vornix
