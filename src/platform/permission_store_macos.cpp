/*
 * Every store call on this platform returns the same error naming no desktop permission store, and
 * parsing a Lookup answer always gives no apps, whatever the bytes.
 */
#include "platform/permission_store.hpp"

namespace vornix {
namespace {

Err no_store() { return Err{"This system has no desktop permission store."}; }

}  // namespace

Result<std::string> session_bus_address() { return no_store(); }

Result<std::vector<StoreEntry>> lookup_store_entries(const std::string&, const std::vector<StoreKey>&) {
  return no_store();
}

Status delete_store_permission(const std::string&, const StoreKey&, const std::string&) { return no_store(); }

std::vector<StoreAppValues> parse_lookup_reply(std::string_view) { return {}; }

}  // namespace vornix
