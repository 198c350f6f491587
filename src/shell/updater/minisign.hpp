#pragma once
// Minisign signatures (Ed25519): the public key file, the signature file in its prehashed
// ("ED", BLAKE2b-512 of the data) and legacy ("Ed", the data itself) forms, and the global
// signature over the trusted comment.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace vornix {

struct MinisignKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> public_key{};
};

struct MinisignSignature {
  bool prehashed = false;
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;  // the text after "trusted comment: "
  std::array<unsigned char, 64> global_signature{};
};

// A public key given as the key file's text (comment line and key line), as that text in
// Base64 (the form the configuration stores), or as the bare key line.
Result<MinisignKey> parse_minisign_key(std::string_view text);

// A signature file's text, or that text in Base64 (the form update manifests carry).
Result<MinisignSignature> parse_minisign_signature(std::string_view text);

// Checks the data's signature and the trusted comment's global signature against the key.
Status verify_minisign(const MinisignKey& key, const MinisignSignature& sig, std::string_view data);

}  // namespace vornix
