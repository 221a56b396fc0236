/*
 * Switches scenes in two steps: a request is only stored, and a later call takes it and does the
 * swap. The swap builds and resolves the new tree beside the old one, so a LayoutError thrown
 * there leaves the running scene untouched.
 */
#include "engine/scene_manager.h"

#include "engine/layout_error.h"
#include "engine/layout_library.h"
#include "engine/layout_loader.h"
#include "engine/runtime.h"

namespace cutline {

void SceneManager::LoadScene(std::string name) {
  pending_ = std::move(name);
}

void SceneManager::ProcessPending() {
  if (pending_.empty()) return;
  // Emptied before loading, so a LoadScene made by a component waking up in the new scene is kept
  // for the next call.
  std::string name = std::move(pending_);
  pending_.clear();
  try {
    LoadSceneNow(name);
  } catch (const LayoutError& error) {
    runtime_.LogError(std::string("scene '") + name + "' not loaded: " + error.what());
  }
}

void SceneManager::LoadSceneNow(std::string_view name) {
  const Prefab& scene = runtime_.layouts().GetScene(name);
  LayoutLoader loader(runtime_, scene);
  std::vector<std::unique_ptr<Node>> roots = loader.BuildScene();
  // Absolute paths see the new scene and what persists, never the scene
  // that is about to go.
  loader.Resolve([&](std::string_view path) -> Node* {
    // "/Canvas/NextButton" gives rootName "Canvas" and below "NextButton". The first root with
    // that name decides, even when its Find comes back null.
    std::string_view rest = path.substr(1);
    size_t slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    std::string_view below =
        slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (const auto& root : roots) {
      if (root->name() == rootName) return root->Find(below);
    }
    for (const auto& root : runtime_.roots()) {
      if (runtime_.IsPersistent(*root) && root->name() == rootName) return root->Find(below);
    }
    return nullptr;
  });

  std::vector<Node*> leaving;
  for (const auto& root : runtime_.roots()) {
    if (!runtime_.IsPersistent(*root)) leaving.push_back(root.get());
  }
  for (Node* root : leaving) runtime_.Destroy(*root);
  runtime_.FlushDestroyed();

  std::vector<Node*> arrived;
  for (auto& root : roots) arrived.push_back(&runtime_.AdoptRoot(std::move(root)));
  // Set before RefreshMany, so Awake and OnEnable already read the new name.
  activeScene_ = std::string(name);
  runtime_.RefreshMany(arrived);
  sceneLoaded.Invoke(activeScene_);
}

}  // namespace cutline
