#pragma once

// Internal to the layout code: builds node trees from a parsed layout.

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout_document.h"
#include "engine/node.h"

namespace cutline {

class Prefab;
class Runtime;

// What every LayoutReader of one load shares.
struct LayoutContext {
  struct Reference {
    Node* from;
    std::string path;
    std::function<bool(Node&)> resolve;
    std::string where;   // "/Canvas/Phone: Phone.callTag"
    std::string wanted;  // "" for a node, else what the node must have
  };
  struct KeyRecord {
    const void* object;
    std::set<std::string, std::less<>> used;
    std::string where;
  };

  Runtime& runtime;
  std::string file;
  std::vector<Reference> references;
  std::vector<KeyRecord> records;
  std::deque<simdjson::dom::object> objects;  // stable homes for the readers' objects
  std::vector<std::string> prefabStack;       // to refuse a prefab that contains itself

  [[noreturn]] void Fail(const std::string& where, std::string_view message) const;
  // Unread keys of the records from `first` on are errors.
  void CheckKeys(size_t first) const;
};

// Builds the trees of one layout detached from the runtime (no lifecycle
// runs), then resolves their references. The runtime attaches them.
class LayoutLoader {
 public:
  LayoutLoader(Runtime& runtime, const Prefab& source);

  std::unique_ptr<Node> BuildPrefab();
  std::vector<std::unique_ptr<Node>> BuildScene();
  // Resolves every reference; `findAbsolute` looks up "/Root/..." paths.
  void Resolve(const std::function<Node*(std::string_view)>& findAbsolute);

 private:
  std::unique_ptr<Node> BuildNode(simdjson::dom::element json, const std::string& parentPath,
                                  const std::string* nameOverride = nullptr);
  std::unique_ptr<Node> BuildPrefabInstance(simdjson::dom::object json,
                                            const std::string& parentPath);
  void ApplyNodeKeys(Node& node, simdjson::dom::object json, const std::string& where);
  void ReadRect(Node& node, simdjson::dom::object rect, const std::string& where);
  void AddComponents(Node& node, simdjson::dom::element list, const std::string& where);

  Runtime& runtime_;
  const Prefab& source_;
  LayoutContext context_;
};

}  // namespace cutline
