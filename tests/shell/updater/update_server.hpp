#pragma once
// A loopback HTTPS server for the updater's tests, with a certificate authority and a minisign
// key pair made for the test with openssl and minisign. Nothing of it is kept.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace vornix::testing {

namespace fs = std::filesystem;

// A test certificate authority and a server certificate for "localhost" only.
struct TestPki {
  fs::path ca_pem;
  fs::path server_pem;
  fs::path server_key;
};
TestPki make_test_pki(const fs::path& dir);

// A minisign key pair; `public_key_base64` is the public key file in Base64, as the
// configuration stores it.
struct TestSigner {
  fs::path secret_key;
  fs::path public_key_file;
  std::string public_key_base64;
};
TestSigner make_test_signer(const fs::path& dir);

// The signature file's text for `content`, prehashed or in the legacy form.
std::string minisign_sign(const TestSigner& signer, const std::string& content, bool legacy = false,
                          const std::string& trusted_comment = "timestamp:1765000000\tfile:vornix");

// How one path answers.
struct Reply {
  std::string body;
  int status = 200;
  // Bytes sent before the connection is dropped (Content-Length still announces the whole body).
  std::uint64_t cut_after = UINT64_MAX;
  // A body of this many filler bytes, streamed, instead of `body`.
  std::uint64_t filler_bytes = 0;
  bool chunked = false;  // no Content-Length
};

class UpdateServer {
 public:
  explicit UpdateServer(const TestPki& pki);
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  void set(const std::string& path, Reply reply);
  int port() const { return port_; }
  // "https://localhost:{port}{path}", the name the certificate is made for.
  std::string url(const std::string& path) const;
  // The number of requests a path has received.
  int hits(const std::string& path);

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex m_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> hits_;
};

}  // namespace vornix::testing
