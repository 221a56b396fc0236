#include "hud/hud_components.h"

namespace cutline {

void RegisterGameMenuComponents(ComponentRegistry&) {}

}  // namespace cutline
