/*
 * Parses minisign public keys and signature files, and checks signatures with libsodium's Ed25519.
 * Both parsers accept either the plain file text or its Base64 form, split it into lines, and
 * decode each Base64 line into fixed-size fields. verify_minisign first compares the key IDs, then
 * verifies the data (or its BLAKE2b digest for prehashed signatures), and finally verifies the
 * global signature over the signature and the trusted comment.
 */
#include "shell/updater/minisign.hpp"

#include <sodium.h>

#include <cstring>
#include <optional>
#include <vector>

namespace vornix {
namespace {

// Longer input is rejected before decoding, which bounds the buffer.
constexpr size_t kMaxText = 4096;  // a key or signature file is a few hundred bytes

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() > kMaxText) return std::nullopt;
  // The buffer is sized for the largest possible result plus slack: 8 Base64 characters decode to
  // at most 6 bytes, and the buffer gets 9. It is then trimmed to the length that sodium reports.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t len = 0;
  // Characters in the ignore set are skipped, so Base64 that is wrapped over lines or ends in a
  // newline still decodes.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        " \r\n\t", &len, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  out.resize(len);
  return out;
}

// Splits on \n, drops a trailing \r from each line and removes trailing empty lines, so
// "a\r\nb\n\n" gives ["a", "b"].
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Text that is not already a minisign file is taken as its Base64 form.
std::optional<std::string> file_text(std::string_view text) {
  // Plain text is recognised only by this prefix; anything else must decode from Base64, or the
  // parse fails.
  if (starts_with(text, "untrusted comment:")) return std::string(text);
  return base64_decode(text);
}

bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

Result<MinisignKey> parse_minisign_key(std::string_view text) {
  static const char* const not_a_key = "The update key is not a minisign Ed25519 public key.";
  std::optional<std::string> raw = base64_decode(text);
  // A bare key line decodes to 42 bytes: a 2-byte algorithm tag, an 8-byte key ID and the 32-byte
  // key, which are copied out below.
  if (!raw || raw->size() != 42) {
    // Not the bare key line: the key file, as text or in Base64; its second line is the key.
    const auto whole = file_text(text);
    const auto ls = whole ? lines(*whole) : std::vector<std::string_view>{};
    // A key file must have exactly two lines once trailing blank lines are dropped.
    if (ls.size() != 2 || !starts_with(ls[0], "untrusted comment:")) return Err{not_a_key};
    raw = base64_decode(ls[1]);
  }
  // Keys are accepted only with the "Ed" tag.
  if (!raw || raw->size() != 42 || raw->compare(0, 2, "Ed") != 0) return Err{not_a_key};
  MinisignKey key;
  std::memcpy(key.key_id.data(), raw->data() + 2, 8);
  std::memcpy(key.public_key.data(), raw->data() + 10, 32);
  return key;
}

Result<MinisignSignature> parse_minisign_signature(std::string_view text) {
  const auto whole = file_text(text);
  if (!whole) return Err{"The update signature is not valid Base64."};
  const auto ls = lines(*whole);
  // The four lines are the comment, the signature, the trusted comment and the global signature.
  // The trusted-comment prefix includes its space, which is stripped below.
  if (ls.size() != 4 || !starts_with(ls[0], "untrusted comment:") || !starts_with(ls[2], "trusted comment: "))
    return Err{"The update signature is not a minisign signature."};
  const auto sig = base64_decode(ls[1]);
  const auto global = base64_decode(ls[3]);
  // The 74 bytes are a 2-byte tag, an 8-byte key ID and a 64-byte signature; the global line
  // decodes to a bare 64-byte signature.
  if (!sig || sig->size() != 74 || !global || global->size() != 64)
    return Err{"The update signature is not a minisign signature."};
  MinisignSignature s;
  // "ED" sets prehashed, "Ed" leaves it false, and any other tag is refused.
  if (sig->compare(0, 2, "ED") == 0) {
    s.prehashed = true;
  } else if (sig->compare(0, 2, "Ed") != 0) {
    return Err{"The update signature uses an unknown algorithm."};
  }
  std::memcpy(s.key_id.data(), sig->data() + 2, 8);
  std::memcpy(s.signature.data(), sig->data() + 10, 64);
  s.trusted_comment = std::string(ls[2].substr(std::strlen("trusted comment: ")));
  std::memcpy(s.global_signature.data(), global->data(), 64);
  return s;
}

Status verify_minisign(const MinisignKey& key, const MinisignSignature& sig, std::string_view data) {
  if (!sodium_ready()) return Err{"The signature library could not start."};
  // Comparing IDs first gives a clearer error than a failed verification when the signature
  // belongs to another key.
  if (sig.key_id != key.key_id) return Err{"The update was signed with another key."};
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  int bad = 0;
  if (sig.prehashed) {
    // The prehashed form signs the unkeyed 64-byte BLAKE2b digest of the data.
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, bytes, data.size(), nullptr, 0);
    bad = crypto_sign_verify_detached(sig.signature.data(), digest, sizeof digest, key.public_key.data());
  } else {
    bad = crypto_sign_verify_detached(sig.signature.data(), bytes, data.size(), key.public_key.data());
  }
  if (bad != 0) return Err{"The update's signature does not match its content."};
  // The trusted comment is signed together with the signature, so it cannot be swapped.
  std::string signed_comment(reinterpret_cast<const char*>(sig.signature.data()), sig.signature.size());
  signed_comment += sig.trusted_comment;
  if (crypto_sign_verify_detached(sig.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(signed_comment.data()),
                                  signed_comment.size(), key.public_key.data()) != 0)
    return Err{"The update's trusted comment does not match its signature."};
  return ok_status();
}

}  // namespace vornix
