#pragma once

#include "platform/reachability.h"

namespace cutline {

// The reachability checker of the method `none`, the desktop's default: the
// connection is always taken as verified, so play never waits for a network.
class AlwaysReachable final : public Reachability {
 public:
  // There is never a change to report.
  void SetStatusChangedCallback(StatusChangedCallback) override {}
  ReachabilityStatus Status() const override { return ReachabilityStatus::NetVerified; }
  std::string Detail() const override { return "reachability checks are off (reachability: none)"; }
  void Check() override {}
  void Poll() override {}
};

}  // namespace cutline
