#pragma once
// Reads the granted rows of the privacy databases. The databases themselves are never opened:
// each read copies one into a fresh private temporary folder, queries the copy with fixed
// statements, and removes the folder again.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vornix {

struct GrantRow {
  std::string service;
  std::string client;
  bool limited = false;
  bool system = false;  // from the system-wide database
};

struct TccSources {
  std::optional<std::filesystem::path> user_db;  // none when HOME is not set
  std::filesystem::path system_db;
  std::filesystem::path temp_parent;  // where the private copy folders are made
};

// The user's database under HOME, the system database, copies under /tmp.
TccSources default_tcc_sources();

// The granted rows of one database, in query order (system flag false). Anything that cannot
// be copied, opened or read yields fewer rows, never an error.
std::vector<GrantRow> read_rows(const std::filesystem::path& db, const std::filesystem::path& temp_parent);

// The user's rows, then the system's rows.
std::vector<GrantRow> all_grants(const TccSources& sources);

}  // namespace vornix
