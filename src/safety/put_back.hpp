#pragma once
// Putting one recorded item back, trusting nothing the record says: the item must lie in
// files/ of one of the user's Trash folders, be the very object that was moved there (device,
// inode and change time), and have its own description in that Trash name the same place;
// that place must be one the policy admits for a move, reached through its real folder. Only
// the item moves, and only its own description is removed.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/trash_folders.hpp"
#include "safety/safety_tables.hpp"
#include "safety/trash_record.hpp"

namespace vornix {

// Puts `item` back, or fails with the reason (a refusal starts with "Refused: ").
Status put_back_recorded(const TrashRecordItem& item, const std::vector<TrashFolder>& trash,
                         const std::filesystem::path& canonical_home, const SafetyTables& tables);

// Where an item may return: nothing when the place passes the policy as any move would
// (judged by its real folder), else the refusal. On success `region` is the root of the
// admitted region that holds it, which its folder is then opened beneath.
std::optional<std::string> return_refusal(const std::filesystem::path& place, const std::filesystem::path& canonical_home,
                                          const SafetyTables& tables, std::filesystem::path& region);

}  // namespace vornix
