#pragma once
// What one client may hold of the service's connections: a request's headers must arrive within a
// deadline and a size, and the whole request within others, or the connection is cut; and an address holds at
// most so many connections at once, proxies the service sits behind excepted (every client comes
// from them). Slow or many connections of one client then cannot keep the server's workers from
// others.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace service {

struct ConnectionLimits {
  std::chrono::milliseconds headerTime{10'000};    // from the connection's start or its last answer
  std::chrono::milliseconds requestTime{120'000};  // headers and body
  // Bytes a request may send before its headers are read, and before it is read whole (the HTTP
  // library bounds neither the headers nor a chunked body; the guard counts what the connection
  // has received).
  std::uint64_t headerBytes = 64 * 1024;
  std::uint64_t requestBytes = std::uint64_t(16) << 20;
  int perAddress = 0;                              // connections at once
  std::set<std::string> proxies;                   // addresses without that bound
};

class ConnectionGuard {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ConnectionGuard(ConnectionLimits limits);
  ~ConnectionGuard();  // stops watching; connections still open are left as they are
  ConnectionGuard(const ConnectionGuard&) = delete;
  ConnectionGuard& operator=(const ConnectionGuard&) = delete;

  // The connections the server has accepted on `listening` since the last call (found among the
  // process's sockets: the HTTP library hands an accepted socket to no hook of ours), each
  // admitted and watched under a key, which the result gives; a connection from an address that
  // holds `perAddress` connections already is answered 503 and shut down instead. The guard
  // watches its own duplicate of each socket, so its number cannot be reused while watched.
  std::vector<std::string> AdmitAccepted(int listening);
  // The connection is closed; `key` is what AdmitAccepted gave.
  void Release(const std::string& key);
  // The request on the connection from `address`:`port` has its headers, or has been read whole
  // (the headers deadline no longer applies, or no deadline at all until its answer is made).
  void HeadersRead(const std::string& address, int port);
  void RequestRead(const std::string& address, int port);
  // Its answer of `bytes` is made: the next request on the connection has the deadlines anew,
  // after the time the answer takes to send at the slowest rate allowed.
  void Answered(const std::string& address, int port, std::size_t bytes);

  int ConnectionsFrom(const std::string& address) const;

 private:
  struct Connection {
    int watched = -1;  // a duplicate of the server's socket
    unsigned long inode = 0;
    std::uint64_t receivedBefore = 0;  // by this request
    std::string address;
    std::optional<Clock::time_point> headersBy, requestBy;
  };
  static std::string Key(const std::string& address, int port) { return address + " " + std::to_string(port); }
  std::optional<std::string> Admit(int socket, unsigned long inode);
  void Arm(Connection& connection, std::chrono::milliseconds extra = {});
  void Watch();

  ConnectionLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Connection> connections_;  // by Key
  std::map<std::string, int> perAddress_;
  std::set<unsigned long> inodes_;   // of the sockets watched
  std::set<unsigned long> refused_;  // answered busy, not yet closed by the server
  std::thread watcher_;
};

}  // namespace service
