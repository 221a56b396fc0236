#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Button;
class Image;
class Text;
struct HintData;

// How the popups of the hints open: shown at once, growing from nothing to
// their size in a tenth of a second with a small overshoot.
void PopIn(Node& window);

// The hint popup's detail view: the picture and the sentence of one hint.
class PopupHintDetail : public Behaviour {
 public:
  static constexpr double kPopSeconds = 0.1;

  void SetHint(const HintData& hint);
  void Open();
  void Close();
  // The back button: hands over to whoever opened the view.
  void OnClickBack();

  std::function<void()> OnEventBack;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  WeakRef<Button> buttonBack;
  WeakRef<Text> textDesc;
  WeakRef<Image> imgHint;
};

}  // namespace cutline
