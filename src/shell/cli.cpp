/*
 * Runs one command in-process from the command line. Flags are taken out of argv wherever they
 * appear. The remaining words give the command name and optional JSON arguments, and the command
 * is dispatched and awaited through invoke_and_wait. Listing and help are answered from the
 * command table before any runtime is built. Events go to stderr when asked for, and the outcome
 * goes to stdout.
 */
#include "shell/cli.hpp"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "base/json_parse.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"
#include "shell/cli_help.hpp"
#include "shell/command_table.hpp"

namespace vornix {

namespace {

constexpr const char* kCallUsage =
    "usage: vornix call <command> [<json-object>] [--events]\n"
    "       vornix call --list              every command with its arguments\n"
    "       vornix call <command> --help    one command's arguments\n";

}  // namespace

int run_call(int argc, char** argv) {
  bool events = false;
  bool help = false;
  bool list = false;
  Platform platform = build_platform();
  std::vector<std::string> pos;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    // --platform consumes the next word only when that word parses. Otherwise both words stay
    // positional and the call fails with exit 2.
    if (a == "--platform" && i + 1 < argc && parse_platform(argv[i + 1])) {
      // Hidden, for tests: the other platform profile's places and tools.
      platform = *parse_platform(argv[++i]);
    } else if (a == "--events") {
      events = true;
    } else if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--list") {
      list = true;
    } else {
      pos.push_back(a);
    }
  }
  // --list works only on its own; given together with a name, it falls through to the usage error
  // below.
  if (list && pos.empty() && !help) {
    std::fputs(command_list_text().c_str(), stdout);
    return 0;
  }
  if (help && pos.empty()) {
    std::fputs(kCallUsage, stdout);
    return 0;
  }
  // Usage errors exit 2, the same status as an unknown command or bad arguments.
  if (pos.empty() || pos.size() > 2 || list) {
    std::fputs(kCallUsage, stderr);
    return 2;
  }
  const std::string& name = pos[0];
  const CommandSpec* spec = find_command(name);
  if (spec == nullptr) {
    std::fprintf(stderr, "vornix: %s\n", unknown_command_help(name).c_str());
    return 2;
  }
  if (help) {
    std::fputs(command_help_text(*spec).c_str(), stdout);
    return 0;
  }
  Json args = Json::object();
  // The second word is the JSON object; without it the command gets an empty object.
  if (pos.size() == 2) {
    auto parsed = parse_arguments(pos[1]);
    if (!parsed) {
      std::fprintf(stderr, "vornix: the arguments must be one JSON object: %s\n", parsed.error().c_str());
      return 2;
    }
    args = std::move(*parsed);
  }

  EventBus bus;
  // The lock keeps each event line whole if the listener is called from several threads at once.
  std::mutex err_m;
  if (events) {
    bus.listen([&err_m](const std::string& event, const std::string& payload) {
      const std::string line = event_envelope(event, payload) + "\n";
      std::lock_guard<std::mutex> lk(err_m);
      std::fwrite(line.data(), 1, line.size(), stderr);
      std::fflush(stderr);
    });
  }
  Outcome out;
  {
    Runtime rt;
    AppHandle app{&bus, &rt, nullptr};
    app.platform = platform;
    auto r = invoke_and_wait(app, name, args);
    // nullopt means dispatch declined the name, which find_command has already checked above.
    if (!r) {
      std::fprintf(stderr, "vornix: %s\n", unknown_command_text(name).c_str());
      return 2;
    }
    out = std::move(*r);
  }
  const std::string text = json_text(out.value) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  // A failed outcome still prints its value (the error) on stdout, but exits with status 1.
  return out.ok ? 0 : 1;
}

}  // namespace vornix
