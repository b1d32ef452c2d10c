// What one client may hold of the service's connections: a request whose headers do not come in
// time is cut, an address beyond its connections is answered 503 at once, and a proxy the
// service sits behind has no such bound. Waits are generous bounds on blocking reads, never
// measured.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "RunningService.h"

namespace service::testing {
namespace {

// A raw TCP connection to the service, its reads bounded by 30 s.
class RawConnection {
 public:
  explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval wait{30, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "no connection";
  }
  ~RawConnection() { ::close(socket_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Send(const std::string& bytes) { [[maybe_unused]] auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Whether the service has closed the connection (without waiting).
  bool Closed() {
    char byte;
    const ssize_t n = ::recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }
  // What the service sends until it closes the connection (or the wait ends).
  std::string ReadAll() {
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    return got;
  }

 private:
  int socket_;
};

ServiceLimits Limits(int perAddress, std::set<std::string> proxies = {}) {
  ServiceLimits limits;
  limits.connections.headerTime = std::chrono::milliseconds(300);
  limits.connections.perAddress = perAddress;
  limits.connections.proxies = std::move(proxies);
  return limits;
}

int HealthStatus(const RunningService& running) {
  httplib::Client client("127.0.0.1", running.Port());
  const auto answer = client.Get("/health");
  return answer ? answer->status : 0;
}

// 40 connections that each send a header line every 50 ms, so that no single read waits long,
// are cut once their headers' deadline has passed.
TEST(ConnectionLimits, HeadersThatDoNotComeInTimeAreCut) {
  const RunningService running(Limits(100));
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 40; ++i) {
    slow.push_back(std::make_unique<RawConnection>(running.Port()));
    slow.back()->Send("POST /format HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  std::size_t open = slow.size();
  for (int line = 0; line < 600 && open > 0; ++line) {  // at most 30 s of lines
    open = 0;
    for (auto& connection : slow)
      if (!connection->Closed()) {
        ++open;
        connection->Send("X-Line-" + std::to_string(line) + ": 1\r\n");
      }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(open, 0u);
  EXPECT_EQ(HealthStatus(running), 200);
}

// Headers of megabytes (the HTTP library bounds each line, not their number) are cut once they pass
// 64 KiB, long before the headers' deadline.
TEST(ConnectionLimits, HeadersBeyondTheirSizeAreCut) {
  ServiceLimits limits = Limits(100);
  limits.connections.headerTime = std::chrono::milliseconds(60'000);
  const RunningService running(limits);
  RawConnection flood(running.Port());
  flood.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  const std::string line = "X-Flood: " + std::string(8000, 'a') + "\r\n";
  bool closed = false;
  for (int lines = 0; lines < 2000 && !closed; ++lines) {  // at most 16 MB
    flood.Send(line);
    if (lines % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    closed = flood.Closed();
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(HealthStatus(running), 200);
}

TEST(ConnectionLimits, AnAddressBeyondItsConnectionsIsAnswered503) {
  const RunningService running(Limits(2));
  RawConnection first(running.Port()), second(running.Port());
  first.Send("GET /health HTTP/1.1\r\n");
  second.Send("GET /health HTTP/1.1\r\n");
  RawConnection third(running.Port());
  const std::string answer = third.ReadAll();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 503 ")) << answer;
  EXPECT_NE(answer.find("\"cause\": \"busy\""), std::string::npos) << answer;
  EXPECT_NE(answer.find("too many connections from 127.0.0.1"), std::string::npos) << answer;
}

TEST(ConnectionLimits, AProxyHasNoBoundOnItsConnections) {
  const RunningService running(Limits(1, {"127.0.0.1"}));
  RawConnection held(running.Port());
  held.Send("GET /health HTTP/1.1\r\n");
  EXPECT_EQ(HealthStatus(running), 200);
}

}  // namespace
}  // namespace service::testing
