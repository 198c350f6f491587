/*
 * Test fixtures for the updater. make_test_pki runs openssl three times: it makes a self-signed
 * CA, then a server key and request, then signs the request with the CA for "localhost".
 * make_test_signer and minisign_sign drive the minisign tool. UpdateServer serves a Reply per path
 * over HTTPS on loopback from a background thread; set may be called before or during a test, and
 * the handler copies the reply under the mutex, counts the hit, and streams the body in 64 KiB
 * pieces, optionally cut short or replaced by spaces.
 */
#include "shell/updater/update_server.hpp"

#include <httplib.h>

#include <stdexcept>

#include "platform/atomic_file.hpp"
#include "platform/process.hpp"
#include "support/base64.hpp"
#include "support/test_env.hpp"

namespace vornix::testing {
namespace {

void run_or_throw(const std::vector<std::string>& argv) {
  const ProcessOutcome out = run_process(argv);
  // The exception carries the program name, any start error and stderr, so a missing openssl or
  // minisign shows in the test failure.
  if (!out.success()) throw std::runtime_error(argv[0] + " failed: " + out.start_error + out.err);
}

}  // namespace

TestPki make_test_pki(const fs::path& dir) {
  fs::create_directories(dir);
  TestPki p{dir / "ca.pem", dir / "server.pem", dir / "server.key"};
  const std::string ca_key = (dir / "ca.key").string(), csr = (dir / "server.csr").string();
  const std::string ext = (dir / "server.ext").string();
  // These extensions limit the server certificate to the name localhost, as a non-CA key for
  // server authentication; url() uses that name for this reason.
  write_text(ext, "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
  run_or_throw({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", ca_key, "-out", p.ca_pem.string(), "-days", "2", "-subj", "/CN=Vornix Test CA",
                "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
  run_or_throw({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                p.server_key.string(), "-out", csr, "-subj", "/CN=localhost"});
  run_or_throw({"openssl", "x509", "-req", "-in", csr, "-CA", p.ca_pem.string(), "-CAkey", ca_key,
                "-CAcreateserial", "-out", p.server_pem.string(), "-days", "2", "-extfile", ext});
  return p;
}

TestSigner make_test_signer(const fs::path& dir) {
  fs::create_directories(dir);
  // The Base64 key is filled in once the key files exist.
  TestSigner s{dir / "minisign.key", dir / "minisign.pub", ""};
  run_or_throw({"minisign", "-G", "-f", "-W", "-p", s.public_key_file.string(), "-s", s.secret_key.string()});
  s.public_key_base64 = base64(read_text(s.public_key_file));
  return s;
}

std::string minisign_sign(const TestSigner& signer, const std::string& content, bool legacy,
                          const std::string& trusted_comment) {
  const fs::path dir = scratch_dir("sign");
  const fs::path file = dir / "package", sig = dir / "package.minisig";
  write_text(file, content);
  std::vector<std::string> argv = {"minisign", "-S", "-s", signer.secret_key.string(), "-m", file.string(),
                                   "-x", sig.string(), "-t", trusted_comment};
  // Inserted before "-s", after "minisign -S", so -l is read as a flag rather than as the value of
  // another option.
  if (legacy) argv.insert(argv.begin() + 2, "-l");
  run_or_throw(argv);
  std::string text = read_text(sig);
  // Only the signature's text is returned; the scratch files are removed.
  fs::remove_all(dir);
  return text;
}

UpdateServer::UpdateServer(const TestPki& pki)
    : server_(std::make_unique<httplib::SSLServer>(pki.server_pem.c_str(), pki.server_key.c_str())) {
  if (!server_->is_valid()) throw std::runtime_error("the test HTTPS server could not load its certificate");
  server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    Reply r;
    {
      // The lock covers only the lookup and the copy, so slow streaming never blocks set or hits;
      // a hit counts even when the path then answers 404.
      std::lock_guard<std::mutex> lk(m_);
      ++hits_[req.path];
      auto it = replies_.find(req.path);
      if (it == replies_.end()) {
        res.status = 404;
        return;
      }
      r = it->second;
    }
    res.status = r.status;
    // Content-Length announces this total even when cut_after stops the body early.
    const std::uint64_t total = r.filler_bytes > 0 ? r.filler_bytes : r.body.size();
    auto provide = [r, total](size_t offset, httplib::DataSink& sink) {
      // Example: a 100 KiB body with cut_after 70000 sends bytes 0..65536, then 65536..70000, and
      // the third call, at offset 70000, drops the connection, so the client sees fewer bytes than
      // announced.
      if (offset >= r.cut_after) return false;  // drop the connection
      const std::uint64_t end = std::min<std::uint64_t>({total, offset + 64 * 1024, r.cut_after});
      if (r.filler_bytes > 0) {
        const std::string filler(end - offset, ' ');
        return sink.write(filler.data(), filler.size());
      }
      if (!sink.write(r.body.data() + offset, end - offset)) return false;
      // A chunked stream needs done() to end; a fixed-length one ends when the offset reaches
      // total.
      if (end == total && r.chunked) sink.done();
      return true;
    };
    if (r.chunked) {
      res.set_chunked_content_provider("application/octet-stream", provide);
    } else {
      res.set_content_provider(total, "application/octet-stream",
                               [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
    }
  });
  // The OS chooses a free port; the constructor then waits until the server runs, so callers may
  // connect as soon as it returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test HTTPS server could not listen");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UpdateServer::~UpdateServer() {
  // stop must come first, or listen_after_bind never returns and the join blocks.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void UpdateServer::set(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lk(m_);
  replies_[path] = std::move(reply);
}

std::string UpdateServer::url(const std::string& path) const {
  return "https://localhost:" + std::to_string(port_) + path;
}

int UpdateServer::hits(const std::string& path) {
  std::lock_guard<std::mutex> lk(m_);
  // operator[] inserts a zero count for an unseen path, so such a path reports 0 hits.
  return hits_[path];
}

}  // namespace vornix::testing
