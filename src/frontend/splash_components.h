#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the first scene's, the title's and the popups' components under
// their class names, with the methods their layouts bind (a Button's
// "onClick": [{"node": "/Canvas/Splash", "method": "OnMenuButtonEvent"}]).
// Buttons with one job of their own (new game, continue, chapter select, a
// popup button) take the click themselves and need no binding.
void RegisterSplashComponents(ComponentRegistry& registry);

}  // namespace cutline
