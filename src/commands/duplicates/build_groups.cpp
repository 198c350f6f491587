#include "commands/duplicates/build_groups.hpp"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "commands/duplicates/hash_file.hpp"
#include "fs_walk/pool.hpp"
#include "platform/folder_handle.hpp"
#include "platform/open_folder.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

// Groups indices by key, handing the groups out in the order their first member was met.
template <class Key, class Hash = std::hash<Key>>
std::vector<std::vector<std::size_t>> group_in_order(std::size_t n, const std::function<Key(std::size_t)>& key_of) {
  std::unordered_map<Key, std::size_t, Hash> slot;
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < n; ++i) {
    auto [it, fresh] = slot.try_emplace(key_of(i), groups.size());
    if (fresh) groups.emplace_back();
    groups[it->second].push_back(i);
  }
  return groups;
}

// The folder of the file a worker hashed last, kept open: the list holds each folder's files
// together, so most files are opened relative to it instead of by their whole path.
struct OpenFolder {
  std::string path;
  UniqueFd fd;
};

std::optional<std::string> hash_in_folder(OpenFolder& folder, const Candidate& file) {
  const std::string& path = file.path;
  const ListedFile listed{file.length, file.device, file.inode};
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return hash_file_at(working_folder_fd(), path.c_str(), listed);
  const std::string_view dir(path.data(), slash == 0 ? 1 : slash);
  if (!folder.fd || folder.path != dir) {
    folder.path.assign(dir);
    folder.fd = UniqueFd(open_folder_handle(folder.path.c_str()));
    if (!folder.fd) return hash_file_at(working_folder_fd(), path.c_str(), listed);
  }
  return hash_file_at(folder.fd.get(), path.c_str() + slash + 1, listed);
}

struct LengthDigestHash {
  std::size_t operator()(const std::pair<std::uint64_t, std::string>& k) const {
    return std::hash<std::string>()(k.second) ^ (std::hash<std::uint64_t>()(k.first) * 0x9e3779b97f4a7c15ULL);
  }
};

}  // namespace

DuplicateScan build_groups(std::vector<Candidate> candidates, const DupProgress& progress) {
  // 1. Length buckets; only lengths shared by two files or more are read.
  std::vector<Candidate> list;
  std::vector<std::size_t> walk_index;  // where each listed file was met in the walk
  for (const auto& bucket : group_in_order<std::uint64_t>(
           candidates.size(), [&](std::size_t i) { return candidates[i].length; })) {
    if (bucket.size() < 2) continue;
    for (std::size_t i : bucket) {
      list.push_back(std::move(candidates[i]));
      walk_index.push_back(i);
    }
  }
  candidates.clear();
  candidates.shrink_to_fit();
  // Files are hashed in walk order, so that a worker meets each folder's files together.
  std::vector<std::size_t> order(list.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return walk_index[a] < walk_index[b]; });

  // 2–3. Hash, one file per task, on the walker's pool; the results keep the list's order.
  const std::uint64_t total = list.size();
  std::uint64_t step = total / 300;
  if (step < 2) step = 1;
  std::vector<std::optional<std::string>> digests(list.size());
  std::atomic<std::uint64_t> done{0};
  std::vector<OpenFolder> folders(static_cast<std::size_t>(walk_pool_threads()));
  parallel_for_on_walk_pool(list.size(), [&](std::size_t k, int worker) {
    const std::size_t i = order[k];
    if (worker >= 0 && static_cast<std::size_t>(worker) < folders.size()) {
      digests[i] = hash_in_folder(folders[static_cast<std::size_t>(worker)], list[i]);
    } else {
      OpenFolder alone;  // a slot the pool did not announce: no folder kept between files
      digests[i] = hash_in_folder(alone, list[i]);
    }
    const std::uint64_t d = done.fetch_add(1, std::memory_order_relaxed) + 1;
    if ((d % step == 0 || d == total) && progress) progress("hashing", path_text(list[i].path), d, total);
  });

  // 4. Groups of equal (length, digest), files in list order; failed files drop out.
  std::vector<std::size_t> hashed;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (digests[i]) hashed.push_back(i);
  using Key = std::pair<std::uint64_t, std::string>;
  auto groups = group_in_order<Key, LengthDigestHash>(hashed.size(), [&](std::size_t k) {
    return Key{list[hashed[k]].length, *digests[hashed[k]]};
  });
  std::erase_if(groups, [](const auto& g) { return g.size() < 2; });

  // 5–7. Most wasteful first (stable), the first 500, their waste summed.
  const auto waste = [&](const std::vector<std::size_t>& g) {
    return sat_mul(list[hashed[g.front()]].length, g.size() - 1);
  };
  std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) { return waste(a) > waste(b); });
  if (groups.size() > kMaxGroups) groups.resize(kMaxGroups);

  DuplicateScan scan;
  for (const auto& g : groups) {
    DuplicateGroup out;
    out.hash = *digests[hashed[g.front()]];
    out.size_bytes = list[hashed[g.front()]].length;
    for (std::size_t k : g) out.files.push_back(to_dup_file(list[hashed[k]].path));
    scan.total_wasted_bytes = sat_add(scan.total_wasted_bytes, waste(g));
    scan.groups.push_back(std::move(out));
  }
  return scan;
}

}  // namespace vornix
