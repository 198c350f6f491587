#include "support/test_env.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/json.hpp"
#include "support/build_paths.hpp"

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
    // The desktop's Trash follows XDG_DATA_HOME; tests keep it inside their own HOME.
    unsetenv("XDG_DATA_HOME");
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
  std::vector<std::string> argv{vornix::testing::vornix_bin()};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_process(argv);
}

fs::path fake_bin_dir() { return g_root / "fake-bin"; }

namespace {

void put_first_on_path(const fs::path& bin) {
  const char* p = std::getenv("PATH");
  const std::string path = p ? p : "";
  if (path.rfind(bin.string() + ":", 0) != 0) setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
}

}  // namespace

fs::path install_fake_tool(const std::string& name, const std::string& out, const std::string& err, int status) {
  return install_fake_tool_sequence(name, {FakeReply{out, err, status}});
}

fs::path install_fake_tool_sequence(const std::string& name, const std::vector<FakeReply>& replies) {
  const fs::path bin = fake_bin_dir();
  fs::create_directories(bin);
  const fs::path calls = bin / (name + ".calls");
  const fs::path answers = bin / (name + ".answers");
  fs::remove_all(answers);
  fs::create_directories(answers);
  std::vector<FakeReply> list = replies.empty() ? std::vector<FakeReply>{FakeReply{}} : replies;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    write_text(answers / (n + ".out"), list[i].out);
    write_text(answers / (n + ".err"), list[i].err);
    write_text(answers / (n + ".status"), std::to_string(list[i].status));
  }
  const std::string last = std::to_string(list.size());
  // Calls recorded before this install do not count towards the sequence.
  const std::string offset = std::to_string(fake_tool_calls(name).size());
  // The recorder writes each argument as a JSON string; python3 keeps arbitrary bytes intact.
  // The system's own interpreter, isolated and without site packages: a `python3` found on PATH
  // may be a version manager's shim that costs a second per call.
  // The call's number is the count of lines recorded since the install, this call included.
  std::ostringstream s;
  s << "#!/bin/sh\n"
    << "/usr/bin/python3 -I -S -c 'import json,sys; print(json.dumps([a for a in sys.argv[1:]]))' \"$@\" >> '" << calls.string() << "'\n"
    << "n=$(( $(wc -l < '" << calls.string() << "') - " << offset << " ))\n"
    << "a='" << answers.string() << "'\n"
    << "[ -f \"$a/$n.status\" ] || n=" << last << "\n"
    << "cat \"$a/$n.out\"\n"
    << "cat \"$a/$n.err\" >&2\n"
    << "exit $(cat \"$a/$n.status\")\n";
  write_text(bin / name, s.str());
  fs::permissions(bin / name, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  put_first_on_path(bin);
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
