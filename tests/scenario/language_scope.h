#pragma once

#include <string_view>

#include "content/language.h"

namespace cutline::testing {

// The language of a test, back to English at its end.
class LanguageScope {
 public:
  explicit LanguageScope(std::string_view code) { Language::SetOverride(code); }
  ~LanguageScope() { Language::SetOverride("us"); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;
};

}  // namespace cutline::testing
