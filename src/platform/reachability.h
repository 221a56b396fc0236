#pragma once

#include <functional>
#include <string>

namespace cutline {

// What the checker knows of the internet connection. The values are those
// the game stores and compares.
enum class ReachabilityStatus {
  Offline = 0,
  PendingVerification = 1,
  Error = 2,
  Mismatch = 3,
  NetVerified = 4,
};

// The internet-reachability checker: every step of play needs a verified
// connection. A checker may work off the main thread, but Status() is safe
// to read from the main thread at any time and the status-changed callback
// is delivered only from Poll(), which the connectivity manager calls once a
// frame.
class Reachability {
 public:
  using StatusChangedCallback = std::function<void(ReachabilityStatus)>;

  virtual ~Reachability() = default;

  virtual void SetStatusChangedCallback(StatusChangedCallback callback) = 0;
  virtual ReachabilityStatus Status() const = 0;
  // Why the status is what it is, in words, for the log ("no answer from
  // 127.0.0.1:8080 within 3000 ms"); empty when there is nothing to say.
  virtual std::string Detail() const = 0;
  // Starts a new check now (a running one is allowed to finish first).
  virtual void Check() = 0;
  // Delivers the status changes that happened since the last call.
  virtual void Poll() = 0;
};

}  // namespace cutline
