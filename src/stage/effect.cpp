/*
 * Starts its countdown in Start and destroys its own node after timer seconds, so whoever creates
 * it need not clean up.
 */
#include "stage/effect.h"

#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

void Effect::Deserialize(LayoutReader& reader) {
  reader.Read("timer", timer);
}

void Effect::Start() {
  StartCoroutine(DestroyLater());
}

Routine Effect::DestroyLater() {
  co_await Wait(timer);
  runtime().Destroy(node());
}

}  // namespace cutline
