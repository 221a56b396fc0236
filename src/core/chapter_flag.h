#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/preference_store.h"

namespace cutline {

// The story's yes/no facts, by number. FLAG_LENGTH is the count, not a flag.
enum class FLAGS : int32_t {
  DEFAULT = 0,
  DIALOGUE_KIM_CAT_SAW = 1,
  FIND_CAT_SNACKS = 2,
  ACTIVATE_ADD_VILLA = 3,
  DIALOGUE_DELIVERER = 4,
  HANGER = 5,
  SAW_COIN_IN_SEWER = 6,
  GET_COIN = 7,
  DIALOGUE_STUDENT_ONE = 8,
  DIALOGUE_STUDENT_TWO = 9,
  DIALOGUE_STUDENT_THREE = 10,
  GET_DRINK = 11,
  SAW_WALL_NUMBER = 12,
  SAW_CAT_IN_THE_BOX = 13,
  DIALOGUE_SEO = 14,
  GET_NOTE = 15,
  DIALOGUE_HAYOON = 16,
  DIALOGUE_SIN = 17,
  FLAG_LENGTH = 18,
};

// What the player has seen or done outside the evidence list, mostly in the
// side chapter: an in-memory table that item and scene components read, and
// that is stored as one integer preference per flag, keyed by its name.
// Only the value 1 counts as on. The flags are not part of the progress
// record: snapshots and new games leave them alone.
class ChapterFlag {
 public:
  static constexpr int kFlagCount = static_cast<int>(FLAGS::FLAG_LENGTH);
  static const std::array<std::string_view, kFlagCount> kKeys;

  static std::vector<int32_t> flagList;

  // 18 flags, all off.
  static void InitFlags();
  // Flag numbers outside 0-17 (or asked before InitFlags) throw std::out_of_range.
  static bool IsFlagOn(int flag);
  static bool IsFlagOn(FLAGS flag) { return IsFlagOn(static_cast<int>(flag)); }
  static void SetFlagTrue(int flagName);
  static void SetFlagTrue(FLAGS flagName) { SetFlagTrue(static_cast<int>(flagName)); }
  // The "CF" command: a decimal flag number; other text throws std::invalid_argument.
  static void SetFlagTrue(std::string_view flagName);
  static void SetFlagFalse(int flagName);

  // Writes every flag to its key, in one commit of the preference store.
  static void SaveFlag();
  // The same writes added to a larger save.
  static void SaveFlag(PreferenceBatch& batch);
  // Reads every flag from its key; a missing key reads 0.
  static void LoadFlags();
  // Stores 0 for every flag and starts again from 18 flags off.
  static void ClearSaved();

 private:
  static int32_t& Entry(int flag);
};

}  // namespace cutline
