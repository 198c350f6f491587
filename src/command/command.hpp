#pragma once
// The shape of one command: its name, execution class, worker-failure prefix, declared
// arguments and body. The table of every command lives in shell/command_table.cpp.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/json.hpp"
#include "base/platform_profile.hpp"
#include "base/result.hpp"

namespace vornix {

class EventBus;
class Runtime;

// What the native shell offers to commands that touch windows. Headless modes (--serve, call)
// have none, or a stand-in.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Un-minimise, show and focus the main window (each step's failure ignored).
  virtual void show_main_window() = 0;
  // Ends the application (or restarts it) after the current request has been answered.
  virtual void request_exit(int code, bool restart) = 0;
  // A native folder chooser; nullopt when the user cancels or there is none.
  virtual std::optional<std::string> pick_folder(const std::string& title) = 0;

  // Runs `fn` on the interface thread (in place where there is no such thread), and returns
  // once it has run.
  virtual void run_on_interface_thread(const std::function<void()>& fn) { fn(); }
  // The menu-bar panel: shown under the pointer (physical pixels), or hidden when visible.
  virtual void toggle_panel(double pointer_x, double pointer_y) { (void)pointer_x, (void)pointer_y; }
  // The pointer's place on screen in physical pixels, when known.
  virtual std::optional<std::pair<double, double>> pointer_position() { return std::nullopt; }
  // Hides the window with this label, if there is one.
  virtual void hide_window(const std::string& label) { (void)label; }
};

// The application handle handed to every command body.
struct AppHandle {
  AppHandle() = default;
  AppHandle(EventBus* e, Runtime* r, WindowHost* w) : events(e), runtime(r), windows(w) {}

  EventBus* events = nullptr;
  Runtime* runtime = nullptr;
  WindowHost* windows = nullptr;
  // Stands in for "/" where the features read the system's own folders (application folders,
  // desktop entries, Flatpak installations). Always "/" in the product; only browser tests
  // change it (the hidden --system-root option).
  std::filesystem::path system_root = "/";
  // The platform profile whose places and tools the features use: the build's own OS in the
  // product; tests choose the other one with the hidden --platform option.
  Platform platform = build_platform();

  // Broadcasts an event to every listener; failures are ignored.
  void emit(std::string_view event, const Json& payload) const;
};

// Opt*: may be absent or null. Loose*: read the way the shell's plug-in calls always read them:
// absent, null or of another type counts as absent (the accessor answers "" or 0), never an error.
enum class ArgType { String, Bool, U64, Strings, OptString, OptBool, OptU64, OptStrings, LooseString, LooseInt };

struct ArgSpec {
  std::string key;  // camel-case JSON key
  ArgType type;
};

// Arguments decoded by key and type before the body runs; accessors never fail for a declared
// argument of the matching type.
class Args {
 public:
  using Value =
      std::variant<std::monostate, std::string, bool, std::uint64_t, std::vector<std::string>, std::int64_t>;

  const std::string& str(const std::string& key) const;
  bool boolean(const std::string& key) const;
  std::uint64_t u64(const std::string& key) const;
  std::int64_t i64(const std::string& key) const;  // LooseInt: 0 when absent
  const std::vector<std::string>& strings(const std::string& key) const;
  std::optional<std::string> opt_str(const std::string& key) const;
  std::optional<bool> opt_bool(const std::string& key) const;
  std::optional<std::uint64_t> opt_u64(const std::string& key) const;
  std::optional<std::vector<std::string>> opt_strings(const std::string& key) const;

  void set(const std::string& key, Value v) { values_[key] = std::move(v); }

 private:
  const Value& get(const std::string& key) const;
  std::map<std::string, Value> values_;
};

enum class Exec {
  Ui,           // on the interface thread; waited for on the blocking pool (in place without a runtime)
  Async,        // as a task on the runtime
  AsyncWorker,  // as a task whose body runs on the blocking pool
};

using Handler = std::function<Result<Json>(const Args&, const AppHandle&)>;

struct CommandSpec {
  std::string name;
  Exec exec;
  std::string worker_prefix;  // for AsyncWorker: prepended to the failure's description
  std::vector<ArgSpec> args;
  Handler handler;
};

}  // namespace vornix
