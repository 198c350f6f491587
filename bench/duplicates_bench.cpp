// Duplicate finder benchmark: one generated corpus (unique files, groups of 2–5 copies,
// equal-length decoys, hard links, symbolic links, noise folders), our scan against rdfind,
// jdupes, fdupes and rmlint (same group sets? how fast?), and our hashing against b3sum. Our
// scan keeps at most 500 groups, so the corpus holds fewer.
//   duplicates_bench [--quick] [--runs N] [--dir PATH]
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "bench_util.hpp"
#include "commands/duplicates/build_groups.hpp"
#include "commands/duplicates/collect_candidates.hpp"

namespace fs = std::filesystem;
using Groups = std::set<std::vector<std::string>>;

namespace {

// dirs is the number of extra folders. unique is the number of unique files, sized from 512 bytes
// to unique_max. groups is the number of groups of copies, sized from 4096 bytes to group_max.
// links and symlinks are the numbers of hard and symbolic links to random files.
struct Shape {
  int dirs, unique, groups, links, symlinks;
  std::uint64_t unique_max, group_max;
};

void generate(const fs::path& root, const Shape& s) {
  // The seed is fixed, so the same Shape always gives the same layout.
  bench::Rng rng(42);
  std::vector<fs::path> dirs{root};
  for (int i = 0; i < s.dirs; ++i) {
    // Each new folder goes under a randomly chosen earlier one, and one in five is hidden.
    const fs::path parent = dirs[rng.below(dirs.size())];
    dirs.push_back(parent / ((rng.below(5) == 0 ? "." : "") + std::string("d") + std::to_string(i)));
  }
  // Noise folders hold copies too; the other tools see them, we never do.
  static const char* kNoise[] = {"node_modules", ".git", "Caches", "target", ".cache", "__pycache__"};
  std::vector<fs::path> noise;
  for (int i = 0; i < s.dirs / 10; ++i)
    noise.push_back(dirs[rng.below(dirs.size())] / kNoise[i % 6] / ("n" + std::to_string(i)));
  for (const auto& d : dirs) fs::create_directories(d);
  for (const auto& d : noise) fs::create_directories(d);

  std::vector<fs::path> files;
  std::vector<unsigned char> buf;
  auto place = [&](const std::string& name, bool in_noise) {
    // Picks a random folder from either the noise set or the normal set and adds the name.
    const auto& set = in_noise ? noise : dirs;
    return set[rng.below(set.size())] / name;
  };
  for (int i = 0; i < s.unique; ++i) {
    buf.resize(rng.size_between(512, s.unique_max));
    bench::fill(buf, 1000000u + i);
    // One name in seven is hidden, and every 50th file (i % 50 == 0) goes into noise.
    files.push_back(place((i % 7 == 0 ? ".u" : "u") + std::to_string(i), i % 50 == 0));
    bench::write_file(files.back(), buf);
  }
  for (int g = 0; g < s.groups; ++g) {
    buf.resize(rng.size_between(4096, s.group_max));
    bench::fill(buf, 5000000u + g);
    // Each group has 2 to 5 copies, and one copy in ten lands in noise. A group left with fewer
    // than two copies outside noise drops out after normalise.
    const int copies = 2 + static_cast<int>(rng.below(4));
    for (int c = 0; c < copies; ++c) {
      files.push_back(place("g" + std::to_string(g) + "c" + std::to_string(c), rng.below(10) == 0));
      bench::write_file(files.back(), buf);
    }
    // g % 3 == 0 with an even g means g is a multiple of 6, which flips the last byte. The other
    // multiples of 3 (3, 9, 15 …) get fresh content of the same length.
    if (g % 3 == 0) {  // a decoy of the same length: the last byte differs, or all of it
      if (g % 2 == 0) {
        buf.back() ^= 0x5a;
      } else {
        bench::fill(buf, 9000000u + g);
      }
      bench::write_file(place("decoy" + std::to_string(g), false), buf);
    }
  }
  for (int i = 0; i < s.links; ++i) {
    const fs::path& target = files[rng.below(files.size())];
    std::error_code ec;
    // Link targets may be files in noise, and errors are ignored.
    fs::create_hard_link(target, place("h" + std::to_string(i), false), ec);
  }
  for (int i = 0; i < s.symlinks; ++i) {
    std::error_code ec;
    fs::create_symlink(files[rng.below(files.size())], place("s" + std::to_string(i), false), ec);
  }
  // The marker is written last, so main regenerates a corpus that was only partly written.
  std::ofstream(root / ".complete") << "ok\n";
}

// Every component except the last is passed to vornix::is_noise_dir. In "/r/d3/.git/n12/g5c0", the
// folders are checked but "g5c0" is not.
bool in_noise_dir(const std::string& path) {
  const fs::path p(path);
  for (auto it = p.begin(); it != p.end(); ++it) {
    if (std::next(it) == p.end()) break;  // the file's own name does not count
    if (vornix::is_noise_dir(it->native())) return true;
  }
  return false;
}

// Sorting each group lets the set compare groups regardless of the order each tool lists paths in.
// Groups with fewer than two paths left after removing noise are dropped.
Groups normalise(const std::vector<std::vector<std::string>>& raw) {
  Groups out;
  for (auto g : raw) {
    std::erase_if(g, in_noise_dir);
    if (g.size() < 2) continue;
    std::sort(g.begin(), g.end());
    out.insert(g);
  }
  return out;
}

// Blocks of paths separated by blank lines (jdupes, fdupes).
Groups parse_blocks(const std::string& file) {
  std::ifstream in(file);
  // The first group starts empty. A blank line opens a new group only if the current one has
  // paths, so repeated blank lines do not create extra groups. Any empty trailing group is dropped
  // by normalise.
  std::vector<std::vector<std::string>> raw(1);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      if (!raw.back().empty()) raw.emplace_back();
    } else {
      raw.back().push_back(line);
    }
  }
  return normalise(raw);
}

// rdfind's results file: "duptype id depth size device inode priority name".
Groups parse_rdfind(const std::string& file) {
  std::ifstream in(file);
  std::map<long, std::vector<std::string>> by_id;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ss(line);
    std::string type;
    long id;
    std::string depth, size, dev, ino, prio;
    // Reads seven fields, and the rest of the line is the name, which may contain spaces.
    ss >> type >> id >> depth >> size >> dev >> ino >> prio;
    std::string name;
    std::getline(ss, name);
    if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    // Groups by the absolute value of the id, so rows with 7 and -7 fall into the same group.
    by_id[std::labs(id)].push_back(name);
  }
  std::vector<std::vector<std::string>> raw;
  for (auto& [id, g] : by_id) raw.push_back(g);
  return normalise(raw);
}

Groups ours(const fs::path& root) {
  // Runs our own scan in this process and reads each group's paths, normalised like the other
  // tools' results.
  auto scan = vornix::build_groups(vornix::collect_candidates({root}, 1, {}, nullptr, vornix::build_platform()), nullptr);
  std::vector<std::vector<std::string>> raw;
  for (const auto& g : scan.groups) {
    raw.emplace_back();
    for (const auto& f : g.files) raw.back().push_back(f.path);
  }
  return normalise(raw);
}

// Gives the folder of the running executable, taken from /proc/self/exe.
std::string self_dir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int runs = 5;
  fs::path root;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") quick = true;
    if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
    if (a == "--dir" && i + 1 < argc) root = argv[++i];
  }
  if (root.empty()) root = quick ? "/tmp/vornix-bench/dups-quick" : "/tmp/vornix-bench/dups";
  // The quick shape is 60 folders, 2000 unique files, 100 groups, 40 hard links, 20 symbolic
  // links, a 64 KiB unique maximum and a 256 KiB group maximum.
  const Shape shape = quick ? Shape{60, 2000, 100, 40, 20, 65536, 262144} : Shape{600, 20000, 380, 100, 100, 65536, 1048576};
  if (!fs::exists(root / ".complete")) {
    std::cout << "generating corpus in " << root << " ...\n" << std::flush;
    fs::remove_all(root);
    generate(root, shape);
  }
  // Tools' outputs go to a sibling folder, so they never become part of the corpus.
  const fs::path work = root.parent_path() / "dup-bench-work";
  fs::create_directories(work);
  const std::string r = root.string();
  const std::string vornix = self_dir() + "/vornix";

  // --- the same groups? ---
  const Groups mine = ours(root);
  std::size_t files = 0;
  for (const auto& g : mine) files += g.size();
  std::cout << "corpus " << r << ": our scan finds " << mine.size() << " groups, " << files << " files\n";
  struct Peer {
    std::string name;
    std::vector<std::string> argv;
    std::string out;
    Groups (*parse)(const std::string&);
  };
  const std::string rd_out = (work / "rdfind.txt").string();
  // Every tool's stdout goes to its out file. rdfind has no parse function because its results go
  // to rd_out. rmlint has none because its fdupes-format list goes to rmlint.txt.
  std::vector<Peer> peers = {
      {"jdupes", {"jdupes", "-r", "-H", "-q", "-X", "size+=:1", r}, (work / "jdupes.txt").string(), parse_blocks},
      {"fdupes", {"fdupes", "-r", "-H", "-q", "-G", "1", r}, (work / "fdupes.txt").string(), parse_blocks},
      {"rdfind",
       {"rdfind", "-minsize", "1", "-followsymlinks", "false", "-removeidentinode", "false", "-dryrun", "true",
        "-outputname", rd_out, r},
       "/dev/null", nullptr},
      {"rmlint", {"rmlint", "--hidden", "-F", "-T", "df", "-o", "fdupes:" + (work / "rmlint.txt").string(), r},
       (work / "rmlint.out").string(), nullptr},
  };
  for (auto& p : peers) {
    bench::run(p.argv, p.out, work.string());
    // Peers with no parse function are chosen by name.
    const Groups theirs = p.parse                ? p.parse(p.out)
                          : p.name == "rdfind" ? parse_rdfind(rd_out)
                                               : parse_blocks((work / "rmlint.txt").string());
    std::size_t only_ours = 0, only_theirs = 0;
    // Groups must match exactly, so a group that differs by one path counts on both sides.
    for (const auto& g : mine) only_ours += !theirs.count(g);
    for (const auto& g : theirs) only_theirs += !mine.count(g);
    std::cout << "  " << p.name << ": " << theirs.size() << " groups after removing noise folders; "
              << (only_ours == 0 && only_theirs == 0 ? "SAME group set" : "DIFFERENT") << " (only ours "
              << only_ours << ", only theirs " << only_theirs << ")\n";
  }

  // --- wall time, interleaved so that load drifts hit every tool alike ---
  const std::string args = "{\"root\":\"" + r + "\",\"minBytes\":1}";
  std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
      {"vornix", {vornix, "call", "scan_duplicates", args}},
      {"jdupes", peers[0].argv},
      {"fdupes", peers[1].argv},
      {"rdfind", peers[2].argv},
      {"rmlint", {"rmlint", "--hidden", "-F", "-T", "df", "-o", "fdupes:/dev/null", r}},
  };
  std::map<std::string, std::vector<double>> times, cpu;
  for (int i = 0; i < runs + 1; ++i)
    for (const auto& [name, argv] : tools) {
      const bench::Run run = bench::run(argv, "/dev/null", work.string());
      // Each round runs every tool in the same order, and the first round's times are thrown away.
      if (i > 0) times[name].push_back(run.seconds), cpu[name].push_back(run.cpu_seconds);  // round 0 warms
    }
  const double base = bench::median(times["vornix"]), base_cpu = bench::median(cpu["vornix"]);
  std::cout << "median over " << runs << " runs (warm cache): wall time, CPU time (user + system)\n";
  for (const auto& [name, argv] : tools) {
    const double m = bench::median(times[name]), c = bench::median(cpu[name]);
    // Each ratio is vornix time over the tool's time, so a value below 1 means vornix was faster.
    std::printf("  %-7s wall %8.3f s  cpu %8.3f s   vornix/%-7s wall %.3f  cpu %.3f\n", name.c_str(), m, c,
                name.c_str(), base / m, base_cpu / c);
  }

  // --- hashing throughput on the files we hash, against b3sum on the same files ---
  auto candidates = vornix::collect_candidates({root}, 1, {}, nullptr, vornix::build_platform());
  std::map<std::uint64_t, int> per_len;
  for (const auto& c : candidates) ++per_len[c.length];
  std::ofstream list(work / "hashed.list", std::ios::binary);
  std::uint64_t bytes = 0, count = 0;
  for (const auto& c : candidates)
    if (per_len[c.length] > 1) {
      list << c.path << '\0';
      bytes += c.length;
      ++count;
    }
  list.close();
  std::vector<double> ours_t, b3_t, ours_c, b3_c;
  for (int i = 0; i < runs + 1; ++i) {
    // Each run gets a fresh copy, because build_groups takes its input by move.
    auto copy = candidates;
    const double c0 = bench::self_cpu();
    const auto t0 = std::chrono::steady_clock::now();
    (void)vornix::build_groups(std::move(copy), nullptr);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double c = bench::self_cpu() - c0;
    const bench::Run b3 = bench::run({"xargs", "-0", "-a", (work / "hashed.list").string(), "b3sum", "--no-names"});
    if (i > 0) ours_t.push_back(t), b3_t.push_back(b3.seconds), ours_c.push_back(c), b3_c.push_back(b3.cpu_seconds);
  }
  // MB here means 10^6 bytes. A b3sum/ours ratio above 1 means our hashing was faster.
  const double mb = static_cast<double>(bytes) / 1e6;
  std::printf("hashing %llu files, %.1f MB: wall ours %.0f MB/s, b3sum %.0f MB/s, ratio %.2f; "
              "per CPU second ours %.0f MB, b3sum %.0f MB, ratio %.2f\n",
              static_cast<unsigned long long>(count), mb, mb / bench::median(ours_t), mb / bench::median(b3_t),
              bench::median(b3_t) / bench::median(ours_t), mb / bench::median(ours_c), mb / bench::median(b3_c),
              bench::median(b3_c) / bench::median(ours_c));
  // Exits 0 whether or not the group sets matched.
  return 0;
}
