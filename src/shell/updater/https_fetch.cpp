/*
 * Performs one libcurl GET into a string and refuses non-https URLs before any network work.
 * https_get sets up the easy handle and points the write callback at a Transfer record on its own
 * stack. on_data calls begin for the first body piece; begin reads the status and the announced
 * length once, may reject the transfer, and fires on_start. on_data then appends each piece under
 * the byte cap and fires on_chunk. After the transfer, the flags the callback set are checked
 * before libcurl's code, so a size or status refusal gets its own message instead of a generic
 * write error.
 */
#include "shell/updater/https_fetch.hpp"

#include <curl/curl.h>

#include <memory>

#include "base/text_case.hpp"

namespace vornix {
namespace {

// The function-local static runs the global init only on the first call; a failed init is
// remembered, so every later call fails too.
bool curl_ready() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// State shared between https_get and the write callback for one transfer. limits and hooks point
// at the caller's objects and must outlive curl_easy_perform. started makes begin's checks run
// only once, and too_large and bad_status record why the callback stopped the transfer.
struct Transfer {
  const FetchLimits* limits = nullptr;
  const FetchHooks* hooks = nullptr;
  CURL* curl = nullptr;
  std::string body;
  bool started = false;
  bool too_large = false;
  bool bad_status = false;
  long status = 0;
};

// Called for the first piece of the body, or at the end of an empty one.
bool begin(Transfer& t) {
  if (t.started) return true;
  t.started = true;
  curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &t.status);
  // Any status other than 200 is refused, including other 2xx codes.
  if (t.status != 200) {
    t.bad_status = true;
    return false;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // An announced length over the cap stops the transfer before any byte is kept. A length of -1
  // means none was announced, and then only the running total in on_data enforces the cap.
  if (length >= 0 && static_cast<std::uint64_t>(length) > t.limits->max_bytes) {
    t.too_large = true;
    return false;
  }
  if (t.hooks->on_start)
    t.hooks->on_start(length >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(length)) : std::nullopt);
  return true;
}

size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Returning CURL_WRITEFUNC_ERROR makes curl_easy_perform fail with a write error; https_get then
  // reports the flag that begin or the size check set.
  if (!begin(t)) return CURL_WRITEFUNC_ERROR;
  // The check runs before appending, so the body never passes max_bytes: with a cap of 1024 and
  // 1000 bytes held, a 30-byte piece is refused.
  if (t.body.size() + n > t.limits->max_bytes) {
    t.too_large = true;
    return CURL_WRITEFUNC_ERROR;
  }
  t.body.append(data, n);
  if (t.hooks->on_chunk) t.hooks->on_chunk(n);
  return n;
}

// Rounds down to whole units: 512 MiB prints as "512 MiB", and 1536 bytes prints as "1 KiB".
std::string size_text(std::uint64_t bytes) {
  if (bytes >= 1024 * 1024) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

bool is_https_url(const std::string& url) { return url.size() > 8 && ascii_iequal(url.substr(0, 8), "https://"); }

Result<std::string> https_get(const std::string& url, const std::string& trust_store, const FetchLimits& limits,
                              const std::string& what, const FetchHooks& hooks) {
  if (!is_https_url(url)) return Err{"Refused: " + what + " must be fetched over https: " + url};
  if (!curl_ready()) return Err{"Could not start the network library."};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Err{"Could not start the network library."};
  Transfer t;
  t.limits = &limits;
  t.hooks = &hooks;
  t.curl = curl.get();
  char error[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Only https is allowed for the first request and for every redirect, so a redirect to http ends
  // with CURLE_UNSUPPORTED_PROTOCOL, which is handled below.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // A given trust store replaces the default CA file and clears the CA directory, so only its
  // certificates are trusted.
  if (!trust_store.empty()) {
    curl_easy_setopt(c, CURLOPT_CAINFO, trust_store.c_str());
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect_timeout.count()));
  // A rate below 1 byte per second that lasts stall_timeout seconds ends the transfer with
  // CURLE_OPERATION_TIMEDOUT.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall_timeout.count()));
  if (limits.total_timeout.count() > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(limits.total_timeout.count()));
  // libcurl also refuses a size over the cap when the server announces it; that gives
  // CURLE_FILESIZE_EXCEEDED, which is reported the same way as too_large.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, nullptr);  // sizes are the bytes on the wire
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Vornix-Updater");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

  const CURLcode rc = curl_easy_perform(c);
  // On success, begin still checks the status and fires on_start when no body arrived. When data
  // did arrive, started is already set and begin returns at once.
  if (rc == CURLE_OK) begin(t);  // an empty body never reached the data callback
  const std::string failed = "Could not download " + what + ": ";
  // libcurl's error buffer holds the more specific text when it was filled; otherwise the generic
  // text for the code is used.
  const std::string detail = error[0] ? error : curl_easy_strerror(rc);
  // Size refusals are tested first because an abort from on_data also leaves a write-error code,
  // which would otherwise fall through to the default message.
  if (t.too_large || rc == CURLE_FILESIZE_EXCEEDED)
    return Err{"Refused: " + what + " is larger than " + size_text(limits.max_bytes) + "."};
  // bad_status is tested before the switch for the same reason: the write error it caused would
  // hide the HTTP status.
  if (t.bad_status) return Err{failed + "the server answered HTTP " + std::to_string(t.status) + "."};
  switch (rc) {
    case CURLE_OK:
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return Err{"Refused: " + what + " must be fetched over https: " + url};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
      return Err{failed + "the server's certificate could not be verified (" + detail + ")."};
    case CURLE_OPERATION_TIMEDOUT:
      return Err{failed + "the server stopped answering."};
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
      return Err{failed + "the connection ended before all of it arrived."};
    default:
      return Err{failed + detail + "."};
  }
  // This is reached only when rc was CURLE_OK and the status was 200.
  return std::move(t.body);
}

}  // namespace vornix
