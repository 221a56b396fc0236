#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace cutline {

class Runtime;
struct LayoutDocument;

// One parsed layout file: a prefab (a node tree) or a scene (a list of root
// node trees). Kept by the LayoutLibrary; instantiate it with
// Runtime::Instantiate or SceneManager::LoadScene.
class Prefab {
 public:
  Prefab(std::string name, std::unique_ptr<LayoutDocument> document);
  ~Prefab();
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  const std::string& name() const { return name_; }
  const LayoutDocument& document() const { return *document_; }

 private:
  std::string name_;
  std::unique_ptr<LayoutDocument> document_;
};

// The layout files of the resource folder (scenes/<name>.json and
// prefabs/<name>.json), each parsed once and kept for the runtime's life.
//
// A node:  {"name": "NextButton", "active": true, "sortingOrder": 0 (roots only),
//           "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
//                    "position": [0, 0], "size": [0, 200], "scale": [1, 1],
//                    "stretch": true (anchors 0-1, size 0 unless given)},
//           "components": [{"type": "Image", "color": "#ffffff80"}, ...],
//           "children": [ nodes ]}
// or an instance of a prefab, with the same keys except components and
// children overriding the prefab's root: {"prefab": "Choice", "name": "Choice2"}.
// A prefab file is one node; a scene file is {"nodes": [ nodes ]}.
class LayoutLibrary {
 public:
  explicit LayoutLibrary(Runtime& runtime);
  ~LayoutLibrary();

  // Loads, parses and keeps the file; throws LayoutError naming it and the
  // failed step (read, JSON).
  const Prefab& GetPrefab(std::string_view name);
  const Prefab& GetScene(std::string_view name);
  bool HasScene(std::string_view name) const;
  // Layout text given in code (tests and tools); a name already loaded is
  // refused, since instances and fields may point at the old one.
  const Prefab& AddPrefab(std::string name, std::string_view json);
  const Prefab& AddScene(std::string name, std::string_view json);

 private:
  using Cache = std::map<std::string, std::unique_ptr<Prefab>, std::less<>>;
  const Prefab& Get(Cache& cache, std::string_view folder, std::string_view name);
  const Prefab& Parse(Cache& cache, std::string name, std::string file, std::string_view json,
                      bool scene);

  Runtime& runtime_;
  Cache prefabs_;
  Cache scenes_;
};

}  // namespace cutline
