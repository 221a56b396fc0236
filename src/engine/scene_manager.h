#pragma once

#include <string>
#include <string_view>

#include "engine/signal.h"

namespace cutline {

class Runtime;

// Switches between the game's scenes (the first scene, "Splash", "Game"):
// each is a layout file scenes/<name>.json. Loading replaces every root of
// the tree that is not persistent (DontDestroyOnLoad) with the scene's
// roots; persistent roots stay, in front of the new ones.
class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

  // Takes effect at the end of the frame; the last request of a frame wins.
  // A scene that cannot be loaded is logged and the current one stays.
  void LoadScene(std::string name);
  // Loads at once (start-up and tests). Throws LayoutError, and then
  // changes nothing.
  void LoadSceneNow(std::string_view name);

  const std::string& activeScene() const { return activeScene_; }
  bool loadPending() const { return !pending_.empty(); }

  // After a scene's components had Awake and OnEnable.
  Signal<const std::string&> sceneLoaded;

 private:
  friend class Runtime;
  void ProcessPending();

  Runtime& runtime_;
  std::string activeScene_;
  std::string pending_;
};

}  // namespace cutline
