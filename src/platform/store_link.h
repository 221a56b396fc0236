#pragma once

#include <string_view>

namespace cutline {

// Opens the game's store page (the rating popup's OK button) in the
// platform's browser or store app.
class StoreLink {
 public:
  virtual ~StoreLink() = default;

  // False when the link was refused or could not be handed over.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace cutline
