// Linux: the figures come from the kernel's text files under the reader's root and, for disk
// space, from statvfs on the mount points below that root.
#include <sys/statvfs.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "platform/kernel_text.hpp"
#include "platform/list_names.hpp"
#include "platform/system_info.hpp"

namespace vornix {

namespace fs = std::filesystem;

namespace {

// The lines of a text, without their line ends.
std::vector<std::string_view> lines_of(std::string_view text) {
  // A final line end adds no empty line, but blank lines in between are kept: "a\n\nb" gives "a",
  // "", "b", and "a\n" gives only "a".
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    out.push_back(text.substr(0, nl));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

// White-space separated fields.
std::vector<std::string_view> fields_of(std::string_view line) {
  // Only spaces and tabs separate fields. A run of them counts as one separator, and leading or
  // trailing ones give no empty field.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t b = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > b) out.push_back(line.substr(b, i - b));
  }
  return out;
}

// "key<tabs/spaces>: value" as in /proc/cpuinfo and /proc/meminfo; the key is trimmed, the value
// loses only the one space after the colon.
std::optional<std::pair<std::string_view, std::string_view>> key_value(std::string_view line) {
  // The first colon splits the line, so a value may itself hold colons: "model name\t: X: Y" gives
  // the key "model name" and the value "X: Y".
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return std::pair{trim_space(line.substr(0, colon)), value};
}

std::optional<CpuTimes> read_cpu_times(const fs::path& root) {
  const auto text = read_kernel_text(root / "proc/stat");
  if (!text) return std::nullopt;
  return parse_proc_stat_cpu(*text);
}

// Undoes the octal escapes (\040 for a space, ...) that the mount table uses.
std::string unescape_mount_field(std::string_view s) {
  // Only a backslash followed by three octal digits is decoded, so "a\040b" becomes "a b", and a
  // lone or short backslash is kept as written.
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto is_oct = [](char c) { return c >= '0' && c <= '7'; };
    if (s[i] == '\\' && i + 3 < s.size() && is_oct(s[i + 1]) && is_oct(s[i + 2]) && is_oct(s[i + 3])) {
      out.push_back(static_cast<char>(((s[i + 1] - '0') << 6) | ((s[i + 2] - '0') << 3) | (s[i + 3] - '0')));
      i += 3;
      continue;
    }
    out.push_back(s[i]);
  }
  return out;
}

// File systems that hold no user files of their own: the kernel's views, memory-backed space
// and read-only package images.
bool is_pseudo_fs(std::string_view type) {
  // Types are matched by their exact name, so a fuse.* mount is left out only for the subtypes
  // named here; any other FUSE type counts as a disk.
  static const std::set<std::string_view> pseudo = {
      "autofs",   "binfmt_misc", "bpf",      "cgroup",     "cgroup2",     "configfs", "debugfs",
      "devpts",   "devtmpfs",    "efivarfs", "fusectl",    "hugetlbfs",   "mqueue",   "nsfs",
      "proc",     "pstore",      "ramfs",    "rootfs",     "rpc_pipefs",  "securityfs", "selinuxfs",
      "squashfs", "sysfs",       "tmpfs",    "tracefs",    "nfsd",        "fuse.gvfsd-fuse",
      "fuse.portal", "fuse.lxcfs",
  };
  return pseudo.count(type) > 0;
}

// Matches whole path components: "/run" and "/run/user" are under "/run", but "/runner" is not.
bool under(std::string_view mount_point, std::string_view dir) {
  return mount_point == dir ||
         (mount_point.size() > dir.size() && mount_point.substr(0, dir.size()) == dir && mount_point[dir.size()] == '/');
}

bool is_system_mount_point(std::string_view mp) {
  // This is checked first because /run/media is itself under /run, which the next line excludes.
  if (under(mp, "/run/media")) return false;  // removable media mounted for the user
  return under(mp, "/proc") || under(mp, "/sys") || under(mp, "/dev") || under(mp, "/run");
}

}  // namespace

std::optional<CpuTimes> parse_proc_stat_cpu(std::string_view proc_stat) {
  for (const auto line : lines_of(proc_stat)) {
    const auto f = fields_of(line);
    // Only the aggregate "cpu" line counts; "cpu0" and the other per-CPU lines differ in their
    // first field.
    if (f.empty() || f[0] != "cpu") continue;
    // user nice system idle iowait irq softirq steal; guest time is already inside user.
    std::uint64_t v[8] = {};
    // Columns missing at the end stay 0, but any column that is not a number rejects the whole
    // line.
    for (std::size_t i = 0; i < 8 && i + 1 < f.size(); ++i) {
      const auto n = parse_u64(f[i + 1]);
      if (!n) return std::nullopt;
      v[i] = *n;
    }
    CpuTimes t;
    for (const auto x : v) t.total = sat_add(t.total, x);
    // Idle and iowait are the ticks that are not busy: "cpu 10 0 5 80 5 0 0 0" gives a total of
    // 100 and busy 15.
    t.busy = sat_sub(t.total, sat_add(v[3], v[4]));
    return t;
  }
  return std::nullopt;
}

float cpu_usage_between(const CpuTimes& before, const CpuTimes& after) {
  // A counter that stood still or went backwards gives 0 rather than a division by zero or a
  // negative share.
  if (after.total <= before.total) return 0.0f;
  const double total = static_cast<double>(after.total - before.total);
  const double busy = after.busy > before.busy ? static_cast<double>(after.busy - before.busy) : 0.0;
  // For example, before {busy 200, total 1000} and after {busy 250, total 1200}: 50 of the 200
  // elapsed ticks were busy, which is 25%.
  return static_cast<float>(std::clamp(busy / total * 100.0, 0.0, 100.0));
}

SystemSnapshot new_snapshot(const fs::path& root) {
  SystemSnapshot s;
  s.root = root;
  return s;
}

void refresh_cpu_usage(SystemSnapshot& snap) {
  const auto now = read_cpu_times(snap.root);
  // A failed read reports 0 but keeps the previous sample, so the next good read measures against
  // that older sample.
  if (!now) {
    snap.cpu_usage = 0;
    return;
  }
  // The first refresh only records a baseline.
  snap.cpu_usage = snap.last_cpu ? cpu_usage_between(*snap.last_cpu, *now) : 0.0f;
  snap.last_cpu = now;
}

void refresh_memory(SystemSnapshot& snap) {
  // The figures are cleared first, so a missing file reports zeros rather than the previous
  // figures.
  snap.memory = {};
  const auto text = read_kernel_text(snap.root / "proc/meminfo");
  if (!text) return;
  snap.memory = parse_meminfo(*text);
}

MemoryFigures parse_meminfo(std::string_view proc_meminfo) {
  // Values are in kB. A key seen twice keeps its last value, and a line whose first value field is
  // not a number is skipped.
  std::map<std::string_view, std::uint64_t> kib;
  for (const auto line : lines_of(proc_meminfo)) {
    const auto kv = key_value(line);
    if (!kv) continue;
    const auto f = fields_of(kv->second);
    if (f.empty()) continue;
    if (const auto n = parse_u64(f[0])) kib[kv->first] = *n;
  }
  const auto get = [&kib](std::string_view k) -> std::uint64_t {
    const auto it = kib.find(k);
    return it == kib.end() ? 0 : it->second;
  };
  const std::uint64_t total = get("MemTotal");
  // Kernels before 3.14 have no MemAvailable; free memory plus the page cache is the old estimate.
  const std::uint64_t available = kib.count("MemAvailable") ? get("MemAvailable")
                                                             : sat_add(get("MemFree"), sat_add(get("Buffers"), get("Cached")));
  MemoryFigures m;
  // For example, MemTotal 8000 with MemAvailable 3000 gives a total of 8192000 bytes and 5120000
  // bytes used.
  m.total_bytes = sat_mul(total, 1024);
  m.used_bytes = sat_mul(sat_sub(total, available), 1024);
  return m;
}

std::vector<CpuEntry> list_cpus(const fs::path& root) {
  std::vector<CpuEntry> out;
  if (const auto text = read_kernel_text(root / "proc/cpuinfo")) out = parse_cpuinfo_cpus(*text);
  // The cpuinfo list is preferred because it carries brands; the entries counted from the fallback
  // have empty brands.
  if (!out.empty()) return out;
  // Without a CPU list there, count the per-CPU lines of the kernel's statistics.
  if (const auto text = read_kernel_text(root / "proc/stat")) out.resize(count_proc_stat_cpus(*text));
  return out;
}

std::vector<CpuEntry> parse_cpuinfo_cpus(std::string_view proc_cpuinfo) {
  std::vector<CpuEntry> out;
  // One block per logical CPU, each starting with its "processor" line.
  for (const auto line : lines_of(proc_cpuinfo)) {
    const auto kv = key_value(line);
    if (!kv) continue;
    // Lines before the first "processor" line are ignored, and only a block's first model name is
    // kept.
    if (kv->first == "processor") {
      out.emplace_back();
    } else if (kv->first == "model name" && !out.empty() && out.back().brand.empty()) {
      out.back().brand = std::string(kv->second);
    }
  }
  return out;
}

std::size_t count_proc_stat_cpus(std::string_view proc_stat) {
  std::size_t n = 0;
  for (const auto line : lines_of(proc_stat)) {
    const auto f = fields_of(line);
    // Counts "cpu0", "cpu12" and the like; the aggregate "cpu" line is too short, and a name must
    // have a number after "cpu".
    if (!f.empty() && f[0].size() > 3 && f[0].substr(0, 3) == "cpu" && parse_u64(f[0].substr(3))) ++n;
  }
  return n;
}

std::optional<std::uint64_t> physical_core_count(const fs::path& root) {
  // Pairs collapse hyper-threads: two logical CPUs that both report package 0, core 3 count as one
  // core.
  std::set<std::pair<std::int64_t, std::int64_t>> cores;  // (package, core)
  const fs::path cpus = root / "sys/devices/system/cpu";
  if (const auto names = list_names(cpus)) {
    for (const std::string& name : *names) {
      // Only cpuN entries are read; sibling entries such as cpufreq have no number after "cpu" and
      // are skipped.
      if (name.size() <= 3 || name.substr(0, 3) != "cpu" || !parse_u64(std::string_view(name).substr(3))) continue;
      const auto core = read_i64(cpus / name / "topology/core_id");
      if (!core || *core < 0) continue;  // offline CPUs have no topology
      const auto package = read_i64(cpus / name / "topology/physical_package_id");
      // A missing or unreadable package id counts as package 0.
      cores.emplace(package.value_or(0), *core);
    }
  }
  // An empty set means no topology was readable, so the cpuinfo text is tried before giving up.
  if (!cores.empty()) return cores.size();
  // Older kernels and some containers: the same pairs from /proc/cpuinfo.
  if (const auto text = read_kernel_text(root / "proc/cpuinfo")) {
    // A count of zero falls through to nullopt.
    if (const std::uint64_t n = count_cpuinfo_cores(*text)) return n;
  }
  return std::nullopt;
}

std::uint64_t count_cpuinfo_cores(std::string_view proc_cpuinfo) {
  std::set<std::pair<std::int64_t, std::int64_t>> cores;  // (package, core)
  // -1 marks "not seen in this block" (plain integers: GCC misreads optionals in this loop).
  std::int64_t package = -1, core = -1;
  // Records the block that just ended and then resets. A block with no core id adds nothing, and a
  // missing physical id counts as package 0.
  const auto flush = [&] {
    if (core >= 0) cores.emplace(std::max<std::int64_t>(package, 0), core);
    package = core = -1;
  };
  for (const auto line : lines_of(proc_cpuinfo)) {
    const auto kv = key_value(line);
    if (!kv) continue;
    // Each "processor" line closes the previous block; the last block is flushed after the loop.
    if (kv->first == "processor") flush();
    if (kv->first == "physical id") package = parse_i64(kv->second).value_or(-1);
    if (kv->first == "core id") core = parse_i64(kv->second).value_or(-1);
  }
  flush();
  return cores.size();
}

std::vector<DiskInfo> list_disks(const fs::path& root) {
  std::optional<std::string> table;
  // The first readable table wins, tried in this order.
  for (const char* rel : {"proc/self/mounts", "proc/mounts", "etc/mtab"}) {
    if ((table = read_kernel_text(root / rel))) break;
  }
  if (!table) return {};
  std::vector<DiskInfo> out = parse_mount_table(*table);
  for (DiskInfo& d : out) {
    struct statvfs st {};
    // relative_path drops the leading "/" that would otherwise replace root in the join, so a
    // recorded tree is queried at its own copy of the mount point.
    const fs::path where = root / d.mount_point.relative_path();
    // A failed statvfs leaves both sizes at 0 and keeps the entry.
    if (::statvfs(where.c_str(), &st) == 0) {
      // f_frsize is the unit the block counts are in; f_bsize stands in when f_frsize is 0.
      const std::uint64_t unit = st.f_frsize ? st.f_frsize : st.f_bsize;
      d.total_bytes = sat_mul(st.f_blocks, unit);
      d.available_bytes = sat_mul(st.f_bavail, unit);
    }
  }
  return out;
}

std::vector<DiskInfo> parse_mount_table(std::string_view mounts) {
  std::vector<DiskInfo> out;
  std::set<std::string> seen;
  for (const auto line : lines_of(mounts)) {
    const auto f = fields_of(line);
    // The fields are device, mount point and type; shorter lines are skipped.
    if (f.size() < 3) continue;
    const std::string mount_point = unescape_mount_field(f[1]);
    // Empty mount points and ones not starting with "/" (such as "none") are dropped.
    if (mount_point.empty() || mount_point.front() != '/') continue;
    if (is_pseudo_fs(f[2]) || is_system_mount_point(mount_point)) continue;
    // A point mounted twice keeps its first entry.
    if (!seen.insert(mount_point).second) continue;
    DiskInfo d;
    d.name = unescape_mount_field(f[0]);
    d.mount_point = mount_point;
    out.push_back(std::move(d));
  }
  return out;
}

std::uint64_t uptime_secs(const fs::path& root) {
  const auto text = read_kernel_text(root / "proc/uptime");
  if (!text) return 0;
  return parse_uptime(*text);
}

std::uint64_t parse_uptime(std::string_view proc_uptime) {
  // Takes the first number and drops its fraction: "12345.67 54321.00" gives 12345, and anything
  // unparsable gives 0.
  std::string_view first = trim_space(proc_uptime);
  first = first.substr(0, first.find_first_of(" \t"));
  return parse_u64(first.substr(0, first.find('.'))).value_or(0);
}

namespace {

// The value of one os-release assignment: quotes removed, backslash escapes undone.
std::string os_release_value(std::string_view v) {
  v = trim_space(v);
  // Single-quoted values are returned as written. Double-quoted and unquoted ones lose each
  // backslash before the next character, so "Foo \"X\"" gives Foo "X".
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    const char q = v.front();
    v = v.substr(1, v.size() - 2);
    if (q == '\'') return std::string(v);
  }
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A lone backslash at the very end is kept.
    if (v[i] == '\\' && i + 1 < v.size()) ++i;
    out.push_back(v[i]);
  }
  return out;
}

std::optional<std::string> non_empty(std::optional<std::string> s) {
  // An empty string counts as absent.
  if (s && s->empty()) return std::nullopt;
  return s;
}

}  // namespace

OsInfo read_os_info(const fs::path& root) {
  OsInfo info;
  // The os-release file under /usr/lib is read only when the one under /etc is unreadable.
  std::optional<std::string> text = read_kernel_text(root / "etc/os-release");
  if (!text) text = read_kernel_text(root / "usr/lib/os-release");
  if (text) parse_os_release(*text, info);
  // The kernel name and release come from /proc whether or not an os-release file was found.
  info.name = non_empty(read_value(root / "proc/sys/kernel/ostype"));
  info.kernel_release = non_empty(read_value(root / "proc/sys/kernel/osrelease"));
  return info;
}

void parse_os_release(std::string_view os_release, OsInfo& info) {
  for (const auto line : lines_of(os_release)) {
    // Lines without "=" are skipped. A key given twice keeps its last value, and an empty value
    // clears the field.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const auto key = trim_space(line.substr(0, eq));
    if (key == "PRETTY_NAME") info.long_version = non_empty(os_release_value(line.substr(eq + 1)));
    if (key == "VERSION_ID") info.version = non_empty(os_release_value(line.substr(eq + 1)));
  }
}

}  // namespace vornix
