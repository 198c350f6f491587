#pragma once
// The bridge's checks on what a client sends, as plain functions of the texts it sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// Host must name this server on the loopback address; Origin, when sent, must be this server.
// A page of another site that reaches the port (DNS rebinding, a form post) is refused here.
bool loopback_host_allowed(std::string_view host, const std::string* origin, int port);

// Compares the whole of both texts, so the time taken says nothing about where they differ.
bool constant_time_equal(std::string_view a, std::string_view b);

// One satisfiable byte range of an asset of `size` bytes.
struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t length = 0;
};

// How a Range header is answered: the whole asset (no header, several ranges, or one we do not
// understand), one range, or 416 when the one range lies past the end.
struct RangeAnswer {
  enum Kind { Whole, One, Unsatisfiable } kind = Whole;
  ByteRange range;
};
RangeAnswer answer_range(std::optional<std::string_view> header, std::uint64_t size);

}  // namespace vornix
