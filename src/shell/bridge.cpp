#include "shell/bridge.hpp"

#include <microhttpd.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/hex.hpp"
#include "base/json_parse.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"
#include "platform/http_server_poll.hpp"
#include "platform/listen_backlog.hpp"
#include "platform/loopback_address.hpp"
#include "platform/open_file_limit.hpp"
#include "platform/peer_hangup.hpp"
#include "platform/random_bytes.hpp"
#include "platform/shut_socket.hpp"
#include "platform/wait_descriptors.hpp"
#include "platform/wake_signal.hpp"
#include "shell/assets.hpp"
#include "shell/bridge_checks.hpp"
#include "shell/bridge_stream.hpp"
#include "shell/command_table.hpp"

namespace vornix {

std::string new_token() {
  unsigned char bytes[32];
  fill_random(bytes, sizeof bytes);
  return hex_lower(bytes, sizeof bytes);
}

namespace {

using Clock = std::chrono::steady_clock;

// A connection as the deadline keeper sees it.
struct Peer {
  int fd = -1;
  bool reading = true;  // its current request has not fully arrived
  bool cut = false;
  Clock::time_point since;  // when it began sending the current request
};

// The answer to a command request, which a worker delivers while the connection waits
// suspended.
struct PendingAnswer {
  std::mutex m;
  MHD_Connection* connection;  // null once the request is over
  std::shared_ptr<const WakeSignal> wake;
  std::optional<std::pair<unsigned, std::string>> answer;
  bool suspended = false;

  PendingAnswer(MHD_Connection* c, std::shared_ptr<const WakeSignal> w) : connection(c), wake(std::move(w)) {}

  void deliver(unsigned status, std::string json) {
    std::lock_guard<std::mutex> lk(m);
    if (answer) return;
    answer.emplace(status, std::move(json));
    if (suspended && connection != nullptr) {
      suspended = false;
      MHD_resume_connection(connection);
      // The loop sends the answer now, not at its next tick.
      wake->wake();
    }
  }
};

// One POST /ipc/<command> while its body arrives and its command runs.
struct CommandRequest {
  std::string name;
  std::string body;
  bool too_large = false;
  bool started = false;
  std::shared_ptr<PendingAnswer> pending;
};

const char* header(MHD_Connection* c, const char* name) {
  return MHD_lookup_connection_value(c, MHD_HEADER_KIND, name);
}

// How many times the request head names a header (any letter case).
unsigned header_count(MHD_Connection* c, const char* name) {
  struct Count {
    const char* name;
    unsigned n = 0;
  } count{name};
  MHD_get_connection_values(
      c, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char*) -> MHD_Result {
        auto* k = static_cast<Count*>(cls);
        if (key != nullptr && ::strcasecmp(key, k->name) == 0) ++k->n;
        return MHD_YES;
      },
      &count);
  return count.n;
}

// A body announced both by length and by transfer coding, or by two lengths, is delimited
// differently by different readers: the way a second request hides inside the first.
bool ambiguous_framing(MHD_Connection* c) {
  const unsigned lengths = header_count(c, MHD_HTTP_HEADER_CONTENT_LENGTH);
  return lengths > 1 || (lengths == 1 && header_count(c, MHD_HTTP_HEADER_TRANSFER_ENCODING) > 0);
}

}  // namespace


struct Bridge::Impl {
  AppHandle app;
  BridgeLimits limits;
  std::string token = new_token();
  int port = 0;
  MHD_Daemon* daemon = nullptr;
  std::atomic<bool> stopping{false};
  // Rung by any thread that resumes a parked connection, and by stop().
  std::shared_ptr<const WakeSignal> wake = std::make_shared<const WakeSignal>();

  // Touched only on the serving loop, where the server runs every callback.
  std::unordered_map<MHD_Connection*, Peer> peers;
  std::vector<std::shared_ptr<EventStream>> streams;
  std::unordered_set<std::shared_ptr<PendingAnswer>> pendings;
  // A connection started or finished a request since the last sweep: its deadline is new.
  bool peers_changed = false;

  // --- connections and deadlines -----------------------------------------------------------

  void cut(Peer& p) {
    // The server notices the shut socket on its next turn and closes the connection itself.
    shut_socket(p.fd);
    p.cut = true;
  }

  void on_connection(MHD_Connection* c, MHD_ConnectionNotificationCode code) {
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      peers.erase(c);
      return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    peers_changed = true;
    Peer& fresh = peers[c];
    fresh.fd = info != nullptr ? info->connect_fd : -1;
    fresh.since = Clock::now();
    // Too many connections still sending their request: the one that began first goes, so a
    // crowd of slow clients cannot keep the page's next connection out.
    std::size_t waiting = 0;
    Peer* oldest = nullptr;
    for (auto& [conn, p] : peers) {
      if (!p.reading || p.cut) continue;
      ++waiting;
      if (conn != c && (oldest == nullptr || p.since < oldest->since)) oldest = &p;
    }
    if (waiting > limits.max_pending && oldest != nullptr) cut(*oldest);
  }

  void request_arrived(MHD_Connection* c) {
    auto it = peers.find(c);
    if (it != peers.end()) it->second.reading = false;
  }

  void on_completed(MHD_Connection* c, void** req_cls) {
    auto* req = static_cast<CommandRequest*>(*req_cls);
    if (req != nullptr) {
      if (req->pending) {
        {
          std::lock_guard<std::mutex> lk(req->pending->m);
          req->pending->connection = nullptr;
        }
        pendings.erase(req->pending);
      }
      delete req;
      *req_cls = nullptr;
    }
    // A kept-alive connection starts its wait for the next request now.
    auto it = peers.find(c);
    if (it != peers.end()) {
      it->second.reading = true;
      it->second.since = Clock::now();
      peers_changed = true;
    }
  }

  // Cuts late requests and pings quiet listeners; answers when the next of those is due, so an
  // idle bridge sleeps until then instead of waking on a fixed tick.
  Clock::time_point sweep() {
    const auto now = Clock::now();
    auto next = now + limits.ping_interval;
    for (auto& [conn, p] : peers) {
      if (!p.reading || p.cut) continue;
      if (now - p.since > limits.request_deadline) cut(p);
      else next = std::min(next, p.since + limits.request_deadline);
    }
    for (auto& s : streams) {
      s->ping_if_quiet(limits.ping_interval, now);
      next = std::min(next, s->next_ping(limits.ping_interval));
    }
    close_departed_streams();
    // Never sooner than a tick: a deadline is judged that finely, and no finer.
    return std::max(next, now + limits.tick);
  }

  // The server does not watch a parked connection, so a listener that hung up would keep its
  // place until the next ping; one poll over all of them finds those at once.
  void close_departed_streams() {
    if (streams.empty()) return;
    std::vector<pollfd> fds;
    fds.reserve(streams.size());
    for (auto& s : streams) fds.push_back({s->fd, peer_hangup_events(), 0});
    if (wait_descriptors(fds, 0) <= 0) return;
    for (std::size_t i = 0; i < fds.size(); ++i)
      if (peer_hung_up(fds[i].revents)) {
        streams[i]->departed = true;
        streams[i]->close();
      }
  }

  // --- answers ------------------------------------------------------------------------------

  MHD_Result answer(MHD_Connection* c, unsigned status, const std::string& body, const char* type,
                    bool close = false) {
    request_arrived(c);
    MHD_Response* r =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (r == nullptr) return MHD_NO;
    MHD_add_response_header(r, "Content-Type", type);
    if (close) MHD_add_response_header(r, "Connection", "close");
    const MHD_Result ok = MHD_queue_response(c, status, r);
    MHD_destroy_response(r);
    return ok;
  }
  MHD_Result answer_json(MHD_Connection* c, unsigned status, const std::string& json, bool close = false) {
    return answer(c, status, json, "application/json", close);
  }
  // Refusals end the connection: a client refused once has nothing more to say.
  MHD_Result refuse(MHD_Connection* c, unsigned status, const char* why) {
    return answer_json(c, status, json_text(Json(why)), true);
  }

  // --- routes -------------------------------------------------------------------------------

  bool token_ok(MHD_Connection* c) const {
    const char* given = header(c, "X-Vornix-Token");
    if (given == nullptr || *given == '\0') given = MHD_lookup_connection_value(c, MHD_GET_ARGUMENT_KIND, "token");
    return given != nullptr && constant_time_equal(given, token);
  }

  MHD_Result handle(MHD_Connection* c, const char* url, const char* method, const char* upload,
                    size_t* upload_size, void** req_cls) {
    if (*req_cls != nullptr) return continue_command(c, *static_cast<CommandRequest*>(*req_cls), upload, upload_size);

    // The head is complete; nothing of the body has been read. Its framing first, then Host,
    // then the token.
    if (ambiguous_framing(c)) return refuse(c, MHD_HTTP_BAD_REQUEST, "Ambiguous request length");
    const char* host = header(c, MHD_HTTP_HEADER_HOST);
    const char* origin = header(c, MHD_HTTP_HEADER_ORIGIN);
    const std::string origin_text = origin != nullptr ? origin : "";
    if (host == nullptr || !loopback_host_allowed(host, origin != nullptr ? &origin_text : nullptr, port))
      return refuse(c, MHD_HTTP_FORBIDDEN, "Forbidden host");
    if (MHD_get_connection_values(c, MHD_HEADER_KIND, nullptr, nullptr) > static_cast<int>(limits.max_header_lines))
      return refuse(c, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Too many header lines");
    if (stopping) return refuse(c, MHD_HTTP_SERVICE_UNAVAILABLE, "Vornix is stopping");

    const std::string_view path(url);
    const std::string_view verb(method);
    if (path.rfind("/ipc/", 0) == 0) {
      if (verb != MHD_HTTP_METHOD_POST) return refuse(c, MHD_HTTP_METHOD_NOT_ALLOWED, "Commands are sent with POST");
      if (!token_ok(c)) return refuse(c, MHD_HTTP_FORBIDDEN, "Missing or wrong token");
      auto* req = new CommandRequest;
      req->name = std::string(path.substr(5));
      if (const char* len = header(c, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
        std::uint64_t n = 0;
        const std::string_view s(len);
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // A body above the limit is read and dropped, so the client hears why it was refused.
        req->too_large = ec != std::errc() || end != s.data() + s.size() || n > kMaxBody;
      }
      *req_cls = req;
      return MHD_YES;
    }
    if (path == "/events") {
      if (verb != MHD_HTTP_METHOD_GET) return refuse(c, MHD_HTTP_METHOD_NOT_ALLOWED, "Events are read with GET");
      if (!token_ok(c)) return refuse(c, MHD_HTTP_FORBIDDEN, "Missing or wrong token");
      if (streams.size() >= limits.max_listeners)
        return refuse(c, MHD_HTTP_SERVICE_UNAVAILABLE, "Too many event listeners");
      return open_stream(c);
    }
    if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD)
      return refuse(c, MHD_HTTP_METHOD_NOT_ALLOWED, "Method not allowed");
    return serve_asset(c, path);
  }

  MHD_Result continue_command(MHD_Connection* c, CommandRequest& req, const char* upload, size_t* upload_size) {
    if (*upload_size > 0) {
      if (!req.too_large && req.body.size() + *upload_size > kMaxBody) {
        req.too_large = true;
        std::string().swap(req.body);
      }
      if (!req.too_large) req.body.append(upload, *upload_size);
      *upload_size = 0;
      return MHD_YES;
    }
    if (!req.started) {
      req.started = true;
      request_arrived(c);
      if (req.too_large) return refuse(c, MHD_HTTP_CONTENT_TOO_LARGE, "Request body too large");
      auto args = parse_arguments(req.body);
      std::string().swap(req.body);
      if (!args) return answer_json(c, MHD_HTTP_BAD_REQUEST, json_text(Json(args.error())));
      req.pending = std::make_shared<PendingAnswer>(c, wake);
      pendings.insert(req.pending);
      start_command(req.name, std::move(*args), req.pending);
    }
    std::unique_lock<std::mutex> lk(req.pending->m);
    if (!req.pending->answer) {
      // The connection sleeps until the worker's answer resumes it.
      req.pending->suspended = true;
      MHD_suspend_connection(c);
      return MHD_YES;
    }
    const auto [status, body] = *req.pending->answer;
    lk.unlock();
    return answer_json(c, status, body);
  }

  void start_command(const std::string& name, Json args, std::shared_ptr<PendingAnswer> pending) {
    // The dispatcher keeps the serving loop free: every body that may wait runs on its pools.
    const bool known = dispatch(app, name, args, [pending](Outcome o) {
      pending->deliver(o.ok ? MHD_HTTP_OK : MHD_HTTP_BAD_REQUEST, json_text(o.value));
    });
    if (!known) pending->deliver(MHD_HTTP_NOT_FOUND, json_text(Json(unknown_command_text(name))));
  }

  struct StreamHandle {
    Impl* impl;
    std::shared_ptr<EventStream> stream;
  };

  static ssize_t read_stream(void* cls, uint64_t, char* buf, size_t max) {
    return static_cast<StreamHandle*>(cls)->stream->read(buf, max);
  }

  static void free_stream(void* cls) {
    auto* h = static_cast<StreamHandle*>(cls);
    h->stream->detach();
    h->impl->app.events->unlisten(h->stream->listener_id);
    auto& all = h->impl->streams;
    all.erase(std::remove(all.begin(), all.end(), h->stream), all.end());
    delete h;
  }

  MHD_Result open_stream(MHD_Connection* c) {
    request_arrived(c);
    auto stream = std::make_shared<EventStream>(c, wake);
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    stream->fd = info != nullptr ? info->connect_fd : -1;
    std::weak_ptr<EventStream> weak = stream;
    stream->listener_id = app.events->listen([weak](const std::string& event, const std::string& payload) {
      if (auto s = weak.lock()) s->push(event_frame(event, payload));
    });
    streams.push_back(stream);
    MHD_Response* r =
        MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 16 * 1024, &read_stream, new StreamHandle{this, stream}, &free_stream);
    if (r == nullptr) return MHD_NO;
    MHD_add_response_header(r, "Content-Type", "text/event-stream");
    MHD_add_response_header(r, "Cache-Control", "no-store");
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, r);
    MHD_destroy_response(r);
    return ok;
  }

  MHD_Result serve_asset(MHD_Connection* c, std::string_view path) {
    std::string name(path);
    if (name.empty() || name == "/") name = "/index.html";
    const EmbeddedAsset* a = find_asset(std::string_view(name).substr(1));
    if (a == nullptr) return answer(c, MHD_HTTP_NOT_FOUND, "Not found", "text/plain");
    request_arrived(c);

    const char* range_header = header(c, MHD_HTTP_HEADER_RANGE);
    const RangeAnswer range =
        answer_range(range_header ? std::optional<std::string_view>(range_header) : std::nullopt, a->data.size());
    const std::string total = std::to_string(a->data.size());
    unsigned status = MHD_HTTP_OK;
    std::string_view body = a->data;
    std::string content_range;
    if (range.kind == RangeAnswer::Unsatisfiable) {
      status = MHD_HTTP_RANGE_NOT_SATISFIABLE;
      body = {};
      content_range = "bytes */" + total;
    } else if (range.kind == RangeAnswer::One) {
      status = MHD_HTTP_PARTIAL_CONTENT;
      body = a->data.substr(range.range.first, range.range.length);
      content_range = "bytes " + std::to_string(range.range.first) + "-" +
                      std::to_string(range.range.first + range.range.length - 1) + "/" + total;
    }
    // The embedded bytes live as long as the program: sent from where they are, never copied.
    MHD_Response* r = MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_PERSISTENT);
    if (r == nullptr) return MHD_NO;
    MHD_add_response_header(r, "Content-Type", std::string(a->content_type).c_str());
    MHD_add_response_header(r, "Cache-Control", name.rfind("/assets/", 0) == 0 ? "max-age=31536000, immutable" : "no-store");
    MHD_add_response_header(r, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(r, "Accept-Ranges", "bytes");
    if (!content_range.empty()) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_RANGE, content_range.c_str());
    const MHD_Result ok = MHD_queue_response(c, status, r);
    MHD_destroy_response(r);
    return ok;
  }

  // --- the loop -----------------------------------------------------------------------------

  // Every parked connection is woken before the server stops, as the server requires.
  void wake_all_for_stop() {
    for (auto& s : streams) s->close();
    for (auto& p : pendings) p->deliver(MHD_HTTP_SERVICE_UNAVAILABLE, json_text(Json("Vornix is stopping")));
  }

  void stop_daemon() {
    if (daemon == nullptr) return;
    wake_all_for_stop();
    for (int i = 0; i < 3; ++i) MHD_run_wait(daemon, 0);
    wake_all_for_stop();
    MHD_stop_daemon(daemon);
    daemon = nullptr;
  }
};

namespace {

MHD_Result on_request(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                      const char* upload, size_t* upload_size, void** req_cls) {
  return static_cast<Bridge::Impl*>(cls)->handle(c, url, method, upload, upload_size, req_cls);
}

void on_completed(void* cls, MHD_Connection* c, void** req_cls, MHD_RequestTerminationCode) {
  static_cast<Bridge::Impl*>(cls)->on_completed(c, req_cls);
}

void on_connection(void* cls, MHD_Connection* c, void**, MHD_ConnectionNotificationCode code) {
  static_cast<Bridge::Impl*>(cls)->on_connection(c, code);
}

// Each connection needs a descriptor: stay well inside what the process may open.
unsigned connection_cap(unsigned wanted) {
  const std::optional<std::uint64_t> limit = open_file_limit();
  if (!limit) return wanted;
  const std::uint64_t room = *limit > 128 ? *limit - 64 : *limit / 2;
  return static_cast<unsigned>(std::min<std::uint64_t>(wanted, room));
}

}  // namespace

Bridge::Bridge(AppHandle app, BridgeLimits limits) : impl_(std::make_unique<Impl>()) {
  impl_->app = app;
  impl_->limits = limits;
}

Bridge::~Bridge() {
  stop();
  impl_->stop_daemon();
}

Result<int> Bridge::bind(int port) {
  if (port < 0 || port > 65535) return Err{"Could not listen on 127.0.0.1:" + std::to_string(port)};
  sockaddr_in addr = loopback_address(static_cast<std::uint16_t>(port));
  Impl* self = impl_.get();
  const auto& l = self->limits;
  self->daemon = MHD_start_daemon(
      http_server_poll_flag() | MHD_ALLOW_SUSPEND_RESUME, static_cast<uint16_t>(port), nullptr, nullptr, &on_request, self,
      MHD_OPTION_SOCK_ADDR, &addr,
      MHD_OPTION_CONNECTION_LIMIT, connection_cap(l.max_connections),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, l.connection_memory,
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(l.stall_timeout.count()),
      MHD_OPTION_NOTIFY_COMPLETED, &on_completed, self,
      MHD_OPTION_NOTIFY_CONNECTION, &on_connection, self,
      MHD_OPTION_LISTEN_BACKLOG_SIZE, listen_backlog(),
      MHD_OPTION_END);
  if (self->daemon == nullptr) return Err{"Could not listen on 127.0.0.1:" + std::to_string(port)};
  const MHD_DaemonInfo* info = MHD_get_daemon_info(self->daemon, MHD_DAEMON_INFO_BIND_PORT);
  self->port = info != nullptr && info->port != 0 ? info->port : port;
  return self->port;
}

void Bridge::serve() {
  Impl& d = *impl_;
  if (d.daemon == nullptr) return;
  const int server_fd = http_server_wait_fd(d.daemon);
  auto next_sweep = Clock::now();
  std::vector<pollfd> fds;
  while (!d.stopping) {
    MHD_run(d.daemon);
    // A connection that began or finished a request moves the next deadline, so the sweep
    // runs after every turn that saw traffic; it is cheap next to the turn itself.
    if (Clock::now() >= next_sweep || d.peers_changed) {
      d.peers_changed = false;
      next_sweep = d.sweep();
    }
    // Sleep until the network, a resumed connection (the wake), a listener hanging up, the
    // server's own timeout or the next deadline, whichever comes first.
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_sweep - Clock::now()).count();
    MHD_UNSIGNED_LONG_LONG server_wait = 0;
    if (MHD_get_timeout(d.daemon, &server_wait) == MHD_YES && server_wait < static_cast<MHD_UNSIGNED_LONG_LONG>(wait))
      wait = static_cast<long long>(server_wait);
    // Without a descriptor for the server's sockets, the network is looked at every tick.
    if (server_fd < 0) wait = std::min<long long>(wait, d.limits.tick.count());
    fds.assign({{server_fd, POLLIN, 0}, {d.wake->fd(), POLLIN, 0}});
    // The server does not watch a parked listener's socket; here its hang-up wakes the loop.
    for (auto& s : d.streams)
      if (!s->departed) fds.push_back({s->fd, peer_hangup_events(), 0});
    const int ready = wait_descriptors(fds, static_cast<int>(std::clamp<long long>(wait, 0, INT_MAX)));
    if (ready > 0 && (fds[1].revents & POLLIN)) d.wake->drain();
    if (ready > 0 && std::any_of(fds.begin() + 2, fds.end(), [](const pollfd& f) { return f.revents != 0; }))
      d.close_departed_streams();
  }
  d.stop_daemon();
}

void Bridge::stop() {
  impl_->stopping = true;
  impl_->wake->wake();
}

int Bridge::port() const { return impl_->port; }
const std::string& Bridge::token() const { return impl_->token; }

std::string Bridge::page_url(const std::string& window_label) const {
  std::string url = "http://127.0.0.1:" + std::to_string(impl_->port) + "/?";
  if (window_label != "main") url += "window=" + window_label + "&";
  return url + "token=" + impl_->token;
}

}  // namespace vornix
