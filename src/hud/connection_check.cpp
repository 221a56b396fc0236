#include "hud/connection_check.h"

#include "frontend/game_ui_manager.h"
#include "frontend/irv_manager.h"

namespace cutline {

bool ConnectionCheck::Verified() {
  // Without the reachability manager (a screen tested on its own) there is
  // nothing to ask: play goes on.
  const IRVManager* reachability = IRVManager::Instance();
  if (!reachability || reachability->CurrentNetStatus() == ReachabilityStatus::NetVerified) {
    return true;
  }
  if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowAlertNetwork();
  return false;
}

}  // namespace cutline
