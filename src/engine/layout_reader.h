#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component_registry.h"
#include "engine/method_call.h"
#include "engine/node.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Prefab;
struct LayoutContext;

// What a component's Deserialize reads its fields with. Each Read leaves the
// field as it is when the layout does not name it, and stops the load with a
// LayoutError (file, node path, component and field) when the value has the
// wrong kind or names something that does not exist. Names the component
// does not read are errors too, so a misspelt field never goes unnoticed.
//
//   void TextBoxUI::Deserialize(LayoutReader& in) {
//     in.Read("nameTag", nameTag);   // WeakRef<Node>: a path from this node
//     in.Read("body", body);         // WeakRef<Text>: a node that has a Text
//     in.Read("speed", speed);
//     in.Picture("icon", icon);      // must exist in the resource folder
//   }
//
// References are resolved once the whole layout is built, before any Awake,
// into the very field given: keep it where it is until then (a member of the
// component, or an element of a container that does not move). Paths are relative to the
// component's node ("Body", "../NameTag") or absolute ("/Canvas/TextBox").
class LayoutReader {
 public:
  LayoutReader(LayoutContext& context, const void* object, Node& node, std::string where);

  bool Has(std::string_view key) const;
  Node& node() const { return *node_; }

  void Read(std::string_view key, float& out);
  void Read(std::string_view key, double& out);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, bool& out);
  void Read(std::string_view key, std::string& out);
  void Read(std::string_view key, Color& out);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] 0-1
  void Read(std::string_view key, Vec2& out);   // [x, y]
  void Read(std::string_view key, std::vector<float>& out);
  void Read(std::string_view key, std::vector<int>& out);
  void Read(std::string_view key, std::vector<std::string>& out);
  void Read(std::string_view key, std::vector<Color>& out);
  // One of the given names.
  template <class E>
  void Read(std::string_view key, E& out,
            std::initializer_list<std::pair<std::string_view, E>> names);

  // A picture or sound name that must exist in the resource folder.
  void Picture(std::string_view key, std::string& out);
  void Pictures(std::string_view key, std::vector<std::string>& out);
  void Sound(std::string_view key, std::string& out);
  // A prefab by name (prefabs/<name>.json), loaded and checked now.
  void Read(std::string_view key, const Prefab*& out);
  void Read(std::string_view key, std::vector<const Prefab*>& out);

  // A node, or a component T on the node, at a path.
  template <class T>
  void Read(std::string_view key, WeakRef<T>& out);
  template <class T>
  void Read(std::string_view key, std::vector<WeakRef<T>>& out);

  // Bindings to methods of components: [{"node": "../Phone", "method": "OnTalkNext",
  // "argument": false}] ("node" defaults to this node; the first component
  // there with a registered method of that name is called). Without an
  // "argument" the method gets the event's own value, of kind `eventValue`.
  void Read(std::string_view key, std::vector<MethodCall>& out,
            ArgumentKind eventValue = ArgumentKind::None);

  // Nested objects and lists of objects, read with readers of their own.
  LayoutReader Object(std::string_view key);
  std::vector<LayoutReader> Objects(std::string_view key);
  // Every key of this object (for maps such as named parameters).
  std::vector<std::string> Keys();

  [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

 private:
  using NodeResolver = std::function<bool(Node&)>;
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);  // a single reference
  void Refer(std::string_view key, size_t index, std::string path, NodeResolver resolve,
             std::string_view wanted);
  std::string Where(std::string_view key, size_t index) const;
  std::vector<std::string> Paths(std::string_view key);
  std::string ReadEnumName(std::string_view key, const std::vector<std::string_view>& names);
  const void* Member(std::string_view key);

  LayoutContext* context_;
  const void* object_;
  Node* node_;
  std::string where_;
  size_t record_;
};

template <class E>
void LayoutReader::Read(std::string_view key, E& out,
                        std::initializer_list<std::pair<std::string_view, E>> names) {
  if (!Has(key)) return;
  std::vector<std::string_view> labels;
  for (const auto& entry : names) labels.push_back(entry.first);
  std::string name = ReadEnumName(key, labels);
  for (const auto& entry : names) {
    if (entry.first == name) out = entry.second;
  }
}

template <class T>
void LayoutReader::Read(std::string_view key, WeakRef<T>& out) {
  if (!Has(key)) return;
  auto paths = Paths(key);
  if (paths.size() != 1) Fail(key, "expected one node path");
  if constexpr (std::is_same_v<T, Node>) {
    Refer(
        key, kNoIndex, paths[0], [&out](Node& n) { return out = &n, true; }, "");
  } else {
    Refer(
        key, kNoIndex, paths[0],
        [&out](Node& n) {
          out = n.GetComponent<T>();
          return static_cast<bool>(out);
        },
        DemangledName(typeid(T)));
  }
}

template <class T>
void LayoutReader::Read(std::string_view key, std::vector<WeakRef<T>>& out) {
  if (!Has(key)) return;
  auto paths = Paths(key);
  out.assign(paths.size(), WeakRef<T>{});
  for (size_t i = 0; i < paths.size(); ++i) {
    WeakRef<T>* slot = &out[i];
    if constexpr (std::is_same_v<T, Node>) {
      Refer(
          key, i, paths[i], [slot](Node& n) { return *slot = &n, true; }, "");
    } else {
      Refer(
          key, i, paths[i],
          [slot](Node& n) {
            *slot = n.GetComponent<T>();
            return static_cast<bool>(*slot);
          },
          DemangledName(typeid(T)));
    }
  }
}

}  // namespace cutline
