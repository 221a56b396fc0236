#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the dialogue layer's components under their class names, with
// the methods their layouts bind. The app calls it before the first layout
// loads.
//
// The overlays that start hidden (skip button, choice list, panel, photo,
// notice, fade) hide themselves once they have registered on the bus: keep
// their nodes active in the layout, or they never hear their events. The
// single-job buttons (next, a choice) take the pointer themselves and need
// only a raycast target (an Image) on their node; the skip button is a
// Button whose click the layout binds to SkipButton.OnTouched.
void RegisterHudComponents(ComponentRegistry& registry);

// One registration per family, each in the file beside its classes.
void RegisterTopBarComponents(ComponentRegistry& registry);    // top bar, room map, exit button
void RegisterGameMenuComponents(ComponentRegistry& registry);  // the game screen's overlay and menu

}  // namespace cutline
