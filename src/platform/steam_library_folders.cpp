/*
 * Turns the text of libraryfolders.vdf into folder names. A small lexer produces braces and text
 * tokens. The parser pairs text tokens into a key and its value, while a stack records the keys of
 * the enclosing objects. A value counts only when the outermost key is "libraryfolders", compared
 * ignoring ASCII case. It must also be either a "path" one object down or the value of a numbered
 * key directly inside. Each candidate must be absolute with no ".." step, and repeats and entries
 * past the limit are dropped.
 */
#include "platform/steam_library_folders.hpp"

#include <algorithm>
#include <optional>

#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

enum class Tok { Text, Open, Close, End };

struct Token {
  Tok kind = Tok::End;
  std::string text;
};

// A tokenizer over Valve's key-value text: quoted strings with backslash escapes, bare words,
// braces, "//" comments; "[$COND]" suffixes are read as bare words and so never match a key.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : s_(text) {}

  Token next() {
    skip_blank();
    if (i_ >= s_.size()) return {};
    const char c = s_[i_];
    // The comma operator steps past the brace before the token is returned.
    if (c == '{') return ++i_, Token{Tok::Open, {}};
    if (c == '}') return ++i_, Token{Tok::Close, {}};
    if (c == '"') return quoted();
    std::size_t start = i_;
    while (i_ < s_.size() && !is_space(s_[i_]) && s_[i_] != '"' && s_[i_] != '{' && s_[i_] != '}') ++i_;
    return {Tok::Text, std::string(s_.substr(start, i_ - start))};
  }

 private:
  static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  void skip_blank() {
    while (i_ < s_.size()) {
      if (is_space(s_[i_])) {
        ++i_;
      } else if (s_.substr(i_, 2) == "//") {
        const auto nl = s_.find('\n', i_);
        i_ = nl == std::string_view::npos ? s_.size() : nl + 1;
      } else {
        break;
      }
    }
  }

  // An unterminated string runs to the end of the text.
  Token quoted() {
    ++i_;
    Token t{Tok::Text, {}};
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c == '\\' && i_ < s_.size()) {
        const char e = s_[i_++];
        // Only \n and \t are translated; any other escaped character, a quote or a backslash
        // included, stands for itself.
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      t.text += c;
    }
    // Steps past the closing quote when there is one.
    if (i_ < s_.size()) ++i_;
    return t;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

bool ascii_iequal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Lowercases ASCII letters only, so the comparison does not depend on the locale.
           auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return low(x) == low(y);
         });
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool usable_folder(const std::string& p) {
  if (p.empty() || p.front() != '/' || p.find('\0') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(p))
    if (part.native() == "..") return false;
  return true;
}

}  // namespace

std::vector<std::string> parse_library_folders(std::string_view text) {
  // Text past the cap is cut off rather than refused, so folders found before the cut still count.
  if (text.size() > kLibraryFoldersCap) text = text.substr(0, kLibraryFoldersCap);
  std::vector<std::string> out;
  auto add = [&out](std::string p) {
    if (out.size() < kMaxSteamLibraries && usable_folder(p) && std::find(out.begin(), out.end(), p) == out.end())
      out.push_back(std::move(p));
  };

  Lexer lex(text);
  // The keys of the objects we are inside, outermost first.
  std::vector<std::string> keys;
  std::optional<std::string> pending;  // a key waiting for its value
  for (Token t = lex.next(); t.kind != Tok::End; t = lex.next()) {
    if (t.kind == Tok::Open) {
      // Nesting too deep ends the parse, and whatever was collected so far is returned.
      if (keys.size() >= kLibraryFoldersDepth) break;
      // An object with no key before it is pushed with an empty key, so it can never match
      // "libraryfolders".
      keys.push_back(pending.value_or(std::string()));
      pending.reset();
    } else if (t.kind == Tok::Close) {
      if (keys.empty()) break;
      keys.pop_back();
      // A key still waiting for its value when a brace arrives is dropped.
      pending.reset();
    } else if (!pending) {
      pending = std::move(t.text);
    } else {
      const bool in_list = !keys.empty() && ascii_iequal(keys.front(), "libraryfolders");
      // Newer form: in "libraryfolders" { "0" { "path" "/mnt/games" } }, the keys at the value are
      // [libraryfolders, 0] and the pending key is "path", so "/mnt/games" is added.
      if (in_list && keys.size() == 2 && ascii_iequal(*pending, "path")) add(std::move(t.text));
      // Older form: in "libraryfolders" { "1" "/mnt/games" }, the keys are [libraryfolders] and
      // the pending key "1" is all digits, so the value is added.
      if (in_list && keys.size() == 1 && all_digits(*pending)) add(std::move(t.text));
      pending.reset();
    }
  }
  return out;
}

std::vector<std::string> read_library_folders(const std::filesystem::path& steamapps) {
  const auto text = read_bounded(steamapps / "libraryfolders.vdf", {kLibraryFoldersCap});
  // A file that cannot be read gives no library.
  if (!text) return {};
  return parse_library_folders(*text);
}

}  // namespace vornix
