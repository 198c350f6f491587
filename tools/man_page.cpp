// Build-time tool: writes the manual page from its template, with the version and the command
// list taken from the program's own command table.
// Usage: man_page <template> <output>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "base/config.hpp"
#include "shell/cli_help.hpp"
#include "shell/command_table.hpp"

namespace {

// roff treats a leading "." or "'" as a request and "\" as an escape; command names and keys
// hold neither, but the escape keeps a future name from breaking the page.
std::string roff(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  return out;
}

std::string command_section() {
  std::string out;
  for (const auto& c : vornix::command_table()) {
    out += ".TP\n.B " + roff(c.name) + "\n";
    if (c.args.empty()) {
      out += "No arguments.\n";
      continue;
    }
    bool first = true;
    for (const auto& a : c.args) {
      out += (first ? "" : ",\n") + std::string(".BR \"") + roff(vornix::arg_key_text(a)) + "\" \": " +
             vornix::arg_type_text(a.type) + "\"";
      first = false;
    }
    out += "\n";
  }
  return out;
}

void replace_all(std::string& s, const std::string& what, const std::string& with) {
  for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: man_page <template> <output>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "man_page: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  replace_all(page, "@VERSION@", vornix::kVersion);
  std::string commands = command_section();
  if (!commands.empty() && commands.back() == '\n') commands.pop_back();
  replace_all(page, "@COMMANDS@", commands);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << page;
  return out ? 0 : 1;
}
