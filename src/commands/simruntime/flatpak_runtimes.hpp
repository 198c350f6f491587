#pragma once
// The Linux profile's runtimes: installed Flatpak runtimes that no installed app needs, read from
// the installations' own folders, and removed with `flatpak uninstall` (gone for good, like
// simulator runtimes; they can be installed again). The system installation asks for its own
// authorisation (flatpak's system helper through polkit).
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "commands/simruntime/sim_runtimes.hpp"
#include "platform/process.hpp"

namespace vornix {

struct FlatpakInstallation {
  std::string name;  // "user" or "system", also flatpak's option without its dashes
  std::filesystem::path dir;
};

// ~/.local/share/flatpak, then <system_root>/var/lib/flatpak.
std::vector<FlatpakInstallation> flatpak_installations(const std::filesystem::path& home,
                                                       const std::filesystem::path& system_root);

// One installed runtime branch, as read from an installation.
struct InstalledRuntime {
  std::string ref;           // runtime/<id>/<arch>/<branch>
  std::string installation;  // "user" or "system"
  std::filesystem::path deploy;  // its active deployment
};

// Runtimes that no installed app of any installation uses, as its runtime or SDK, or through an
// extension of it or of a used runtime: the ref its [ExtensionOf] names, or, when it names none,
// an id at or below a declared extension point or a used id, any branch. In doubt a runtime
// counts as used: an unreadable app's metadata keeps every runtime.
std::vector<InstalledRuntime> unused_flatpak_runtimes(const std::vector<FlatpakInstallation>& installations);

// One row per ref: "{id} {branch} ({arch})", the sizes of its deployments summed, the
// installations it is in as state ("user", "system" or "user, system"), no last use.
std::vector<SimRuntime> list_flatpak_runtimes(const std::vector<FlatpakInstallation>& installations);

// How a failed `flatpak uninstall` reads to the user: "Action annulée." when the authorisation
// was dismissed or refused, else the tool's trimmed standard error.
std::string flatpak_uninstall_error(const std::string& ref, const ProcessOutcome& run);

// Checks every ref (strict shape, and still an unused runtime), then uninstalls each from every
// installation it is unused in, in request order; the refs removed, or the first failure.
Result<std::vector<std::string>> delete_flatpak_runtimes(const std::vector<std::string>& refs,
                                                         const std::vector<FlatpakInstallation>& installations);

}  // namespace vornix
