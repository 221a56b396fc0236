#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Button;

// The offer after a game over: watch a rewarded ad to go back to the last
// decision, or restart the chapter (the back action of the game over).
class PopupReward : public Behaviour {
 public:
  void Open();
  void Close();
  void OnClickBack();
  void OnClickShowReward();
  void OnRewarded();

  std::function<void()> OnEventkBack;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  WeakRef<Button> buttonWatchAd;
  WeakRef<Button> buttonRestart;
};

}  // namespace cutline
