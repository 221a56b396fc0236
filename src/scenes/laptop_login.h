#pragma once

#include <string_view>

namespace cutline {

class Animator;
class InputField;

// The login screen both laptops share: a password field and the "Wrong"
// shake of the login animation.

// Longer than either password, short enough that held keys cannot grow the field.
inline constexpr int kLaptopPasswordLimit = 16;

// Bounds the password field (a layout may set a tighter limit of its own).
void BoundPasswordInput(InputField* passwordInput);
// Compares the field with `password`, ignoring letter case. A match empties
// the field; a mismatch keeps the typed text, plays "Wrong" and gives the
// field the focus again.
bool CheckPassword(InputField* passwordInput, Animator* loginAnimator, std::string_view password);

}  // namespace cutline
