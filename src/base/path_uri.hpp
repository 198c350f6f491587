#pragma once
// A path's exact bytes as text: percent-encoded, every byte outside the URI's unreserved
// characters and "/" written as %XX. The one encoder of the program: the Trash's description
// files, the putting-back record, the file manager's URIs, and the names that are not UTF-8 in
// results, which a caller sends back as `file://` URIs so that the listed file is the one acted on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

std::string percent_encode_path(std::string_view bytes);
// The bytes back; nothing for a cut or non-hexadecimal escape, or a NUL (escaped or not).
std::optional<std::string> percent_decode_path(std::string_view text);

// "file://" and the encoded bytes.
std::string file_uri(std::string_view path_bytes);
// True for text in the form of a file URI, which is then never read as a path's own text.
bool is_file_uri(std::string_view text);
// The absolute path a file URI names; nothing when it is malformed, or not absolute.
std::optional<std::filesystem::path> path_of_file_uri(std::string_view text);

// The file URI of a path whose text cannot stand for it alone: bytes that are not valid UTF-8
// (the text is lossy), a text holding U+FFFD (which a lossy text of a look-alike reads the same
// as), or a text that reads as a file URI. Nothing for every other path.
std::optional<std::string> lossy_path_uri(const std::filesystem::path& path);
// A path as a result names it: its text when exact, else its file URI.
std::string exact_path_text(const std::filesystem::path& path);

}  // namespace vornix
