#include "shell/bridge.hpp"

#include <httplib.h>
#include <sys/random.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "lib/dispatch.hpp"
#include "shell/assets.hpp"
#include "shell/events.hpp"
#include "shell/plugins.hpp"

namespace vornix {
namespace {

bool constant_time_equal(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

void send_json(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

// One event-stream listener: events queue here until its connection writes them.
struct Subscriber {
  std::mutex m;
  std::condition_variable cv;
  std::deque<std::string> queue;
  bool closed = false;
};

// The HTTP library listens with a backlog of 5, which drops connections when a page fires many
// requests at once. Linux lets a listening socket's backlog be raised by calling listen() again,
// so find our socket by its address and do that.
void widen_backlog(int port) {
  for (int fd = 3; fd < 4096; ++fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || addr.sin_family != AF_INET) continue;
    if (ntohs(addr.sin_port) != port || addr.sin_addr.s_addr != htonl(INADDR_LOOPBACK)) continue;
    int accepting = 0;
    socklen_t alen = sizeof accepting;
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &alen) == 0 && accepting) {
      ::listen(fd, 1024);
      return;
    }
  }
}

}  // namespace

std::string new_token() {
  unsigned char bytes[32];
  size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t r = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (r > 0) got += static_cast<size_t>(r);
  }
  static const char* hex = "0123456789abcdef";
  std::string t;
  for (unsigned char b : bytes) {
    t += hex[b >> 4];
    t += hex[b & 15];
  }
  return t;
}

struct Bridge::Impl {
  AppHandle app;
  httplib::Server server;
  std::string token = new_token();
  int port = 0;
  std::atomic<bool> stopping{false};
  std::mutex subs_m;
  std::vector<std::shared_ptr<Subscriber>> subs;

  bool host_allowed(const httplib::Request& req) const {
    const std::string host = req.get_header_value("Host");
    const std::string p = ":" + std::to_string(port);
    if (host != "127.0.0.1" + p && host != "localhost" + p) return false;
    if (req.has_header("Origin")) {
      const std::string origin = req.get_header_value("Origin");
      if (origin != "http://127.0.0.1" + p && origin != "http://localhost" + p) return false;
    }
    return true;
  }

  bool token_ok(const httplib::Request& req) const {
    std::string given = req.get_header_value("X-Vornix-Token");
    if (given.empty() && req.has_param("token")) given = req.get_param_value("token");
    return constant_time_equal(given, token);
  }

  void handle_ipc(const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    Json args = Json::object();
    if (!req.body.empty()) {
      args = Json::parse(req.body, nullptr, false);
      if (args.is_discarded()) return send_json(res, 400, Json("Malformed JSON arguments"));
    }
    if (!args.is_object()) return send_json(res, 400, Json("Arguments must be a JSON object"));

    std::optional<Outcome> out;
    if (name.rfind("plugin:", 0) == 0) {
      out = call_plugin(app, name, args);
    } else {
      out = invoke_and_wait(app, name, args);
    }
    if (!out) return send_json(res, 404, Json(unknown_command_text(name)));
    send_json(res, out->ok ? 200 : 400, out->value);
  }

  void handle_events(httplib::Response& res) {
    auto sub = std::make_shared<Subscriber>();
    {
      std::lock_guard<std::mutex> lk(subs_m);
      subs.push_back(sub);
    }
    const auto id = app.events->listen([sub](const std::string& event, const std::string& payload) {
      std::string frame = "data: {\"event\":" + Json(event).dump() + ",\"payload\":" + payload + "}\n\n";
      std::lock_guard<std::mutex> lk(sub->m);
      if (sub->queue.size() >= 10000) sub->queue.pop_front();  // a stalled page loses the oldest
      sub->queue.push_back(std::move(frame));
      sub->cv.notify_one();
    });
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [sub, first = true](size_t, httplib::DataSink& sink) mutable {
          if (first) {
            first = false;
            const std::string hello = ": connected\n\n";
            return sink.write(hello.data(), hello.size());
          }
          std::deque<std::string> batch;
          {
            std::unique_lock<std::mutex> lk(sub->m);
            sub->cv.wait_for(lk, std::chrono::seconds(10), [&] { return sub->closed || !sub->queue.empty(); });
            if (sub->closed) {
              sink.done();
              return true;
            }
            batch.swap(sub->queue);
          }
          if (batch.empty()) {
            const std::string ping = ": ping\n\n";  // finds dead connections
            return sink.write(ping.data(), ping.size());
          }
          for (const auto& f : batch)
            if (!sink.write(f.data(), f.size())) return false;
          return true;
        },
        [this, sub, id](bool) {
          app.events->unlisten(id);
          std::lock_guard<std::mutex> lk(subs_m);
          subs.erase(std::remove(subs.begin(), subs.end(), sub), subs.end());
        });
  }

  void serve_asset(const httplib::Request& req, httplib::Response& res) {
    std::string path = req.path;
    if (path.empty() || path == "/") path = "/index.html";
    const EmbeddedAsset* a = find_asset(std::string_view(path).substr(1));
    if (a == nullptr) {
      res.status = 404;
      res.set_content("Not found", "text/plain");
      return;
    }
    res.set_header("Cache-Control", path.rfind("/assets/", 0) == 0 ? "max-age=31536000, immutable" : "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(std::string(a->data), std::string(a->content_type));
  }
};

Bridge::Bridge(AppHandle app) : impl_(std::make_unique<Impl>()) {
  impl_->app = app;
  auto& s = impl_->server;
  s.new_task_queue = [] { return new httplib::ThreadPool(64); };
  s.set_payload_max_length(kMaxBody);
  s.set_keep_alive_max_count(1000);
  Impl* self = impl_.get();
  s.set_pre_routing_handler([self](const httplib::Request& req, httplib::Response& res) {
    if (!self->host_allowed(req)) {
      send_json(res, 403, Json("Forbidden host"));
      return httplib::Server::HandlerResponse::Handled;
    }
    const bool guarded = req.path.rfind("/ipc/", 0) == 0 || req.path == "/events";
    if (guarded && !self->token_ok(req)) {
      send_json(res, 403, Json("Missing or wrong token"));
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  s.Post(R"(/ipc/(.+))", [self](const httplib::Request& req, httplib::Response& res) { self->handle_ipc(req, res); });
  s.Get("/events", [self](const httplib::Request&, httplib::Response& res) { self->handle_events(res); });
  s.Get(R"(/.*)", [self](const httplib::Request& req, httplib::Response& res) { self->serve_asset(req, res); });
}

Bridge::~Bridge() { stop(); }

Result<int> Bridge::bind(int port) {
  int bound = -1;
  if (port == 0) {
    bound = impl_->server.bind_to_any_port("127.0.0.1");
  } else if (impl_->server.bind_to_port("127.0.0.1", port)) {
    bound = port;
  }
  if (bound <= 0) return Err{"Could not listen on 127.0.0.1:" + std::to_string(port)};
  impl_->port = bound;
  widen_backlog(bound);
  return bound;
}

void Bridge::serve() { impl_->server.listen_after_bind(); }

void Bridge::stop() {
  if (impl_->stopping.exchange(true)) return;
  {
    std::lock_guard<std::mutex> lk(impl_->subs_m);
    for (auto& s : impl_->subs) {
      std::lock_guard<std::mutex> l2(s->m);
      s->closed = true;
      s->cv.notify_all();
    }
  }
  impl_->server.stop();
}

int Bridge::port() const { return impl_->port; }
const std::string& Bridge::token() const { return impl_->token; }

std::string Bridge::page_url(const std::string& window_label) const {
  std::string url = "http://127.0.0.1:" + std::to_string(impl_->port) + "/?";
  if (window_label != "main") url += "window=" + window_label + "&";
  return url + "token=" + impl_->token;
}

}  // namespace vornix
