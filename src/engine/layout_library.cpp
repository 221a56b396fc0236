/*
 * Loads layout files on first request and keeps them parsed, with prefabs and scenes in separate
 * caches. Get answers from the cache or reads the file and hands it to Parse, which the Add
 * methods also use for text given in code. Entries are neither replaced nor removed, so a returned
 * Prefab reference holds as long as the library. Failures are thrown as LayoutError and leave the
 * cache as it was.
 */
#include "engine/layout_library.h"

#include "engine/layout_document.h"
#include "engine/layout_error.h"
#include "engine/runtime.h"
#include "platform/resource_folder.h"

namespace cutline {

Prefab::Prefab(std::string name, std::unique_ptr<LayoutDocument> document)
    : name_(std::move(name)), document_(std::move(document)) {}

// Defined here because destroying the unique_ptr needs the full LayoutDocument, which the header
// only declares.
Prefab::~Prefab() = default;

LayoutLibrary::LayoutLibrary(Runtime& runtime) : runtime_(runtime) {}

LayoutLibrary::~LayoutLibrary() = default;

const Prefab& LayoutLibrary::GetPrefab(std::string_view name) {
  return Get(prefabs_, "prefabs", name);
}

const Prefab& LayoutLibrary::GetScene(std::string_view name) {
  return Get(scenes_, "scenes", name);
}

// Tests only that the file exists; a scene reported here can still fail to parse in GetScene.
bool LayoutLibrary::HasScene(std::string_view name) const {
  if (scenes_.count(name)) return true;
  ResourceFolder* resources = runtime_.services().resources;
  return resources && resources->Exists("scenes/" + std::string(name) + ".json");
}

const Prefab& LayoutLibrary::AddPrefab(std::string name, std::string_view json) {
  // Built before `name` is moved away. No file is read; the path serves for messages.
  std::string file = "prefabs/" + name + ".json";
  return Parse(prefabs_, std::move(name), std::move(file), json, false);
}

const Prefab& LayoutLibrary::AddScene(std::string name, std::string_view json) {
  std::string file = "scenes/" + name + ".json";
  return Parse(scenes_, std::move(name), std::move(file), json, true);
}

const Prefab& LayoutLibrary::Get(Cache& cache, std::string_view folder, std::string_view name) {
  if (auto it = cache.find(name); it != cache.end()) return *it->second;
  std::string file = std::string(folder) + "/" + std::string(name) + ".json";
  ResourceFolder* resources = runtime_.services().resources;
  if (!resources) throw LayoutError(file + ": read: there is no resource folder");
  auto text = resources->Read(file);
  if (!text) throw LayoutError(file + ": read: cannot read " + resources->Describe(file));
  return Parse(cache, std::string(name), std::move(file), *text, &cache == &scenes_);
}

const Prefab& LayoutLibrary::Parse(Cache& cache, std::string name, std::string file,
                                   std::string_view json, bool scene) {
  if (cache.count(name)) throw LayoutError(file + ": a layout of that name is already loaded");
  auto document = std::make_unique<LayoutDocument>();
  document->file = file;
  document->scene = scene;
  // The parser and the padded copy may be local: parse_into_document leaves the result, strings
  // included, in the document's own buffers.
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  auto result = parser.parse_into_document(document->json, padded);
  if (result.error()) {
    throw LayoutError(file + ": JSON: " + simdjson::error_message(result.error()));
  }
  simdjson::dom::element root = result.value_unsafe();
  if (!root.is_object()) throw LayoutError(file + ": JSON: the file must hold one object");
  if (scene && !root["nodes"].is_array()) {
    throw LayoutError(file + ": a scene file holds {\"nodes\": [...]}");
  }
  // The cache is touched only after the checks above have passed, so a failed name can be tried
  // again.
  auto prefab = std::make_unique<Prefab>(name, std::move(document));
  auto& slot = cache[std::move(name)];
  slot = std::move(prefab);
  return *slot;
}

}  // namespace cutline
