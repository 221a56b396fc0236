#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Text;

// The title's one-button notice window (the new episode); whoever opens it
// may say what happens once it is closed.
class PopupNotice : public Behaviour {
 public:
  PopupNotice& Show();
  PopupNotice& SetContent(std::string content);
  // The close button.
  void OnClose();

  std::function<void()> onCloseEvent;

  void Deserialize(LayoutReader& reader) override;

 private:
  WeakRef<Text> content;
};

}  // namespace cutline
