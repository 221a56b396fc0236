#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace cutline {

// The title's window that asks for a rating in the store. Either answer
// closes it for good: the title no longer offers it once "Rated" is set.
class PopupRating : public Behaviour {
 public:
  static constexpr std::string_view kRatedKey = "Rated";
  static constexpr std::string_view kCountKey = "RatePopupCount";

  // The store page the OK button opens (a setting).
  static std::string storeLink;

  void OnEventOk();
  void OnEventNo();
  void OnPopupClose();

 protected:
  void Start() override;
};

}  // namespace cutline
