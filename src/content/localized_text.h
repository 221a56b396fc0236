#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/text.h"
#include "engine/weak_ref.h"

namespace cutline {

// Puts the text of a key, in the device language, on the text label of its
// node: at start, and again whenever a screen gives it another key.
class LocalizedText : public Behaviour {
 public:
  std::string key;

  void SetKey(std::string_view key);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  void Show();

  WeakRef<Text> textComponent;
};

}  // namespace cutline
