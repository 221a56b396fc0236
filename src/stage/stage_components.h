#pragma once

namespace cutline {

class ComponentRegistry;

// Names the stage's components for layouts: the backgrounds and their
// spots, the overlays and camera, the cursor and input area, the touch
// marks and effects, the safe-area fit and the portrait.
void RegisterStageComponents(ComponentRegistry& registry);

}  // namespace cutline
