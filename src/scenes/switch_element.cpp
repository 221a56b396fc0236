/*
 * Turns taps on a picture into steps through a picture list. Awake adds a touch component that
 * calls the virtual OnEvent; by default this goes through Advance to the virtual Set, so a
 * subclass can replace either. HIDE_INTERACTION deactivates the node and leaves state as it was.
 */
#include "scenes/switch_element.h"

#include "engine/image.h"
#include "engine/layout_reader.h"
#include "hud/ui_sound.h"

namespace cutline {

void SwitchElement::Deserialize(LayoutReader& reader) {
  reader.Sound("soundClipName", soundClipName);
  reader.Read("view", view);
  reader.Pictures("spriteList", spriteList);
  if (!reader.Has("view")) reader.Fail("view", "a switch element needs its picture");
}

void SwitchElement::Awake() {
  if (Image* image = View()) {
    image->AddComponent<SwitchElementImage>().OnEvent = [self = WeakRef<SwitchElement>(this)] {
      if (self) self->OnEvent();
    };
  }
  listeners_.On(EVENT_TYPE::HIDE_INTERACTION,
                onEvent::Bind<&SwitchElement::OnHideInteraction>(this));
}

void SwitchElement::OnDestroy() {
  listeners_.OffAll();
}

void SwitchElement::OnHideInteraction(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

bool SwitchElement::ShowPicture(int32_t index) {
  if (index < 0 || index >= PictureCount()) return false;
  if (Image* image = View()) image->SetPicture(spriteList[static_cast<size_t>(index)]);
  return true;
}

void SwitchElement::Set(int32_t newState) {
  state = newState;
  ShowPicture(state);
}

void SwitchElement::Advance(bool withSound) {
  // With three pictures state runs from 0 to 3; at 3 ShowPicture finds nothing, picture 2 stays,
  // and later touches stop here.
  if (state >= PictureCount()) return;
  if (withSound && state == 0 && !soundClipName.empty()) PlayUiSound(soundClipName);
  Set(state + 1);
}

void SwitchElement::OnEvent() {
  Advance(true);
}

}  // namespace cutline
