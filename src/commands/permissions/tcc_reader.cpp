/*
 * Reads granted rows from the user and system privacy databases. Each database, and its
 * write-ahead log when there is one, is copied into a private temporary folder; the copy is opened
 * with SQLite and service, client and a value column are selected. TempFolder, Db and Stmt release
 * the folder, the connection and the statements on every return path. The value column is chosen
 * by probing for auth_value: when it exists, rows valued above 1 are kept, otherwise rows whose
 * allowed flag is 1. all_grants joins the user rows with the system rows, which are marked system.
 */
#include "commands/permissions/tcc_reader.hpp"

#include <sqlite3.h>

#include "base/path_text.hpp"
#include "platform/home_dir.hpp"
#include "platform/temp_dir.hpp"
#include "platform/temp_folder.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// A private (0700) folder that is removed with its contents when the read ends.
class TempFolder {
 public:
  // When folder creation fails, path_ stays empty; read_rows checks for that and returns no rows.
  explicit TempFolder(const fs::path& parent) {
    if (auto made = make_temp_folder(parent, "vornix-tcc-")) path_ = std::move(*made);
  }
  ~TempFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Db {
  sqlite3* handle = nullptr;
  // sqlite3_close_v2 and sqlite3_finalize accept null, so a holder that never got a handle is
  // harmless.
  ~Db() { sqlite3_close_v2(handle); }
};

struct Stmt {
  sqlite3_stmt* handle = nullptr;
  ~Stmt() { sqlite3_finalize(handle); }
};

// Fixed statements only: nothing read from a database or received from a caller is ever
// turned into SQL text.
constexpr const char* kProbeValueColumn = "SELECT auth_value FROM access LIMIT 0";
constexpr const char* kSelectByValue = "SELECT service, client, auth_value FROM access";
constexpr const char* kSelectByFlag = "SELECT service, client, allowed FROM access";

// Only TEXT values that are valid UTF-8 are accepted; the length comes from sqlite3_column_bytes,
// which is called after sqlite3_column_text.
std::optional<std::string> text_column(sqlite3_stmt* st, int col) {
  if (sqlite3_column_type(st, col) != SQLITE_TEXT) return std::nullopt;
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  if (p == nullptr) return std::nullopt;
  std::string s(p, static_cast<size_t>(sqlite3_column_bytes(st, col)));
  if (!is_valid_utf8(s)) return std::nullopt;
  return s;
}

}  // namespace

TccSources default_tcc_sources() {
  TccSources s;
  if (auto home = home_dir()) s.user_db = *home / "Library" / "Application Support" / "com.apple.TCC" / "TCC.db";
  s.system_db = "/Library/Application Support/com.apple.TCC/TCC.db";
  s.temp_parent = system_temp_dir();
  return s;
}

std::vector<GrantRow> read_rows(const fs::path& db_path, const fs::path& temp_parent) {
  std::vector<GrantRow> rows;
  TempFolder tmp(temp_parent);
  if (tmp.path().empty()) return rows;
  const fs::path copy = tmp.path() / "tcc.db";
  std::error_code ec;
  if (!fs::copy_file(db_path, copy, ec) || ec) return rows;
  // The copy is ours: make sure it can be opened for writing whatever the original's mode.
  fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  // The log is copied beside the copy under the same name plus "-wal" so SQLite applies its
  // committed pages; when there is no log, the copy fails and is ignored.
  fs::path wal = db_path;
  wal += "-wal";
  if (fs::copy_file(wal, tmp.path() / "tcc.db-wal", ec))
    fs::permissions(tmp.path() / "tcc.db-wal", fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace, ec);

  Db db;
  // The copy is opened read-write because reading a database in WAL mode may need to write files
  // beside it.
  if (sqlite3_open_v2(copy.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return rows;
  bool value_column = false;
  {
    Stmt probe;
    // Preparing the LIMIT 0 probe fails when the auth_value column does not exist; the probe is
    // finalized at the end of this block.
    value_column = sqlite3_prepare_v2(db.handle, kProbeValueColumn, -1, &probe.handle, nullptr) == SQLITE_OK;
  }
  // Declared after db, so the statement is finalized before the connection closes.
  Stmt st;
  if (sqlite3_prepare_v2(db.handle, value_column ? kSelectByValue : kSelectByFlag, -1, &st.handle, nullptr) !=
      SQLITE_OK)
    return rows;
  for (;;) {
    const int rc = sqlite3_step(st.handle);
    if (rc != SQLITE_ROW) break;
    auto service = text_column(st.handle, 0);
    auto client = text_column(st.handle, 1);
    // Rows whose service or client is not text, or whose value is not an integer, are skipped.
    if (!service || !client || sqlite3_column_type(st.handle, 2) != SQLITE_INTEGER) continue;
    const sqlite3_int64 v = sqlite3_column_int64(st.handle, 2);
    // With auth_value, 2 is kept and 3 is kept as limited, while 0 and 1 are dropped; with the
    // allowed column only 1 is kept, and such rows are never limited.
    const bool keep = value_column ? v > 1 : v == 1;
    if (!keep) continue;
    rows.push_back({std::move(*service), std::move(*client), value_column && v == 3, false});
  }
  return rows;
}

std::vector<GrantRow> all_grants(const TccSources& sources) {
  std::vector<GrantRow> rows;
  // With no user database, only system rows are returned.
  if (sources.user_db) rows = read_rows(*sources.user_db, sources.temp_parent);
  for (auto& r : read_rows(sources.system_db, sources.temp_parent)) {
    r.system = true;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace vornix
