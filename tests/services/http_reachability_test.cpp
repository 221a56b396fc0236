/*
 * Runs the HTTP reachability checker against real sockets on the loopback interface. A one-thread
 * server sends back a fixed answer, and most tests build settings for its URL, hand them to a
 * checker and poll that checker until a wanted status shows or the wait runs out. The test thread
 * and the server thread share the answer and the last request under a mutex. Tests of malformed
 * addresses, URL parsing and the factory need no server, since they look only at results that are
 * there as soon as the call returns.
 */
#include "platform/services/http_reachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/always_reachable.h"
#include "platform/services/service_factory.h"

namespace cutline {
namespace {

using namespace std::chrono_literals;

// A one-thread HTTP server on an ephemeral port of 127.0.0.1 that gives
// every request the same answer (or, when told so, holds the connection
// without answering). It stops with the test.
class TinyHttpServer {
 public:
  // When a socket step fails, the constructor records a test failure and returns early. The port
  // then stays 0 and no thread runs, a state the destructor allows for.
  explicit TinyHttpServer(std::string answer, bool answers = true)
      : answer_(std::move(answer)), answers_(answers) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is still zero, so bind lets the kernel choose a free one. getsockname
    // then overwrites address with the port really given, which Url() needs. The chain stops at
    // the first call that fails.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "cannot start the test server";
      return;
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, once the socket listens. Serve() reads listener_ without a lock,
    // which works because nothing writes it after this point.
    thread_ = std::thread([this] { Serve(); });
  }

  // The order matters: the flag ends the loop, the join waits for the thread, and only then are
  // the descriptors closed. After the join nobody else touches held_, so it needs no lock here.
  ~TinyHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : held_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
  }

  std::string Url(std::string_view path = "/generate_204") const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  void SetAnswer(std::string answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }

  // Returns a copy made under the lock. It is empty until a first request has been read, which
  // lets a test use it as a sign that a probe has reached the server.
  std::string LastRequest() {
    std::lock_guard lock(mutex_);
    return lastRequest_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd listening{listener_, POLLIN, 0};
      // The wait is cut into slices of 20 ms so that the loop gets back to stop_. A plain blocking
      // accept could sleep for good and hang the join in the destructor.
      if (::poll(&listening, 1, 20) <= 0) continue;
      int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      // The request is read before the lock is taken, so a slow client does not block SetAnswer()
      // or LastRequest() on the test thread.
      std::string request = ReadRequest(client);
      std::lock_guard lock(mutex_);
      lastRequest_ = request;
      // A silent server keeps the descriptor open until its destructor. Closing it here would give
      // the client an end of stream at once instead of a wait without an answer.
      if (!answers_) {
        held_.push_back(client);
        continue;
      }
      // MSG_NOSIGNAL turns a send to a client that has already gone into an error return. Without
      // it SIGPIPE would end the whole test process.
      [[maybe_unused]] ssize_t sent = ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    // The blank line that ends the header may arrive split over two reads, so the search covers
    // everything received so far and not just the last piece. A second of silence, an end of
    // stream, an error or 100 reads end the loop too, and the caller then gets whatever had come.
    for (int reads = 0; reads < 100 && request.find("\r\n\r\n") == std::string::npos; ++reads) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 1000) <= 0) break;
      ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
      if (received <= 0) break;
      request.append(buffer, static_cast<size_t>(received));
    }
    return request;
  }

  int listener_ = -1;
  int port_ = 0;
  // Guards answer_ and lastRequest_, which both threads use. answers_ is set once by the
  // constructor and so is read without it.
  std::mutex mutex_;
  std::string answer_;
  std::string lastRequest_;
  bool answers_;
  std::vector<int> held_;
  // Atomic because the destructor sets it on the test thread while Serve() reads it outside the
  // lock.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port of 127.0.0.1 on which nothing listens.
int UnusedPort() {
  // Binding to port 0 makes the kernel pick a free port. The socket never listens and is closed
  // before the return, so a connection to that port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// The reason phrase is the same odd word for every status, so a checker has to judge by the
// number. Content-Length counts the bytes of the body: "ok" gives 2.
std::string Answer(int status, std::string_view body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// Polls the checker until `done` holds, for a few seconds at most.
bool WaitFor(Reachability& checker, const std::function<bool()>& done) {
  // Each round polls before it asks done(), so the condition sees what that poll delivered. The
  // steady clock keeps the limit right even if the system time is changed meanwhile.
  for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
    checker.Poll();
    if (done()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

bool WaitForStatus(Reachability& checker, ReachabilityStatus status) {
  return WaitFor(checker, [&] { return checker.Status() == status; });
}

// The 2000 ms timeout is shorter than the 5 s that WaitFor allows, so a probe that runs into it
// can still end within the wait. Tests that need another timeout or interval change the returned
// value before they build the checker.
HttpReachabilitySettings Settings(std::string url, std::string expect = {}) {
  return {.url = std::move(url),
          .expect = std::move(expect),
          .timeoutMs = 2000,
          .intervalSeconds = 0.0};
}

TEST(HttpReachabilityTest, JudgesTheAnswer) {
  struct Case {
    std::string answer;
    std::string expect;
    ReachabilityStatus status;
  };
  // The status code and the body both count: a 500 that contains the expected word is still a
  // Mismatch, and so is a 200 whose body lacks it. The HTTP/1.0 answer has no length, so its body
  // ends where the server closes the connection.
  for (const Case& c : std::vector<Case>{
           {Answer(200, "cutline online"), "online", ReachabilityStatus::NetVerified},
           {Answer(200, "anything"), "", ReachabilityStatus::NetVerified},
           {"HTTP/1.0 200 OK\r\n\r\nno length, closed by the server", "closed",
            ReachabilityStatus::NetVerified},
           {Answer(200, "<html>sign in to the hotel wifi</html>"), "online",
            ReachabilityStatus::Mismatch},
           {Answer(302, ""), "", ReachabilityStatus::Mismatch},
           {Answer(500, "online"), "online", ReachabilityStatus::Mismatch},
           {"SSH-2.0-OpenSSH\r\n", "", ReachabilityStatus::Mismatch},
           {"", "", ReachabilityStatus::Offline},
       }) {
    // Server and checker are new for every case, so no status carries over. The checker is
    // declared second and is therefore destroyed first, while its server still runs.
    TinyHttpServer server(c.answer);
    HttpReachability checker(Settings(server.Url(), c.expect));
    // Waits for any verdict, not for the right one. A wrong verdict then fails at once in the next
    // check, with its detail, rather than after five seconds.
    EXPECT_TRUE(WaitFor(
        checker, [&] { return checker.Status() != ReachabilityStatus::PendingVerification; }));
    EXPECT_EQ(checker.Status(), c.status) << c.answer << "\n" << checker.Detail();
  }
}

TEST(HttpReachabilityTest, AsksForThePathWithAHostHeader) {
  TinyHttpServer server(Answer(200, "ok"));
  HttpReachability checker(Settings(server.Url("/probe?v=1#top")));
  ASSERT_TRUE(WaitForStatus(checker, ReachabilityStatus::NetVerified));
  std::string request = server.LastRequest();
  // The query goes into the request line, while the fragment "#top" must not be sent.
  EXPECT_TRUE(request.starts_with("GET /probe?v=1 HTTP/1.1\r\n")) << request;
  // The match stops at the colon because the port differs from run to run.
  EXPECT_NE(request.find("\r\nHost: 127.0.0.1:"), std::string::npos) << request;
}

TEST(HttpReachabilityTest, OfflineWhenNothingListensOrAnswers) {
  HttpReachability refused(Settings("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/"));
  ASSERT_TRUE(WaitForStatus(refused, ReachabilityStatus::Offline));
  EXPECT_NE(refused.Detail().find("cannot connect to 127.0.0.1:"), std::string::npos)
      << refused.Detail();

  // This server accepts and reads but never replies, so the connection succeeds and only the
  // timeout can end the probe. That is why the timeout is lowered to 100 ms, a number the detail
  // text must repeat.
  TinyHttpServer silent("", false);
  HttpReachabilitySettings settings = Settings(silent.Url());
  settings.timeoutMs = 100;
  HttpReachability unanswered(settings);
  ASSERT_TRUE(WaitForStatus(unanswered, ReachabilityStatus::Offline));
  EXPECT_NE(unanswered.Detail().find("within 100 ms"), std::string::npos) << unanswered.Detail();
}

TEST(HttpReachabilityTest, StatusChangesArriveOnlyThroughPoll) {
  TinyHttpServer server(Answer(200, "ok"));
  HttpReachability checker(Settings(server.Url()));
  std::vector<ReachabilityStatus> seen;
  // seen has no lock of its own: the test depends on the callback running on this thread, inside
  // Poll(). It also depends on no change being lost between the constructor and this line.
  checker.SetStatusChangedCallback([&](ReachabilityStatus status) { seen.push_back(status); });
  ASSERT_TRUE(WaitFor(
      checker, [&] { return !seen.empty() && seen.back() == ReachabilityStatus::NetVerified; }));
  // The checker starts as pending: the first change is to its answer.
  EXPECT_EQ(seen, std::vector<ReachabilityStatus>{ReachabilityStatus::NetVerified});

  // An asked check shows as pending again and finds the new answer.
  server.SetAnswer(Answer(503, ""));
  // Clearing the list leaves only the changes of the second check, so the expected list below can
  // begin with the pending status.
  seen.clear();
  checker.Check();
  ASSERT_TRUE(WaitForStatus(checker, ReachabilityStatus::Mismatch));
  // One more poll, so that a change delivered late or twice would show up in seen.
  checker.Poll();
  EXPECT_EQ(seen, (std::vector<ReachabilityStatus>{ReachabilityStatus::PendingVerification,
                                                   ReachabilityStatus::Mismatch}));
}

TEST(HttpReachabilityTest, PeriodicChecksKeepTheStatusUntilTheAnswerDiffers) {
  TinyHttpServer server(Answer(200, "ok"));
  HttpReachabilitySettings settings = Settings(server.Url());
  // At 20 ms between checks, the new answer below is found without a call to Check().
  settings.intervalSeconds = 0.02;
  HttpReachability checker(settings);
  std::vector<ReachabilityStatus> seen;
  checker.SetStatusChangedCallback([&](ReachabilityStatus status) { seen.push_back(status); });
  ASSERT_TRUE(WaitForStatus(checker, ReachabilityStatus::NetVerified));
  server.SetAnswer(Answer(404, ""));
  ASSERT_TRUE(WaitForStatus(checker, ReachabilityStatus::Mismatch));
  checker.Poll();
  // Checks that repeat an earlier verdict add nothing, and unlike an asked check a periodic one
  // does not pass through PendingVerification. However many probes ran, exactly two changes are
  // left.
  EXPECT_EQ(seen, (std::vector<ReachabilityStatus>{ReachabilityStatus::NetVerified,
                                                   ReachabilityStatus::Mismatch}));
}

TEST(HttpReachabilityTest, StoppingDuringAProbeDoesNotWaitForItsTimeout) {
  TinyHttpServer silent("", false);
  HttpReachabilitySettings settings = Settings(silent.Url());
  settings.timeoutMs = 60000;
  // Held by pointer so that the test can destroy the checker at a chosen moment, in the middle of
  // a probe.
  auto checker = std::make_unique<HttpReachability>(settings);
  // Once the server has a request, the probe is past connecting and waits for an answer that will
  // not come. Destroying the checker earlier might miss that state.
  ASSERT_TRUE(WaitFor(*checker, [&] { return !silent.LastRequest().empty(); }));
  checker.reset();  // would hang for a minute if the probe were not cancelled
}

TEST(HttpReachabilityTest, AMalformedAddressIsAnErrorFromTheStart) {
  struct Case {
    std::string url;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"https://example.org/", "only http:// is supported (the check carries no TLS)"},
           {"ftp://example.org/", "only http:// is supported"},
           {"example.org/ping", "is not an http:// URL"},
           {"http:///ping", "has no host"},
           {"http://exa_mple.org/", "has a character its host may not have"},
           {"http://user@example.org/", "has a character its host may not have"},
           {"http://example.org:0/", "has a port that is not a number from 1 to 65535"},
           {"http://example.org:http/", "has a port that is not a number from 1 to 65535"},
           {"http://example.org:/", "has a port that is not a number from 1 to 65535"},
           {"http://[::1/", "has an unclosed [ in its host"},
           {"http://example.org/a b", "has a space, a control character or a non-ASCII byte"},
           {"http://example.org/\r\nX-Injected: 1", "has a space, a control character"},
           {"", "is not an http:// URL"},
       }) {
    // No poll comes before the checks: the constructor itself must leave the status at Error. The
    // case with a line break in its path matters because such a path would add a header line to
    // the request.
    HttpReachability checker(Settings(c.url));
    EXPECT_EQ(checker.Status(), ReachabilityStatus::Error) << c.url;
    EXPECT_NE(checker.Detail().find(c.message), std::string::npos) << checker.Detail();
    // The detail begins with the name of the setting, so that a reader of the message knows which
    // one to correct.
    EXPECT_TRUE(checker.Detail().starts_with("reachability_url ")) << checker.Detail();
  }
}

TEST(HttpUrlTest, ReadsHostPortAndPath) {
  struct Case {
    std::string url;
    HttpUrl parsed;
  };
  // A missing port becomes 80 and a missing path "/", so "?x=1" straight after the host turns into
  // "/?x=1". The scheme matches in capitals too, while the host keeps its case. An IPv6 host loses
  // its brackets and a fragment is dropped.
  for (const Case& c : std::vector<Case>{
           {"http://example.org", {"example.org", 80, "/"}},
           {"HTTP://Example.org:8080/ping", {"Example.org", 8080, "/ping"}},
           {"http://10.0.0.1?x=1", {"10.0.0.1", 80, "/?x=1"}},
           {"http://[::1]:81/a#frag", {"::1", 81, "/a"}},
       }) {
    std::string error;
    auto parsed = ParseHttpUrl(c.url, error);
    ASSERT_TRUE(parsed) << c.url << ": " << error;
    EXPECT_EQ(parsed->host, c.parsed.host);
    EXPECT_EQ(parsed->port, c.parsed.port);
    EXPECT_EQ(parsed->path, c.parsed.path);
  }
  // Authority() puts the brackets back, because without them the colons of ::1 would run into the
  // one before the port.
  EXPECT_EQ((HttpUrl{"::1", 81, "/"}.Authority()), "[::1]:81");
}

TEST(ReachabilityFactoryTest, TheSettingChoosesTheChecker) {
  auto none = CreateReachability("none", {});
  EXPECT_NE(dynamic_cast<AlwaysReachable*>(none.get()), nullptr);
  EXPECT_EQ(none->Status(), ReachabilityStatus::NetVerified);

  struct Bad {
    std::string method;
    HttpReachabilitySettings settings;
    std::string message;
  };
  for (const Bad& bad : std::vector<Bad>{
           {"ping", {}, "reachability \"ping\" is not a known method (none or http)"},
           {"http", {.timeoutMs = 0}, "reachability_timeout_ms must be from 1 to 60000, not 0"},
           {"http", {.intervalSeconds = -1.0}, "reachability_interval_s must be from 0 to 86400"},
       }) {
    // Success here is the exception. A normal return reaches ADD_FAILURE, and an exception of
    // another type leaves the test and fails it.
    try {
      CreateReachability(bad.method, bad.settings);
      ADD_FAILURE() << "accepted " << bad.method;
    } catch (const ServiceSettingError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace cutline
