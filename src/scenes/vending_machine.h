#pragma once

#include <cstdint>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class ItemAvatar;

// The side chapter's vending machine, close up: opening it with the coin
// in hand puts the coin in (the evidence is used up), and a machine that
// took the coin but gave no drink can be kicked; it shakes, and the third
// kick drops the drink. Kicks count for the whole game scene.
class VendingMachine : public Behaviour {
 public:
  static constexpr int kCoinEvidence = 42;
  static constexpr int kCoinItem = 417;
  static constexpr int kLookItem = 416;
  static constexpr int kKickItem = 386;
  static constexpr int kDropItem = 387;
  static constexpr int32_t kKicksBeforeDrop = 2;
  static constexpr int kShakeSteps = 7;
  static constexpr Vec2 kRestPosition{0.0f, -42.0f};

  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnKick();
  void OnBackButton();

  int32_t GetCount() const { return count; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Shake();
  void PlaceMachine(Vec2 offset);
  int RandomInt(int minInclusive, int maxExclusive) const;

  int32_t count = 0;
  std::vector<WeakRef<ItemAvatar>> itemList;
  WeakRef<Node> kickTouchArea;
  WeakRef<Node> vendingMachineRect;
  EventListeners listeners_;
};

}  // namespace cutline
