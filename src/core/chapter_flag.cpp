/*
 * Holds the story's yes/no facts in one static integer table and copies them to and from the
 * preference store. InitFlags, LoadFlags or ClearSaved has to size the table first, because single
 * reads and writes, and the save, go through Entry, which rejects numbers beyond its current
 * length. Changes stay in memory until SaveFlag commits them.
 */
#include "core/chapter_flag.h"

#include <stdexcept>
#include <string>

#include "core/number_text.h"
#include "core/player_prefs.h"

namespace cutline {

// Position is the flag number: saving and loading pair kKeys[n] with flagList[n], so reordering or
// renaming an entry detaches values already stored.
const std::array<std::string_view, ChapterFlag::kFlagCount> ChapterFlag::kKeys = {
    "DEFAULT",
    "DIALOGUE_KIM_CAT_SAW",
    "FIND_CAT_SNACKS",
    "ACTIVATE_ADD_VILLA",
    "DIALOGUE_DELIVERER",
    "HANGER",
    "SAW_COIN_IN_SEWER",
    "GET_COIN",
    "DIALOGUE_STUDENT_ONE",
    "DIALOGUE_STUDENT_TWO",
    "DIALOGUE_STUDENT_THREE",
    "GET_DRINK",
    "SAW_WALL_NUMBER",
    "SAW_CAT_IN_THE_BOX",
    "DIALOGUE_SEO",
    "GET_NOTE",
    "DIALOGUE_HAYOON",
    "DIALOGUE_SIN",
};

std::vector<int32_t> ChapterFlag::flagList;

// Sets the list to 18 zeros rather than appending, so a second call can
// never grow it to 36.
void ChapterFlag::InitFlags() {
  flagList.assign(kFlagCount, 0);
}

// The bound is the table's current size, so before InitFlags even flag 0 throws.
int32_t& ChapterFlag::Entry(int flag) {
  if (flag < 0 || static_cast<size_t>(flag) >= flagList.size()) {
    throw std::out_of_range("story flag " + std::to_string(flag) +
                            " does not exist (the flags are " +
                            (flagList.empty() ? std::string("not set up yet")
                                              : "0-" + std::to_string(flagList.size() - 1)) +
                            ")");
  }
  return flagList[static_cast<size_t>(flag)];
}

bool ChapterFlag::IsFlagOn(int flag) {
  return Entry(flag) == 1;
}

void ChapterFlag::SetFlagTrue(int flagName) {
  Entry(flagName) = 1;
}

void ChapterFlag::SetFlagTrue(std::string_view flagName) {
  std::optional<int32_t> flag = ParseInt32(flagName);
  if (!flag) {
    throw std::invalid_argument("story flag \"" + std::string(flagName) + "\" is not a number");
  }
  // Range is checked further down in Entry: "7" sets flag 7, while "18" parses but ends in
  // std::out_of_range.
  SetFlagTrue(*flag);
}

void ChapterFlag::SetFlagFalse(int flagName) {
  Entry(flagName) = 0;
}

void ChapterFlag::SaveFlag(PreferenceBatch& batch) {
  for (int flag = 0; flag < kFlagCount; ++flag) {
    batch.SetInt(std::string(kKeys[flag]), Entry(flag));
  }
}

void ChapterFlag::SaveFlag() {
  PreferenceBatch batch;
  SaveFlag(batch);
  PlayerPrefs::Store().Commit(batch);
}

void ChapterFlag::LoadFlags() {
  const PreferenceStore& store = PlayerPrefs::Store();
  // Filled apart and moved in last, so a read that throws leaves the old table whole.
  std::vector<int32_t> loaded(kFlagCount, 0);
  for (int flag = 0; flag < kFlagCount; ++flag) loaded[flag] = store.GetInt(kKeys[flag], 0);
  flagList = std::move(loaded);
}

void ChapterFlag::ClearSaved() {
  PreferenceBatch batch;
  for (std::string_view key : kKeys) batch.SetInt(std::string(key), 0);
  PlayerPrefs::Store().Commit(batch);
  flagList.clear();
  InitFlags();
}

}  // namespace cutline
