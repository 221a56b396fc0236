#include "frontend/irv_manager.h"

#include "engine/runtime.h"

namespace cutline {

void IRVManager::SingletonAwake() {
  reachabilityChecker = runtime().services().reachability;
  if (!reachabilityChecker)
    runtime().LogError("IRVManager: no reachability checker is bound; play stays blocked");
}

void IRVManager::Start() {
  // The game reads the status when it needs it; a change needs no action.
  if (reachabilityChecker) reachabilityChecker->SetStatusChangedCallback([](ReachabilityStatus) {});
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
