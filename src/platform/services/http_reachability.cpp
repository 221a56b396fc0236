/*
 * Asks an HTTP address on a worker thread and hands status changes over to the thread that calls
 * Poll. Run loops between probing and sleeping, SetStatus queues each change under the mutex, and
 * Poll empties that queue into the callback. Check and the destructor steer the worker through
 * flags guarded by the same mutex.
 */
#include "platform/services/http_reachability.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace cutline {

HttpReachability::HttpReachability(HttpReachabilitySettings settings)
    : settings_(std::move(settings)) {
  std::string error;
  url_ = ParseHttpUrl(settings_.url, error);
  // Held until the constructor returns: SetStatus needs it, and the worker started below blocks on
  // it in Run until the object is complete.
  std::lock_guard lock(mutex_);
  if (!url_) {
    SetStatus(ReachabilityStatus::Error, error);
    return;
  }
  if (::pipe2(cancelPipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    SetStatus(ReachabilityStatus::Error,
              std::string("cannot start the reachability check: ") + std::strerror(errno));
    return;
  }
  try {
    worker_ = std::thread([this] { Run(); });
  } catch (const std::system_error& failure) {
    SetStatus(ReachabilityStatus::Error,
              std::string("cannot start the reachability check: ") + failure.what());
  }
}

HttpReachability::~HttpReachability() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (cancelPipe_[1] >= 0) {
    [[maybe_unused]] ssize_t written = ::write(cancelPipe_[1], "x", 1);
  }
  // The worker must be gone before the pipe closes, because its probe still uses the read end.
  if (worker_.joinable()) worker_.join();
  for (int fd : cancelPipe_) {
    if (fd >= 0) ::close(fd);
  }
}

void HttpReachability::SetStatusChangedCallback(StatusChangedCallback callback) {
  callback_ = std::move(callback);
}

std::string HttpReachability::Detail() const {
  std::lock_guard lock(mutex_);
  return detail_;
}

void HttpReachability::Check() {
  {
    std::lock_guard lock(mutex_);
    checkAsked_ = true;
  }
  wake_.notify_all();
}

void HttpReachability::Poll() {
  std::vector<ReachabilityStatus> changes;
  {
    std::lock_guard lock(mutex_);
    // Taking the queue out lets the callbacks run unlocked, so a handler may call Check() or
    // Detail(). Without a callback the changes are dropped.
    changes.swap(changes_);
  }
  if (!callback_) return;
  for (ReachabilityStatus status : changes) callback_(status);
}

void HttpReachability::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (checkAsked_) {
      checkAsked_ = false;
      SetStatus(ReachabilityStatus::PendingVerification, "checking " + url_->Authority());
    }
    // The probe runs unlocked, so Detail(), Check() and Poll() never wait for the network.
    lock.unlock();
    ProbeResult result = ProbeHttp(*url_, settings_.expect, settings_.timeoutMs, cancelPipe_[0]);
    lock.lock();
    if (stopping_) break;
    SetStatus(result.status, std::move(result.detail));
    // Testing the flags keeps a Check() made during the probe, whose notification found nobody
    // waiting: the wait then returns at once.
    auto woken = [this] { return stopping_ || checkAsked_; };
    if (settings_.intervalSeconds > 0.0) {
      wake_.wait_for(lock, std::chrono::duration<double>(settings_.intervalSeconds), woken);
    } else {
      wake_.wait(lock, woken);
    }
  }
}

void HttpReachability::SetStatus(ReachabilityStatus status, std::string detail) {
  detail_ = std::move(detail);
  // The detail is replaced even when the status stays the same, but only a real change is queued.
  // The first check starts from PendingVerification, so it queues nothing until its answer.
  if (status_.exchange(status) != status) changes_.push_back(status);
}

}  // namespace cutline
