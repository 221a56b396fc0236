#pragma once

#include "core/mono_singleton.h"
#include "platform/reachability.h"

namespace cutline {

// Exposes the internet-reachability checker to the game: every step of play
// asks CurrentNetStatus and shows the network alert unless it is
// NetVerified. Each frame it lets the checker deliver its status changes.
class IRVManager : public MonoSingleton<IRVManager> {
 public:
  // Error when no checker is bound (a start-up fault, reported once).
  ReachabilityStatus CurrentNetStatus() const;
  // Asks the checker to verify the connection again.
  void CheckAgain();

  Reachability* reachabilityChecker = nullptr;

 protected:
  void SingletonAwake() override;
  void Start() override;
  void Update() override;
};

}  // namespace cutline
