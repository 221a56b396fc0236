/*
 * Makes three component classes known to the registry by name. Only the phone also names methods,
 * the ones a layout or animation can bind by string, so renaming one of those strings breaks its
 * binding; the bus handlers are not among them.
 */
#include "engine/component_registry.h"
#include "scenes/chat_log.h"
#include "scenes/phone.h"
#include "scenes/scenes_components.h"
#include "scenes/tablet_content_figure.h"

namespace cutline {

void RegisterPhoneComponents(ComponentRegistry& registry) {
  registry.Register<TabletContentFigure>("TabletContentFigure");
  registry.Register<ChatLog>("ChatLog");
  registry.Register<Phone>("Phone")
      .Method("OnReceiveButtonTouched", &Phone::OnReceiveButtonTouched)
      .Method("OnNotReceiveButtonTouched", &Phone::OnNotReceiveButtonTouched)
      .Method("OnCloseButtonTouched", &Phone::OnCloseButtonTouched)
      .Method("OnTalkTouched", &Phone::OnTalkTouched)
      .Method("ShowTalkPanel", &Phone::ShowTalkPanel)
      .Method("OnTalkNext", &Phone::OnTalkNext)
      .Method("OnCallSound", &Phone::OnCallSound)
      .Method("SetScreenInfo", &Phone::SetScreenInfo);
}

}  // namespace cutline
