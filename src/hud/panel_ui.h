#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class Image;

// The large illustrated panel the "Panel" command shows over the scene, by
// number, each with its own entrance animation.
class PanelUI : public Behaviour {
 public:
  static constexpr int kHide = -1;

  void OnShowPanel(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The picture of panel `n`: the second panel carries writing and has a
  // version of its own for languages other than Korean.
  const std::string* PanelPicture(int n) const;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::string> panelImageList;
  WeakRef<Image> panelImage;
  WeakRef<Animator> animator;
  EventListeners listeners_;
};

}  // namespace cutline
