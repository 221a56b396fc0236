#pragma once

#include "core/mono_singleton.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Button;
class Text;

// Owns the loading overlay (shown while a rewarded ad opens) and the network
// alert (shown instead of a step of play while the connection is not
// verified). The overlay cycles "Loading..." → "Loading." → "Loading.." and
// hides itself after three cycles, so a network that never answers leaves
// it up for 6.75 s at most. The alert's confirm button hides it only once
// the connection is verified.
class GameUIManager : public MonoSingleton<GameUIManager> {
 public:
  static constexpr double kLoadingStepSeconds = 0.75;
  static constexpr int kLoadingCycles = 3;

  void ShowLoading();
  void HideLoading();
  void ShowAlertNetwork();
  // Hides the alert when the connection is verified; otherwise it stays and
  // the checker is asked to verify again, so a later press can succeed.
  void HideAlertNetwork();

  void Deserialize(LayoutReader& reader) override;

  WeakRef<Node> loadingPanel;
  WeakRef<Text> loadingText;
  WeakRef<Node> networkAlert;
  WeakRef<Button> confirmAlert;

 protected:
  void Start() override;

 private:
  Routine AnimateLoading();

  RoutineHandle loadingAnimation_;
};

}  // namespace cutline
