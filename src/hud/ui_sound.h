#pragma once

#include <string_view>

#include "frontend/sound_manager.h"

namespace cutline {

// A screen's sound effect ("common_btn", "zipclick_01" ...). Screens shown
// without the persistent sound manager (tests of one screen) stay silent.
inline void PlayUiSound(std::string_view sfxName) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(sfxName);
}

}  // namespace cutline
