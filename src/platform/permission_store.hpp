#pragma once
// The desktop's permission store (xdg-desktop-portal's PermissionStore on the session bus): the
// grants apps were given when they asked through a portal (camera, location, notifications…),
// kept per table and entry id, each with a list of values per application id. Linux only; the
// macOS side has no such store and answers with an error.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace vornix {

struct StoreKey {
  std::string table;  // "devices", "location", …
  std::string id;     // the entry in that table: "camera", "location", …
};

struct StoreAppValues {
  std::string app;                  // an application id ("org.example.App", "snap.name", "")
  std::vector<std::string> values;  // e.g. ["yes"], ["EXACT", "0"]
};

struct StoreEntry {
  StoreKey key;
  std::vector<StoreAppValues> apps;  // none when the store holds no such entry
};

// Far more than any desktop holds; a larger answer is cut, never built whole.
inline constexpr std::size_t kStoreMaxApps = 4096;
inline constexpr std::size_t kStoreMaxValues = 16;
inline constexpr std::size_t kStoreMaxText = 1024;

// The session bus's address, or why there is none.
Result<std::string> session_bus_address();

// Looks each key up over one connection to the bus at `bus_address`. A key the store holds no
// entry for has no apps. Fails when the bus cannot be reached or no permission store answers.
Result<std::vector<StoreEntry>> lookup_store_entries(const std::string& bus_address,
                                                      const std::vector<StoreKey>& keys);

// Removes one application's values from one entry; an absent entry or app is not an error.
Status delete_store_permission(const std::string& bus_address, const StoreKey& key, const std::string& app);

// The permissions of a Lookup answer, given as its serialised "(a{sas}v)" bytes: apps with
// values, cut at the limits above, values longer than kStoreMaxText dropped with their app.
// Anything that is not such an answer gives nothing.
std::vector<StoreAppValues> parse_lookup_reply(std::string_view serialized);

}  // namespace vornix
