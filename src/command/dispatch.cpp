/*
 * Finds a command by exact name in a table, decodes its JSON arguments against the declared
 * ArgSpecs into an Args map, runs the handler, and turns its Result or a thrown exception into an
 * Outcome. dispatch_in chooses the thread: with no runtime everything runs in place; Ui commands
 * are waited for from the blocking pool; Async bodies run on a task worker; AsyncWorker bodies are
 * handed from a task to the blocking pool. The responder sits in a shared_ptr so that the copied
 * closures all reach the same one. Args accessors answer defaults for keys that decode_args never
 * stored.
 */
#include "command/dispatch.hpp"

#include <exception>
#include <limits>
#include <memory>

#include "command/events.hpp"
#include "command/runtime.hpp"

namespace vornix {
namespace {

// Renders a value for "invalid type: X" texts: booleans and numbers with their text in backticks,
// strings through json_text, containers only by kind; 3.5 gives "floating point `3.5`".
std::string describe(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case Json::value_t::string: return "string " + json_text(v);
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

// A plain kind and its Opt kind share a wording, so a null for a required string and a number for
// an optional one both end "expected a string".
const char* expected_name(ArgType t) {
  switch (t) {
    case ArgType::String:
    case ArgType::OptString: return "a string";
    case ArgType::Bool:
    case ArgType::OptBool: return "a boolean";
    case ArgType::U64:
    case ArgType::OptU64: return "u64";
    case ArgType::Strings:
    case ArgType::OptStrings: return "a sequence of strings";
    case ArgType::LooseString: return "a string";
    case ArgType::LooseInt: return "an integer";
  }
  // Reached only when `t` holds a value outside the enumerators.
  return "a value";
}

// Decodes one present, non-null value; returns the reason on failure.
std::optional<std::string> decode_one(ArgType t, const Json& v, Args::Value& out) {
  // Built lazily, so only failing paths pay for the text.
  const auto wrong = [&] { return "invalid type: " + describe(v) + ", expected " + expected_name(t); };
  switch (t) {
    case ArgType::String:
    case ArgType::OptString:
      if (!v.is_string()) return wrong();
      out = v.get<std::string>();
      return std::nullopt;
    case ArgType::Bool:
    case ArgType::OptBool:
      if (!v.is_boolean()) return wrong();
      out = v.get<bool>();
      return std::nullopt;
    case ArgType::U64:
    case ArgType::OptU64:
      if (v.is_number_unsigned()) {
        out = v.get<std::uint64_t>();
        return std::nullopt;
      }
      if (v.is_number_integer()) {
        // Values built in-process may hold a non-negative number as signed.
        if (v.get<std::int64_t>() >= 0) {
          out = static_cast<std::uint64_t>(v.get<std::int64_t>());
          return std::nullopt;
        }
        // A negative signed value is refused with its own wording: -1 gives "invalid value:
        // integer `-1`, expected u64", while a signed 5 is stored as 5.
        return "invalid value: integer `" + v.dump() + "`, expected u64";
      }
      return wrong();
    case ArgType::Strings:
    case ArgType::OptStrings: {
      if (!v.is_array()) return wrong();
      std::vector<std::string> items;
      items.reserve(v.size());
      for (const auto& e : v) {
        // One wrong element fails the whole list and only that element is named: ["a",1] gives
        // "invalid type: integer `1`, expected a string".
        if (!e.is_string()) return "invalid type: " + describe(e) + ", expected a string";
        items.push_back(e.get<std::string>());
      }
      out = std::move(items);
      return std::nullopt;
    }
    // Loose kinds never fail: a value of another type leaves `out` as monostate, which decode_args
    // does not store, so the accessor answers "" or 0.
    case ArgType::LooseString:
      if (v.is_string()) out = v.get<std::string>();
      return std::nullopt;
    case ArgType::LooseInt:
      if (v.is_number_integer()) out = v.get<std::int64_t>();
      return std::nullopt;
  }
  // Every enumerator returns above, so only an out-of-range ArgType arrives here.
  return wrong();
}

// Rethrows to read what(); anything not derived from std::exception gets the fixed text.
std::string exception_text(std::exception_ptr p) {
  try {
    std::rethrow_exception(p);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

Outcome failure(std::string text) { return Outcome{false, Json(std::move(text))}; }

// On success the value is moved out; an error string becomes the JSON string of a failed Outcome.
Outcome to_outcome(Result<Json>&& r) {
  if (r) return Outcome{true, std::move(r.value())};
  return failure(r.error());
}

// Decodes the arguments and runs the body; what the body throws becomes a failure whose text
// follows `thrown_prefix`.
Outcome run_body(const CommandSpec& spec, const Json& args, const AppHandle& app, const std::string& thrown_prefix) {
  // A decoding failure is answered without calling the handler, and returned errors are passed on
  // bare; `thrown_prefix` applies only to exceptions.
  auto decoded = decode_args(spec, args);
  if (!decoded) return failure(decoded.error());
  try {
    return to_outcome(spec.handler(*decoded, app));
  } catch (...) {
    return failure(thrown_prefix + exception_text(std::current_exception()));
  }
}

}  // namespace

// The kinds decode_args skips when the key is absent or null.
bool optional_arg_type(ArgType t) {
  return t == ArgType::OptString || t == ArgType::OptBool || t == ArgType::OptU64 || t == ArgType::OptStrings ||
         t == ArgType::LooseString || t == ArgType::LooseInt;
}

Outcome run_in_place(const CommandSpec& spec, const Json& args, const AppHandle& app) {
  // Without a window host an interface command runs on the calling thread. The worker prefix is
  // applied here whatever the class, so thrown failures of in-place Async commands carry it too.
  if (spec.exec == Exec::Ui && app.windows != nullptr) {
    // Interface commands run on the interface thread; this thread waits for the answer there.
    Outcome out;
    // `out` is written by the lambda before run_on_interface_thread returns, so reading it
    // afterwards sees the answer.
    app.windows->run_on_interface_thread([&] { out = run_body(spec, args, app, spec.worker_prefix); });
    return out;
  }
  return run_body(spec, args, app, spec.worker_prefix);
}

// A handle without a bus makes this a no-op.
void AppHandle::emit(std::string_view event, const Json& payload) const {
  if (events) events->emit(event, payload);
}

// A missing key maps to a shared static monostate, so every accessor finds the wrong alternative
// and answers its default instead of throwing.
const Args::Value& Args::get(const std::string& key) const {
  static const Value none;
  auto it = values_.find(key);
  return it == values_.end() ? none : it->second;
}
// An absent key yields a reference to a static empty string, valid for the program's lifetime.
const std::string& Args::str(const std::string& key) const {
  static const std::string empty;
  const auto* v = std::get_if<std::string>(&get(key));
  return v ? *v : empty;
}
bool Args::boolean(const std::string& key) const {
  const auto* v = std::get_if<bool>(&get(key));
  return v ? *v : false;
}
std::uint64_t Args::u64(const std::string& key) const {
  const auto* v = std::get_if<std::uint64_t>(&get(key));
  return v ? *v : 0;
}
// Only LooseInt stores an int64_t, so this answers 0 for any other key, including a U64 one.
std::int64_t Args::i64(const std::string& key) const {
  const auto* v = std::get_if<std::int64_t>(&get(key));
  return v ? *v : 0;
}
const std::vector<std::string>& Args::strings(const std::string& key) const {
  static const std::vector<std::string> empty;
  const auto* v = std::get_if<std::vector<std::string>>(&get(key));
  return v ? *v : empty;
}
// The optional accessors copy the value out; an absent key and a different alternative both give
// nullopt.
std::optional<std::string> Args::opt_str(const std::string& key) const {
  const auto* v = std::get_if<std::string>(&get(key));
  return v ? std::optional<std::string>(*v) : std::nullopt;
}
std::optional<bool> Args::opt_bool(const std::string& key) const {
  const auto* v = std::get_if<bool>(&get(key));
  return v ? std::optional<bool>(*v) : std::nullopt;
}
std::optional<std::uint64_t> Args::opt_u64(const std::string& key) const {
  const auto* v = std::get_if<std::uint64_t>(&get(key));
  return v ? std::optional<std::uint64_t>(*v) : std::nullopt;
}
std::optional<std::vector<std::string>> Args::opt_strings(const std::string& key) const {
  const auto* v = std::get_if<std::vector<std::string>>(&get(key));
  return v ? std::optional<std::vector<std::string>>(*v) : std::nullopt;
}

// A linear scan; the first entry with the name wins.
const CommandSpec* find_command_in(const std::vector<CommandSpec>& table, std::string_view name) {
  for (const auto& c : table)
    if (c.name == name) return &c;
  return nullptr;
}

std::string unknown_command_text(std::string_view name) { return "command " + std::string(name) + " not found"; }

// Undeclared keys in `args` are ignored and declared ones are checked in order, the first failure
// returned. A null `args` counts as an empty object, so only optional declarations pass. For a
// command "open" with a required String "path", {} fails with "invalid args `path` for command
// `open`: command open missing required key path", and {"path":null} with "...: invalid type:
// null, expected a string".
Result<Args> decode_args(const CommandSpec& spec, const Json& args) {
  Args out;
  const bool is_obj = args.is_object();
  if (!is_obj && !args.is_null())
    return Err{"invalid args for command `" + spec.name + "`: expected an object of arguments, got " + describe(args)};
  for (const auto& a : spec.args) {
    const auto prefix = "invalid args `" + a.key + "` for command `" + spec.name + "`: ";
    const Json* v = nullptr;
    if (is_obj) {
      auto it = args.find(a.key);
      if (it != args.end()) v = &*it;
    }
    if (v == nullptr || v->is_null()) {
      if (optional_arg_type(a.type)) continue;
      if (v == nullptr) return Err{prefix + "command " + spec.name + " missing required key " + a.key};
      return Err{prefix + "invalid type: null, expected " + expected_name(a.type)};
    }
    Args::Value val;
    if (auto why = decode_one(a.type, *v, val)) return Err{prefix + *why};
    // Loose values of another type decode to monostate and are left unset.
    if (!std::holds_alternative<std::monostate>(val)) out.set(a.key, std::move(val));
  }
  return out;
}

bool dispatch_in(const std::vector<CommandSpec>& table, const AppHandle& app, std::string_view name,
                 const Json& args, Responder respond) {
  // An unknown name returns false before `respond` is touched, so the caller can decline the
  // request.
  const CommandSpec* spec = find_command_in(table, name);
  if (spec == nullptr) return false;

  if (app.runtime == nullptr) {
    // No runtime (a bare handle in tests, no window shell) runs everything in place, with the same
    // outcomes.
    respond(run_in_place(*spec, args, app));
    return true;
  }

  // The responder is moved into a shared_ptr because the std::function closures must be copyable
  // and two nested levels need it. The handle and arguments are copied since the caller's
  // references may not outlive queued work; `spec` points into `table`, which must outlive it.
  auto shared_respond = std::make_shared<Responder>(std::move(respond));
  AppHandle handle = app;
  Json args_copy = args;
  if (spec->exec == Exec::Ui) {
    // Waiting for the interface thread happens on the blocking pool, never on the caller's thread
    // (the bridge's serving loop).
    app.runtime->spawn_blocking([spec, handle, args_copy = std::move(args_copy), shared_respond] {
      (*shared_respond)(run_in_place(*spec, args_copy, handle));
    });
    return true;
  }
  // Mutable so that `args_copy` can be moved on into the inner blocking closure.
  app.runtime->spawn([spec, handle, args_copy = std::move(args_copy), shared_respond]() mutable {
    // A task's own failure is answered with the bare text.
    if (spec->exec == Exec::Async) return (*shared_respond)(run_body(*spec, args_copy, handle, ""));
    // The task hands its body to the blocking pool; the task worker is free meanwhile.
    handle.runtime->spawn_blocking([spec, handle, args_copy = std::move(args_copy), shared_respond]() {
      (*shared_respond)(run_body(*spec, args_copy, handle, spec->worker_prefix));
    });
  });
  return true;
}

}  // namespace vornix
