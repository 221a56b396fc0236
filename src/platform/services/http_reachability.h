#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/reachability.h"
#include "platform/services/http_probe.h"

namespace cutline {

// The settings `reachability_url`, `reachability_expect`,
// `reachability_timeout_ms` and `reachability_interval_s`.
struct HttpReachabilitySettings {
  std::string url{};
  std::string expect{};  // text the answer's body must contain; empty: any body
  int timeoutMs = 3000;
  double intervalSeconds = 30.0;  // 0: only when asked
};

// The reachability checker of the method `http`: a worker thread asks the
// configured http:// address at start, every interval and whenever Check()
// is called. PendingVerification shows while the first check and each asked
// check run; a periodic re-check keeps the last status until its answer
// differs, so a verified game is not blocked by its own routine checks.
// A malformed address is an Error from the start, and nothing is asked.
class HttpReachability final : public Reachability {
 public:
  explicit HttpReachability(HttpReachabilitySettings settings);
  HttpReachability(const HttpReachability&) = delete;
  HttpReachability& operator=(const HttpReachability&) = delete;
  ~HttpReachability() override;

  void SetStatusChangedCallback(StatusChangedCallback callback) override;
  ReachabilityStatus Status() const override { return status_.load(); }
  std::string Detail() const override;
  void Check() override;
  void Poll() override;

 private:
  void Run();
  // Called with mutex_ held.
  void SetStatus(ReachabilityStatus status, std::string detail);

  HttpReachabilitySettings settings_;
  std::optional<HttpUrl> url_;
  std::atomic<ReachabilityStatus> status_{ReachabilityStatus::PendingVerification};
  StatusChangedCallback callback_;  // main thread only

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool checkAsked_ = true;
  std::string detail_;
  std::vector<ReachabilityStatus> changes_;
  // Written to on destruction so that a probe in flight gives up at once.
  int cancelPipe_[2] = {-1, -1};
  std::thread worker_;
};

}  // namespace cutline
