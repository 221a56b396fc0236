/*
 * Turns the number carried by CREATE_EFFECT into an index into effectTemplateList and copies that
 * template under its own node. It keeps no reference to the copy.
 */
#include "stage/effect_ui.h"

#include <stdexcept>
#include <string>

#include "content/checked_at.h"
#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

void EffectUI::Deserialize(LayoutReader& reader) {
  reader.Read("effectTemplateList", effectTemplateList);
}

void EffectUI::Awake() {
  listeners_.On(EVENT_TYPE::CREATE_EFFECT, onEvent::Bind<&EffectUI::OnCreateEffect>(this));
}

void EffectUI::OnDestroy() {
  listeners_.OffAll();
}

void EffectUI::OnCreateEffect(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "CREATE_EFFECT", [&] {
    const int name = param.AsInt();
    const Prefab* const* effect = CheckedAt(effectTemplateList, name);
    // With two templates, 0 and 1 are found, while 2 raises the error instead of reading past the
    // list.
    if (effect == nullptr) {
      throw std::out_of_range("effect " + std::to_string(name) + " has no template (" +
                              std::to_string(effectTemplateList.size()) + " templates)");
    }
    Node& copy = runtime().Instantiate(**effect, &node());
    // Sets the copy to full size at this node's origin, whatever placement the template carries.
    copy.SetLocalScale({1.0f, 1.0f});
    copy.SetLocalPosition({0.0f, 0.0f});
  });
}

}  // namespace cutline
