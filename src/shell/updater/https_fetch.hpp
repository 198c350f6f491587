#pragma once
// One HTTPS GET into memory through libcurl: https only (redirects too), the server's
// certificate and host name verified, a connect timeout, a stall timeout, an optional overall
// timeout and a size cap that ends the transfer as soon as it is passed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/result.hpp"

namespace vornix {

struct FetchLimits {
  std::uint64_t max_bytes = 0;
  std::chrono::seconds connect_timeout{15};
  std::chrono::seconds stall_timeout{30};  // no byte received for this long ends the transfer
  std::chrono::seconds total_timeout{0};   // 0: no overall limit
};

struct FetchHooks {
  // Once the response headers are in: the announced length, if any.
  std::function<void(std::optional<std::uint64_t> content_length)> on_start;
  // After each piece of the body.
  std::function<void(std::size_t chunk_length)> on_chunk;
};

// `trust_store`: a file of PEM certificates to trust instead of the system's, or empty.
// `what` names the resource in error texts ("the update manifest").
Result<std::string> https_get(const std::string& url, const std::string& trust_store, const FetchLimits& limits,
                              const std::string& what, const FetchHooks& hooks = {});

// Whether the text is an https:// URL (the scheme compared without regard to case).
bool is_https_url(const std::string& url);

}  // namespace vornix
