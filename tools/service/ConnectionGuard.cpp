#include "tools/service/ConnectionGuard.h"

#include <netdb.h>
#include <netinet/in.h>
#include <linux/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>

namespace service {
namespace {

// The peer's numeric address and port, as the HTTP library gives them to a request.
bool PeerOf(int socket, std::string& address, int& port) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
  char host[NI_MAXHOST], service[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return false;
  address = host;
  port = std::stoi(service);
  return true;
}

// The bytes the connection has received so far (the kernel's count); 0 where it gives none.
std::uint64_t Received(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
    return 0;
  return info.tcpi_bytes_received;
}

bool SameLocalAddress(int a, int b) {
  sockaddr_storage first{}, second{};
  socklen_t firstSize = sizeof first, secondSize = sizeof second;
  return ::getsockname(a, reinterpret_cast<sockaddr*>(&first), &firstSize) == 0 &&
         ::getsockname(b, reinterpret_cast<sockaddr*>(&second), &secondSize) == 0 && firstSize == secondSize &&
         std::memcmp(&first, &second, firstSize) == 0;
}

// The answer to a connection beyond its address's bound, before it is shut down.
void AnswerBusy(int socket, const std::string& address) {
  const std::string body = "{\"error\": \"too many connections from " + address + "\", \"cause\": \"busy\"}";
  const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nRetry-After: 5\r\nConnection: close\r\n"
                             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  [[maybe_unused]] const auto sent = ::send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  ::shutdown(socket, SHUT_RDWR);
}

// Bytes a second a client must at least take of an answer.
constexpr std::size_t kSlowestReader = 16 * 1024;

// How often the deadlines and sizes are looked at: a connection is cut at most this much after its
// deadline, having sent at most what its link carries in this time beyond its size.
constexpr std::chrono::milliseconds kWatchInterval{50};

}  // namespace

ConnectionGuard::ConnectionGuard(ConnectionLimits limits) : limits_(std::move(limits)), watcher_([this] { Watch(); }) {}

ConnectionGuard::~ConnectionGuard() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  watcher_.join();
  for (auto& [key, connection] : connections_) ::close(connection.watched);
}

std::vector<std::string> ConnectionGuard::AdmitAccepted(int listening) {
  std::vector<std::string> admitted;
  std::set<unsigned long> present;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int socket = -1;
    try {
      socket = std::stoi(entry.path().filename().string());
    } catch (const std::exception&) {
      continue;
    }
    struct stat status {};
    if (socket == listening || ::fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
    present.insert(status.st_ino);
    {
      const std::lock_guard lock(mutex_);
      if (inodes_.contains(status.st_ino) || refused_.contains(status.st_ino)) continue;
    }
    if (!SameLocalAddress(socket, listening)) continue;
    if (auto key = Admit(socket, status.st_ino)) admitted.push_back(std::move(*key));
  }
  const std::lock_guard lock(mutex_);
  std::erase_if(refused_, [&](unsigned long inode) { return !present.contains(inode); });  // closed by now
  return admitted;
}

// nullopt for a socket that is not connected, or refused.
std::optional<std::string> ConnectionGuard::Admit(int socket, unsigned long inode) {
  std::string address;
  int port = 0;
  if (!PeerOf(socket, address, port)) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (perAddress_[address] >= limits_.perAddress && !limits_.proxies.contains(address)) {
    if (perAddress_[address] == 0) perAddress_.erase(address);
    AnswerBusy(socket, address);
    refused_.insert(inode);
    return std::nullopt;
  }
  const int watched = ::dup(socket);
  if (watched < 0) return std::nullopt;
  ++perAddress_[address];
  inodes_.insert(inode);
  Connection& connection = connections_[Key(address, port)];
  if (connection.watched >= 0) ::close(connection.watched);  // a connection of that port gone unreleased
  connection = Connection{watched, inode, 0, address, {}, {}};
  Arm(connection);
  return Key(address, port);
}

void ConnectionGuard::Release(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = connections_.find(key);
  if (found == connections_.end()) return;
  ::close(found->second.watched);
  inodes_.erase(found->second.inode);
  if (--perAddress_[found->second.address] == 0) perAddress_.erase(found->second.address);
  connections_.erase(found);
}

void ConnectionGuard::HeadersRead(const std::string& address, int port) {
  const std::lock_guard lock(mutex_);
  if (const auto found = connections_.find(Key(address, port)); found != connections_.end()) found->second.headersBy.reset();
}

void ConnectionGuard::RequestRead(const std::string& address, int port) {
  const std::lock_guard lock(mutex_);
  if (const auto found = connections_.find(Key(address, port)); found != connections_.end()) {
    found->second.headersBy.reset();
    found->second.requestBy.reset();
  }
}

void ConnectionGuard::Answered(const std::string& address, int port, std::size_t bytes) {
  const std::chrono::milliseconds sending{bytes * 1000 / kSlowestReader};
  const std::lock_guard lock(mutex_);
  if (const auto found = connections_.find(Key(address, port)); found != connections_.end()) Arm(found->second, sending);
}

int ConnectionGuard::ConnectionsFrom(const std::string& address) const {
  const std::lock_guard lock(mutex_);
  const auto found = perAddress_.find(address);
  return found == perAddress_.end() ? 0 : found->second;
}

void ConnectionGuard::Arm(Connection& connection, std::chrono::milliseconds extra) {
  connection.receivedBefore = Received(connection.watched);
  const auto now = Clock::now() + extra;
  connection.headersBy = now + limits_.headerTime;
  connection.requestBy = now + limits_.requestTime;
}

// Cuts a connection past a deadline: shutting the socket down ends the server's wait for its
// bytes, and the server closes it.
void ConnectionGuard::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const auto now = Clock::now();
    for (auto& [key, connection] : connections_) {
      if (!connection.headersBy && !connection.requestBy) continue;
      const std::uint64_t sent = Received(connection.watched) - connection.receivedBefore;
      const bool late = (connection.headersBy && now >= *connection.headersBy) || (connection.requestBy && now >= *connection.requestBy);
      const bool large = (connection.headersBy && sent > limits_.headerBytes) || sent > limits_.requestBytes;
      if (!late && !large) continue;
      ::shutdown(connection.watched, SHUT_RDWR);
      connection.headersBy.reset();
      connection.requestBy.reset();
    }
    wake_.wait_for(lock, kWatchInterval, [this] { return stopping_; });
  }
}

}  // namespace service
