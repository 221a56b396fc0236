/*
 * Turns a parsed layout into nodes with components, in two stages. Building walks the JSON
 * recursively: each node gets its own keys, then its components, then its children, and a "prefab"
 * key switches to another file for that subtree. Resolve comes after the whole tree is built,
 * because a reference may name a node that appears later in the file. context_ carries the current
 * file, the prefabs being built, the fields read and the open references through all of this.
 * Errors end the load with a LayoutError that names the place.
 */
#include "engine/layout_loader.h"

#include <algorithm>

#include "engine/component_registry.h"
#include "engine/layout_error.h"
#include "engine/layout_library.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

namespace {

// The simdjson get calls return an error code, so a true value means failure. Whole numbers are
// accepted as doubles, so [10, 20] works. `out` is written only when both numbers are good.
bool ReadVec2(simdjson::dom::element value, Vec2& out) {
  simdjson::dom::array array;
  if (value.get_array().get(array) || array.size() != 2) return false;
  double x = 0;
  double y = 0;
  if (array.at(0).get_double().get(x) || array.at(1).get_double().get(y)) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// Rejects keys outside the list, so a misspelt "postion" stops the load instead of being ignored.
void CheckAllowed(const LayoutContext& context, simdjson::dom::object json,
                  const std::string& where, std::initializer_list<std::string_view> allowed) {
  for (auto field : json) {
    if (std::find(allowed.begin(), allowed.end(), field.key) == allowed.end()) {
      context.Fail(where, "unknown key '" + std::string(field.key) + "'");
    }
  }
}

}  // namespace

void LayoutContext::Fail(const std::string& where, std::string_view message) const {
  throw LayoutError(where + ": " + std::string(message));
}

// Compares the keys in the JSON with those marked as used while reading. Starting at `first`
// limits the check to the records added for one component; earlier ones were checked in their
// turn.
void LayoutContext::CheckKeys(size_t first) const {
  for (size_t i = first; i < records.size(); ++i) {
    const auto& record = records[i];
    auto object = *static_cast<const simdjson::dom::object*>(record.object);
    for (auto field : object) {
      if (!record.used.count(field.key)) {
        Fail(record.where, "unknown field '" + std::string(field.key) + "'");
      }
    }
  }
}

LayoutLoader::LayoutLoader(Runtime& runtime, const Prefab& source)
    : runtime_(runtime), source_(source), context_{runtime, source.document().file, {}, {}, {},
                                                   {}} {
  // The source counts as already being built, so a prefab that names itself is caught at the first
  // level.
  context_.prefabStack.push_back(source.name());
}

std::unique_ptr<Node> LayoutLoader::BuildPrefab() {
  if (source_.document().scene) context_.Fail(context_.file, "a scene is not a prefab");
  return BuildNode(source_.document().root(), "");
}

// The roots keep the order of the file.
std::vector<std::unique_ptr<Node>> LayoutLoader::BuildScene() {
  std::vector<std::unique_ptr<Node>> roots;
  simdjson::dom::array nodes;
  if (source_.document().root()["nodes"].get_array().get(nodes)) {
    context_.Fail(context_.file, "a scene file holds {\"nodes\": [...]}");
  }
  for (simdjson::dom::element node : nodes) roots.push_back(BuildNode(node, ""));
  return roots;
}

std::unique_ptr<Node> LayoutLoader::BuildNode(simdjson::dom::element element,
                                              const std::string& parentPath,
                                              const std::string* nameOverride) {
  simdjson::dom::object json;
  // The node's name is not known yet, so errors up to that point cite the parent, or "/" for a
  // root.
  std::string fileWhere = context_.file + ": " + (parentPath.empty() ? "/" : parentPath);
  if (element.get_object().get(json)) context_.Fail(fileWhere, "a node must be an object");
  if (json["prefab"].error() == simdjson::SUCCESS) return BuildPrefabInstance(json, parentPath);

  std::string_view name = "Node";
  // A missing name is allowed and leaves "Node"; a name that is not a text fails.
  if (auto field = json["name"];
      field.error() == simdjson::SUCCESS && field.get_string().get(name)) {
    context_.Fail(fileWhere, "a node's name must be a text");
  }
  std::string nodeName = nameOverride ? *nameOverride : std::string(name);
  // The path grows with each level: parent "/Canvas" and name "Phone" give "/Canvas/Phone". It
  // uses the overriding name, so messages show the name the instance has in the tree.
  std::string path = parentPath + "/" + nodeName;
  std::string where = context_.file + ": " + path;
  CheckAllowed(context_, json, where,
               {"name", "active", "rect", "sortingOrder", "components", "children"});

  auto node = std::make_unique<Node>(runtime_, nodeName);
  ApplyNodeKeys(*node, json, where);
  if (auto list = json["components"]; list.error() == simdjson::SUCCESS) {
    AddComponents(*node, list.value_unsafe(), where);
  }
  if (auto list = json["children"]; list.error() == simdjson::SUCCESS) {
    simdjson::dom::array children;
    if (list.get_array().get(children)) context_.Fail(where, "children must be a list of nodes");
    for (simdjson::dom::element child : children) {
      // Passing the current child count as index appends, which keeps the children in file order.
      node->Adopt(BuildNode(child, path), node->childCount());
    }
  }
  return node;
}

// Builds the prefab's root from its own file, then lays the instance's keys over it. Components
// and children are not accepted here; they come from the prefab alone.
std::unique_ptr<Node> LayoutLoader::BuildPrefabInstance(simdjson::dom::object json,
                                                        const std::string& parentPath) {
  std::string where = context_.file + ": " + (parentPath.empty() ? "/" : parentPath);
  std::string_view prefabName;
  if (json["prefab"].get_string().get(prefabName)) context_.Fail(where, "prefab must be a name");
  CheckAllowed(context_, json, where, {"prefab", "name", "active", "rect", "sortingOrder"});
  // The stack holds the prefabs now being built, so longer loops are found too: if A holds B and B
  // holds A, the stack is A, B when A is met again. Without this the recursion would not end. The
  // same prefab used twice side by side is fine, as each use is popped when done.
  if (std::count(context_.prefabStack.begin(), context_.prefabStack.end(), prefabName)) {
    context_.Fail(where, "prefab '" + std::string(prefabName) + "' contains itself");
  }
  const Prefab* prefab = nullptr;
  try {
    prefab = &runtime_.layouts().GetPrefab(prefabName);
  } catch (const LayoutError& error) {
    // Wrapped so that the message names the place that asked for the prefab as well as the file
    // that failed.
    context_.Fail(where, error.what());
  }
  std::string override;
  std::string_view name;
  bool renamed = json["name"].get_string().get(name) == simdjson::SUCCESS;
  if (renamed) override = std::string(name);

  // While the prefab is built, messages must name its file. The instance's own keys are in the
  // outer file, so the name is put back before they are applied.
  std::string savedFile = std::exchange(context_.file, prefab->document().file);
  context_.prefabStack.push_back(prefab->name());
  auto node = BuildNode(prefab->document().root(), parentPath, renamed ? &override : nullptr);
  context_.prefabStack.pop_back();
  context_.file = savedFile;
  // Must follow BuildNode, which applies the prefab's own values; the later write wins. Keys the
  // instance leaves out keep the prefab's values.
  ApplyNodeKeys(*node, json, context_.file + ": " + parentPath + "/" + node->name());
  return node;
}

// Changes only what the JSON names. That is what allows a second run over a prefab's root to
// override single values.
void LayoutLoader::ApplyNodeKeys(Node& node, simdjson::dom::object json, const std::string& where) {
  if (auto field = json["active"]; field.error() == simdjson::SUCCESS) {
    bool active = true;
    if (field.get_bool().get(active)) context_.Fail(where, "active must be true or false");
    node.activeSelf_ = active;
  }
  if (auto field = json["sortingOrder"]; field.error() == simdjson::SUCCESS) {
    int64_t order = 0;
    if (field.get_int64().get(order)) context_.Fail(where, "sortingOrder must be an integer");
    node.sortingOrder_ = static_cast<int>(order);
  }
  if (auto field = json["rect"]; field.error() == simdjson::SUCCESS) {
    simdjson::dom::object rect;
    if (field.get_object().get(rect)) context_.Fail(where, "rect must be an object");
    ReadRect(node, rect, where);
  }
}

void LayoutLoader::ReadRect(Node& node, simdjson::dom::object rect, const std::string& where) {
  CheckAllowed(context_, rect, where + ": rect",
               {"anchorMin", "anchorMax", "pivot", "position", "size", "scale", "stretch"});
  RectTransform& rt = node.rect_;
  // Handled before the single keys, whatever their order in the file, so those can refine it.
  // {"stretch": true, "size": [-40, 0]} gives anchors 0 to 1 and a size of -40, 0. A value of
  // false changes nothing.
  if (auto field = rect["stretch"]; field.error() == simdjson::SUCCESS) {
    bool stretch = false;
    if (field.get_bool().get(stretch)) context_.Fail(where, "rect.stretch must be true or false");
    if (stretch) {
      rt.anchorMin = {0, 0};
      rt.anchorMax = {1, 1};
      rt.sizeDelta = {0, 0};
    }
  }
  struct Entry {
    const char* key;
    Vec2* out;
  } entries[] = {{"anchorMin", &rt.anchorMin}, {"anchorMax", &rt.anchorMax},
                 {"pivot", &rt.pivot},         {"position", &rt.anchoredPosition},
                 {"size", &rt.sizeDelta},      {"scale", &rt.localScale}};
  for (const Entry& entry : entries) {
    auto field = rect[entry.key];
    if (field.error() != simdjson::SUCCESS) continue;
    if (!ReadVec2(field.value_unsafe(), *entry.out)) {
      context_.Fail(where, std::string("rect.") + entry.key + " must be [x, y]");
    }
  }
}

void LayoutLoader::AddComponents(Node& node, simdjson::dom::element list,
                                 const std::string& where) {
  simdjson::dom::array components;
  if (list.get_array().get(components)) context_.Fail(where, "components must be a list");
  for (simdjson::dom::element element : components) {
    simdjson::dom::object json;
    std::string_view typeName;
    if (element.get_object().get(json) || json["type"].get_string().get(typeName)) {
      context_.Fail(where, "a component is an object with a \"type\"");
    }
    const ComponentType* type = runtime_.components().Find(typeName);
    if (!type) context_.Fail(where, "unknown component type '" + std::string(typeName) + "'");
    // Attached before it is read, so the component already belongs to its node when Deserialize
    // runs.
    Behaviour& component = node.Attach(type->Create());
    std::string componentWhere = where + ": " + type->name();
    if (auto field = json["enabled"]; field.error() == simdjson::SUCCESS) {
      bool enabled = true;
      if (field.get_bool().get(enabled))
        context_.Fail(componentWhere, "enabled must be true or false");
      component.enabled_ = enabled;
    }
    // Marks where this component's records begin; making the reader below has to add its record at
    // this index.
    size_t firstRecord = context_.records.size();
    // The reader and its record refer to the object by pointer, so it is stored in context_, which
    // outlasts the local `json`.
    context_.objects.push_back(json);
    LayoutReader reader(context_, &context_.objects.back(), node, componentWhere);
    // These two keys are read here and not by the component, so they are marked as used; CheckKeys
    // would otherwise report them as unknown.
    context_.records[firstRecord].used.insert("type");
    context_.records[firstRecord].used.insert("enabled");
    try {
      component.Deserialize(reader);
    } catch (const LayoutError&) {
      // A LayoutError already names its place and passes unchanged; other exceptions get the
      // component's place added below.
      throw;
    } catch (const std::exception& error) {
      context_.Fail(componentWhere, error.what());
    }
    // Has to wait until Deserialize has returned, since only then are the fields it reads marked.
    context_.CheckKeys(firstRecord);
  }
}

// Paths that begin with "/" are looked up by the caller's function, others from the node that
// holds the reference. The test for an empty path must come first, as front() needs at least one
// character.
void LayoutLoader::Resolve(const std::function<Node*(std::string_view)>& findAbsolute) {
  for (const auto& reference : context_.references) {
    Node* target = !reference.path.empty() && reference.path.front() == '/'
                       ? findAbsolute(reference.path)
                       : reference.from->Find(reference.path);
    if (!target) context_.Fail(reference.where, "no node at '" + reference.path + "'");
    // Returns false when the node exists but lacks what the field asks for, which gets its own
    // message.
    if (!reference.resolve(*target)) {
      context_.Fail(reference.where, "node '" + reference.path + "' has no " + reference.wanted);
    }
  }
}

}  // namespace cutline
