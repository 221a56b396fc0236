#include "scenes/laptop_login.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/input_field.h"

namespace cutline {

namespace {

constexpr const char* kWrongTrigger = "Wrong";

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal apart from the letter case of A-Z.
bool SamePasswordIgnoringCase(std::string_view typed, std::string_view password) {
  return std::equal(typed.begin(), typed.end(), password.begin(), password.end(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace

void BoundPasswordInput(InputField* passwordInput) {
  if (passwordInput == nullptr) return;
  const int limit = passwordInput->characterLimit();
  if (limit == 0 || limit > kLaptopPasswordLimit) {
    passwordInput->SetCharacterLimit(kLaptopPasswordLimit);
  }
}

bool CheckPassword(InputField* passwordInput, Animator* loginAnimator, std::string_view password) {
  if (loginAnimator != nullptr) loginAnimator->ResetTrigger(kWrongTrigger);
  const bool right =
      passwordInput != nullptr && SamePasswordIgnoringCase(passwordInput->text(), password);
  if (right) {
    passwordInput->SetText("");
    return true;
  }
  if (loginAnimator != nullptr) loginAnimator->SetTrigger(kWrongTrigger);
  // The enter button took the focus; give it back so that the player can correct the text.
  if (passwordInput != nullptr) passwordInput->Focus();
  return false;
}

}  // namespace cutline
