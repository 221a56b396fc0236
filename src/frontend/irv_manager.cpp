#include "frontend/irv_manager.h"

#include "engine/runtime.h"

namespace cutline {

void IRVManager::SingletonAwake() {
  reachabilityChecker = runtime().services().reachability;
  if (!reachabilityChecker)
    runtime().LogError("IRVManager: no reachability checker is bound; play stays blocked");
}

void IRVManager::Start() {
  if (!reachabilityChecker) return;
  // The game reads the status when it needs it; a change needs no action,
  // but a checker that cannot work says why.
  reachabilityChecker->SetStatusChangedCallback([this](ReachabilityStatus status) {
    if (status == ReachabilityStatus::Error && reachabilityChecker)
      runtime().LogError("the connection cannot be checked: " + reachabilityChecker->Detail());
  });
}

void IRVManager::Update() {
  if (reachabilityChecker) reachabilityChecker->Poll();
}

ReachabilityStatus IRVManager::CurrentNetStatus() const {
  return reachabilityChecker ? reachabilityChecker->Status() : ReachabilityStatus::Error;
}

void IRVManager::CheckAgain() {
  if (reachabilityChecker) reachabilityChecker->Check();
}

}  // namespace cutline
