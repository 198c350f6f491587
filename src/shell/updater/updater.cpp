/*
 * Runs the update check and the install from an UpdateSource. fetch_offer downloads and parses the
 * manifest under a one-minute limit, and returns a package only when the offered version is newer
 * than the running one. check_for_update reports that offer. download_and_install fetches the
 * offer again, parses the key and signature, downloads the package with batched progress, verifies
 * it and hands it to install_executable. The caller's callback receives Started, then Progress
 * batches, then Finished on success.
 */
#include "shell/updater/updater.hpp"

#include "base/config.hpp"
#include "base/try.hpp"
#include "platform/install_executable.hpp"
#include "platform/own_executable.hpp"
#include "shell/updater/https_fetch.hpp"
#include "shell/updater/manifest.hpp"
#include "shell/updater/minisign.hpp"
#include "shell/updater/semver.hpp"

namespace vornix {
namespace {

// Progress is reported in pieces of at least this size, so a fast download does not flood the page.
constexpr std::uint64_t kProgressStep = 256 * 1024;

// package is a copy of the manifest's entry for this platform.
struct Offer {
  UpdateManifest manifest;
  UpdatePackage package;
};

// The manifest's package for this platform when it is newer than the running version; nullopt
// when it is not.
Result<std::optional<Offer>> fetch_offer(const UpdateSource& source) {
  if (source.endpoint.empty()) return Err{"No update source is configured."};
  FetchLimits limits;
  limits.max_bytes = source.max_manifest_bytes;
  limits.stall_timeout = source.stall_timeout;
  limits.total_timeout = std::chrono::seconds(60);
  auto text = TRY(https_get(source.endpoint, source.trust_store, limits, "the update manifest"));
  auto manifest = TRY(parse_update_manifest(text));
  const auto offered = parse_semver(manifest.version);
  const auto running = parse_semver(source.current_version);
  if (!offered) return Err{"The update manifest's version is not a version: " + manifest.version};
  if (!running) return Err{"The running version is not a version: " + source.current_version};
  // An equal or older offer gives an empty optional, not an error: an offer of 1.2.0 while 1.2.0
  // is running means the program is up to date.
  if (compare_semver(*offered, *running) <= 0) return std::optional<Offer>();
  // A missing platform entry is an error only when a newer version exists.
  auto entry = manifest.platforms.find(source.platform);
  if (entry == manifest.platforms.end())
    return Err{"The update " + manifest.version + " has no package for " + source.platform + "."};
  // Checking the URL here makes check_for_update also refuse a non-https package, before anything
  // is downloaded.
  if (!is_https_url(entry->second.url))
    return Err{"Refused: the update package must be fetched over https: " + entry->second.url};
  UpdatePackage package = entry->second;
  return std::optional<Offer>(Offer{std::move(manifest), std::move(package)});
}

}  // namespace

UpdateSource built_in_update_source() {
  const AppConfig& config = built_in_config();
  UpdateSource s;
  // Only the first configured endpoint is used; with none, the endpoint is empty and fetch_offer
  // refuses it.
  s.endpoint = config.updater.endpoints.empty() ? std::string() : config.updater.endpoints.front();
  s.public_key = config.updater.public_key;
  s.executable = own_executable();
  s.current_version = config.version;
  s.platform = update_platform_key();
  return s;
}

Result<std::optional<AvailableUpdate>> check_for_update(const UpdateSource& source) {
  auto offer = TRY(fetch_offer(source));
  // Being up to date is a success that carries nullopt.
  if (!offer) return std::optional<AvailableUpdate>();
  const UpdateManifest& m = offer->manifest;
  return std::optional<AvailableUpdate>(AvailableUpdate{m.version, source.current_version, m.notes, m.pub_date});
}

Status download_and_install(const UpdateSource& source, const std::string& version, const UpdateProgress& progress) {
  // The key is checked first: without a usable key nothing is downloaded.
  auto key = TRY(parse_minisign_key(source.public_key));
  // The manifest is fetched again instead of reusing an earlier check's result.
  auto offer = TRY(fetch_offer(source));
  if (!offer) return Err{"Vornix is already up to date."};
  const Offer& o = *offer;
  // An empty version accepts whatever newer version the manifest now offers.
  if (!version.empty() && o.manifest.version != version)
    return Err{"The update changed since it was found (now " + o.manifest.version + "); check again."};
  if (o.package.signature.empty()) return Err{"Refused: the update package is not signed."};
  auto signature = TRY(parse_minisign_signature(o.package.signature));

  // Bytes received since the last Progress message; flush sends them and resets the count.
  std::uint64_t pending = 0;
  const auto report = [&](const Json& m) {
    if (progress) progress(m);
  };
  const auto flush = [&] {
    if (pending == 0) return;
    report(Json{{"event", "Progress"}, {"data", {{"chunkLength", pending}}}});
    pending = 0;
  };
  FetchHooks hooks;
  hooks.on_start = [&](std::optional<std::uint64_t> length) {
    report(Json{{"event", "Started"}, {"data", {{"contentLength", json_or_null(length)}}}});
  };
  hooks.on_chunk = [&](std::size_t n) {
    pending += n;
    // With the 256 KiB step, three 100 KiB pieces are reported as a single Progress of 300 KiB
    // after the third piece arrives.
    if (pending >= kProgressStep) flush();
  };
  FetchLimits limits;
  limits.max_bytes = source.max_package_bytes;
  limits.stall_timeout = source.stall_timeout;
  auto package = https_get(o.package.url, source.trust_store, limits, "the update package", hooks);
  // Flushing before the result is checked sends the remaining count even when the download failed.
  flush();
  if (!package) return Err{package.error()};
  // The package is verified in memory, so nothing is written when verification fails.
  if (auto ok = verify_minisign(key, signature, *package); !ok) return Err{"Refused: " + ok.error()};
  // An install error is returned as it is, and Finished is sent only after success.
  if (auto ok = install_executable(source.executable, *package); !ok) return ok;
  report(Json{{"event", "Finished"}});
  return ok_status();
}

}  // namespace vornix
