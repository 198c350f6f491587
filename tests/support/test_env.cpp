#include "support/test_env.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lib/json.hpp"

namespace vornix::testing {
namespace {

fs::path g_root;
fs::path g_home;

void remove_tree(const fs::path& p) {
  // Make every folder writable and searchable again so that permission tests clean up.
  std::error_code ec;
  if (fs::exists(p, ec)) {
    for (auto it = fs::recursive_directory_iterator(p, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_directory(ec) && !it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    // Folders that were unreadable are walkable now; remove everything.
    for (int i = 0; i < 3; ++i) {
      for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec))
          fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
      ec.clear();
      fs::remove_all(p, ec);
      if (!ec) break;
    }
  }
}

class HomeListener : public ::testing::EmptyTestEventListener {
  std::string saved_path_;

  void OnTestStart(const ::testing::TestInfo&) override {
    char tmpl[] = "/tmp/vornix-test-XXXXXX";
    g_root = mkdtemp(tmpl);
    g_home = g_root / "home";
    fs::create_directories(g_home);
    setenv("HOME", g_home.c_str(), 1);
    const char* p = std::getenv("PATH");
    saved_path_ = p ? p : "";
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    setenv("PATH", saved_path_.c_str(), 1);
    remove_tree(g_root);
  }
};

}  // namespace

const fs::path& test_home() { return g_home; }

fs::path scratch_dir(const std::string& name) {
  fs::path p = g_root / "scratch" / name;
  fs::create_directories(p);
  return p;
}

void write_text(const fs::path& p, const std::string& content) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

ProcessOutcome run_vornix(const std::vector<std::string>& args) {
  std::vector<std::string> argv{VORNIX_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_process(argv);
}

fs::path fake_bin_dir() { return g_root / "fake-bin"; }

fs::path install_fake_tool(const std::string& name, const std::string& out, const std::string& err, int status) {
  const fs::path bin = fake_bin_dir();
  fs::create_directories(bin);
  const fs::path calls = bin / (name + ".calls");
  write_text(bin / (name + ".out"), out);
  write_text(bin / (name + ".err"), err);
  // The recorder writes each argument as a JSON string; python3 keeps arbitrary bytes intact.
  std::ostringstream s;
  s << "#!/bin/sh\n"
    << "python3 -c 'import json,sys; print(json.dumps([a for a in sys.argv[1:]]))' \"$@\" >> '" << calls.string() << "'\n"
    << "cat '" << (bin / (name + ".out")).string() << "'\n"
    << "cat '" << (bin / (name + ".err")).string() << "' >&2\n"
    << "exit " << status << "\n";
  write_text(bin / name, s.str());
  fs::permissions(bin / name, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  const char* p = std::getenv("PATH");
  const std::string path = p ? p : "";
  if (path.rfind(bin.string() + ":", 0) != 0) setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  return calls;
}

std::vector<std::vector<std::string>> fake_tool_calls(const std::string& name) {
  std::vector<std::vector<std::string>> calls;
  std::ifstream in(fake_bin_dir() / (name + ".calls"));
  std::string line;
  while (std::getline(in, line)) {
    auto j = Json::parse(line, nullptr, false);
    if (j.is_array()) calls.push_back(j.get<std::vector<std::string>>());
  }
  return calls;
}

}  // namespace vornix::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new vornix::testing::HomeListener);
  return RUN_ALL_TESTS();
}
