/*
 * Parses an http URL and checks reachability with a single GET over a plain socket. ProbeHttp
 * resolves the host, then runs Connect, Send and Receive in that order, and Judge turns the
 * collected bytes into a result. The three socket steps wait through one shared Deadline, which
 * also watches the cancel descriptor, so time used by one step is missing from the next. The
 * sockets are non-blocking, which leaves the waiting to Deadline::For.
 */
#include "platform/services/http_probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <utility>

namespace cutline {

namespace {

// Enough for a status line, headers and a small verification page.
constexpr size_t kMaxAnswerBytes = 64 * 1024;

using SteadyClock = std::chrono::steady_clock;

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

// The dot admits IPv6 addresses with an IPv4 tail, such as ::ffff:192.0.2.1.
bool IsHexOrColon(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
         c == '.';
}

// Printable ASCII without the space: nothing that could end the request
// line or start a header of its own.
bool IsUrlCharacter(char c) {
  // char may be signed; without the cast, bytes from 0x80 up could compare as negative numbers.
  auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Owns one descriptor and closes it on destruction; -1 means it owns none.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  // The source is set to -1, so a socket moved out of Connect is closed once, by its new owner.
  Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Socket& operator=(Socket&&) = delete;
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Owns the list getaddrinfo fills in through out(). Copying is disabled because two owners would
// free the same list twice.
class AddressList {
 public:
  AddressList() = default;
  AddressList(const AddressList&) = delete;
  AddressList& operator=(const AddressList&) = delete;
  ~AddressList() {
    if (list_) ::freeaddrinfo(list_);
  }
  addrinfo** out() { return &list_; }
  const addrinfo* first() const { return list_; }

 private:
  addrinfo* list_ = nullptr;
};

// The probe's time limit, and the cancel pipe watched beside the socket.
class Deadline {
 public:
  enum class Wait { Ready, TimedOut, Cancelled, Failed };

  // The end is a fixed point on the steady clock, so changes to the system time do not stretch or
  // cut the limit.
  Deadline(int timeoutMs, int cancelFd)
      : end_(SteadyClock::now() + std::chrono::milliseconds(timeoutMs)), cancelFd_(cancelFd) {}

  // Waits until `fd` is ready for `events` (POLLIN or POLLOUT).
  Wait For(int fd, short events) const {
    while (true) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - SteadyClock::now());
      if (left.count() <= 0) return Wait::TimedOut;
      pollfd fds[2] = {{fd, events, 0}, {cancelFd_, POLLIN, 0}};
      // The remaining time was truncated to whole milliseconds; adding one makes poll sleep past
      // the end instead of waking just before it. With 250.7 ms left it waits up to 251. Without a
      // cancel descriptor only the first entry is polled.
      int count = ::poll(fds, cancelFd_ >= 0 ? 2 : 1, static_cast<int>(left.count()) + 1);
      if (count < 0) {
        // An interrupted wait starts over with the time that is still left, so signals do not
        // extend the limit.
        if (errno == EINTR) continue;
        return Wait::Failed;
      }
      // Tested before the socket, so a cancel wins when both are ready. Any reported event counts,
      // including a hang-up of the pipe's other end.
      if (cancelFd_ >= 0 && fds[1].revents != 0) return Wait::Cancelled;
      if (count > 0) return Wait::Ready;
    }
  }

 private:
  SteadyClock::time_point end_;
  int cancelFd_;
};

std::string ErrnoText(int error) {
  return std::strerror(error);
}

ProbeResult Offline(std::string detail) {
  return {ReachabilityStatus::Offline, std::move(detail)};
}

ProbeResult LocalError(std::string detail) {
  return {ReachabilityStatus::Error, std::move(detail)};
}

// Must be called right after the wait, as the default branch reads the errno that poll left. Only
// that branch is an Error; a timeout or a cancel is reported as Offline.
ProbeResult WaitFailure(Deadline::Wait wait, const HttpUrl& url, int timeoutMs) {
  switch (wait) {
    case Deadline::Wait::TimedOut:
      return Offline("no answer from " + url.Authority() + " within " + std::to_string(timeoutMs) +
                     " ms");
    case Deadline::Wait::Cancelled:
      return Offline("the check was stopped");
    default:
      return LocalError("waiting for " + url.Authority() + " failed: " + ErrnoText(errno));
  }
}

// The first address that accepts a connection; nothing on failure, with
// `failure` saying why.
std::optional<Socket> Connect(const addrinfo* addresses, const HttpUrl& url,
                              const Deadline& deadline, int timeoutMs, ProbeResult& failure) {
  // Stands if the list is empty. Otherwise the reason from the last address tried replaces it.
  failure = Offline("cannot connect to " + url.Authority());
  for (const addrinfo* address = addresses; address; address = address->ai_next) {
    Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                           address->ai_protocol));
    if (socket.fd() < 0) {
      failure = LocalError("cannot open a socket: " + ErrnoText(errno));
      continue;
    }
    // On a non-blocking socket EINPROGRESS means the connection is still being made, so it is not
    // a failure.
    if (::connect(socket.fd(), address->ai_addr, address->ai_addrlen) != 0 &&
        errno != EINPROGRESS) {
      failure = Offline("cannot connect to " + url.Authority() + ": " + ErrnoText(errno));
      continue;
    }
    auto wait = deadline.For(socket.fd(), POLLOUT);
    // A timeout or cancel ends the whole attempt instead of moving on, because the other addresses
    // share the same deadline.
    if (wait != Deadline::Wait::Ready) {
      failure = WaitFailure(wait, url, timeoutMs);
      return std::nullopt;
    }
    // Ready for writing only says that the attempt has ended. SO_ERROR tells how: 0 for connected,
    // else the reason, such as a refused connection.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
      failure = Offline("cannot connect to " + url.Authority() + ": " + ErrnoText(error));
      continue;
    }
    return socket;
  }
  return std::nullopt;
}

// Sends all of `request`; nothing on success, else why not.
std::optional<ProbeResult> Send(const Socket& socket, std::string_view request, const HttpUrl& url,
                                const Deadline& deadline, int timeoutMs) {
  while (!request.empty()) {
    auto wait = deadline.For(socket.fd(), POLLOUT);
    if (wait != Deadline::Wait::Ready) return WaitFailure(wait, url, timeoutMs);
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; otherwise SIGPIPE
    // would by default end the game.
    ssize_t sent = ::send(socket.fd(), request.data(), request.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return Offline("sending to " + url.Authority() + " failed: " + ErrnoText(errno));
    }
    // send may take only part of the request, so the loop goes on with the rest.
    request.remove_prefix(static_cast<size_t>(sent));
  }
  return std::nullopt;
}

// Where the body starts, and how long it is when the headers say so.
struct AnswerHead {
  size_t bodyStart = 0;
  std::optional<size_t> contentLength;
};

// Gives nothing until the blank line that ends the headers has arrived. In "HTTP/1.1 200 OK"
// followed by that blank line, end is 15 and the body starts at 19.
std::optional<AnswerHead> ReadHead(std::string_view answer) {
  size_t end = answer.find("\r\n\r\n");
  if (end == std::string_view::npos) return std::nullopt;
  AnswerHead head{end + 4, std::nullopt};
  std::string_view headers = answer.substr(0, end);
  // Starting at the first line break skips the status line.
  size_t line = headers.find("\r\n");
  while (line != std::string_view::npos) {
    std::string_view rest = headers.substr(line + 2);
    size_t next = rest.find("\r\n");
    std::string_view header = rest.substr(0, next);
    if (StartsWithNoCase(header, "content-length:")) {
      // 15 is the length of "content-length:".
      std::string_view value = header.substr(15);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      size_t length = 0;
      auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (error == std::errc{}) head.contentLength = length;
    }
    // next counts from the start of rest, which lies 2 past line, so both are added to get a
    // position in headers again. After the last header it is npos, which ends the loop.
    line = next == std::string_view::npos ? next : line + 2 + next;
  }
  return head;
}

// Without a Content-Length the end cannot be known from the text, so this stays false and Receive
// reads until the server closes, the cap or the deadline.
bool IsComplete(std::string_view answer) {
  auto head = ReadHead(answer);
  return head && head->contentLength && answer.size() >= head->bodyStart + *head->contentLength;
}

// Reads until the server closes, the answer is complete or the cap is met.
// Nothing on success, else why not.
std::optional<ProbeResult> Receive(const Socket& socket, std::string& answer, const HttpUrl& url,
                                   const Deadline& deadline, int timeoutMs) {
  char buffer[4096];
  // The cap is tested before each read, so the answer can exceed it by up to one buffer less a
  // byte.
  while (answer.size() < kMaxAnswerBytes && !IsComplete(answer)) {
    auto wait = deadline.For(socket.fd(), POLLIN);
    if (wait != Deadline::Wait::Ready) return WaitFailure(wait, url, timeoutMs);
    ssize_t received = ::recv(socket.fd(), buffer, sizeof buffer, 0);
    if (received < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return Offline("reading from " + url.Authority() + " failed: " + ErrnoText(errno));
    }
    // Zero bytes mean the server closed its side. That is a normal end here, and Judge decides
    // what the bytes are worth.
    if (received == 0) break;
    answer.append(buffer, static_cast<size_t>(received));
  }
  return std::nullopt;
}

// An empty answer is Offline, while any answer that is not the expected one is a Mismatch:
// something replied, but perhaps not the intended server, as with a network's login page.
ProbeResult Judge(std::string_view answer, std::string_view expect, const HttpUrl& url) {
  auto mismatch = [&](std::string why) {
    return ProbeResult{ReachabilityStatus::Mismatch, url.Authority() + " " + why};
  };
  if (answer.empty()) return Offline(url.Authority() + " closed the connection without an answer");
  int status = 0;
  // Checks the fixed layout "HTTP/1.1 200": the space is at index 8 and the status at 9 to 11,
  // hence at least 12 characters. from_chars must use up all three, so "20x" is refused.
  if (!answer.starts_with("HTTP/1.") || answer.size() < 12 || answer[8] != ' ' ||
      std::from_chars(answer.data() + 9, answer.data() + 12, status).ptr != answer.data() + 12) {
    return mismatch("did not answer in HTTP");
  }
  if (status != 200) return mismatch("answered " + std::to_string(status) + " instead of 200");
  auto head = ReadHead(answer);
  std::string_view body = head ? answer.substr(head->bodyStart) : std::string_view{};
  if (!expect.empty() && body.find(expect) == std::string_view::npos)
    return mismatch("answered without the expected text");
  return {ReachabilityStatus::NetVerified, url.Authority() + " answered as expected"};
}

}  // namespace

// An IPv6 host is recognised by its colons and put in brackets, so that they do not run into the
// port: "::1" with port 80 gives "[::1]:80".
std::string HttpUrl::Authority() const {
  bool ipv6 = host.find(':') != std::string::npos;
  return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error) {
  auto refuse = [&](std::string why) -> std::optional<HttpUrl> {
    error = "reachability_url \"" + std::string(url) + "\": " + why;
    return std::nullopt;
  };
  // Done before any splitting, so no accepted part can carry a line break into the request that
  // ProbeHttp builds.
  for (char c : url) {
    if (!IsUrlCharacter(c)) return refuse("has a space, a control character or a non-ASCII byte");
  }
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return refuse("is not an http:// URL");
  if (!StartsWithNoCase(url, "http://"))
    return refuse("only http:// is supported (the check carries no TLS)");
  std::string_view rest = url.substr(7);
  size_t targetStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, targetStart);
  std::string_view target = targetStart == std::string_view::npos ? "" : rest.substr(targetStart);
  // The fragment is cut off, as it is not sent to a server. Without a '#', find gives npos and the
  // whole target stays.
  target = target.substr(0, target.find('#'));

  HttpUrl parsed;
  std::optional<std::string_view> portText;  // set when a colon follows the host
  // Brackets are handled apart because an IPv6 host has colons of its own; the port's colon can
  // only follow the closing bracket.
  if (authority.starts_with('[')) {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return refuse("has an unclosed [ in its host");
    parsed.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (after.starts_with(':'))
      portText = after.substr(1);
    else if (!after.empty())
      return refuse("has text after its IPv6 host");
    for (char c : parsed.host) {
      if (!IsHexOrColon(c)) return refuse("has a malformed IPv6 host");
    }
  } else {
    size_t colon = authority.find(':');
    parsed.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    for (char c : parsed.host) {
      if (!IsHostCharacter(c)) return refuse("has a character its host may not have");
    }
  }
  if (parsed.host.empty()) return refuse("has no host");
  if (portText) {
    int port = 0;
    auto [ptr, parseError] =
        std::from_chars(portText->data(), portText->data() + portText->size(), port);
    if (portText->empty() || parseError != std::errc{} ||
        ptr != portText->data() + portText->size() || port < 1 || port > 65535)
      return refuse("has a port that is not a number from 1 to 65535");
    parsed.port = port;
  }
  parsed.path = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
  return parsed;
}

ProbeResult ProbeHttp(const HttpUrl& url, std::string_view expect, int timeoutMs, int cancelFd) {
  Deadline deadline(timeoutMs, cancelFd);
  addrinfo hints{};
  // Either address family will do; Connect tries the results in the order given.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  AddressList addresses;
  int resolved =
      ::getaddrinfo(url.host.c_str(), std::to_string(url.port).c_str(), &hints, addresses.out());
  if (resolved != 0) {
    std::string why = resolved == EAI_SYSTEM ? ErrnoText(errno) : ::gai_strerror(resolved);
    // Running out of memory or a system error is this machine's trouble and counts as Error; other
    // lookup failures count as Offline.
    bool local = resolved == EAI_MEMORY || resolved == EAI_SYSTEM;
    return {local ? ReachabilityStatus::Error : ReachabilityStatus::Offline,
            "cannot resolve " + url.host + ": " + why};
  }
  ProbeResult failure;
  auto socket = Connect(addresses.first(), url, deadline, timeoutMs, failure);
  if (!socket) return failure;
  // "Connection: close" asks the server to close after answering, which ends Receive when there is
  // no Content-Length.
  std::string request = "GET " + url.path + " HTTP/1.1\r\nHost: " + url.Authority() +
                        "\r\nUser-Agent: cutline/" CUTLINE_VERSION
                        "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  if (auto sendFailure = Send(*socket, request, url, deadline, timeoutMs)) return *sendFailure;
  std::string answer;
  if (auto receiveFailure = Receive(*socket, answer, url, deadline, timeoutMs)) {
    // A verified answer may arrive before a slow server closes.
    ProbeResult partial = Judge(answer, expect, url);
    // Only a verified partial answer is used. A mismatch is not trusted here, since the expected
    // text might still have been on its way, so the reading failure is reported instead.
    if (partial.status == ReachabilityStatus::NetVerified) return partial;
    return *receiveFailure;
  }
  return Judge(answer, expect, url);
}

}  // namespace cutline
