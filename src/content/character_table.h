#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

class ResourceFolder;

// One row of the character sheet: the character's colour, names per
// language and the speaker text the chapter scripts write for it.
struct CharacterDataData {
  int32_t index = 0;  // as written; rows are found by position
  std::string color;
  std::string firstnamekr;
  std::string lastnamekr;
  std::string firstnamejp;
  std::string lastnamejp;
  std::string firstnameus;
  std::string lastnameus;
  std::string firstnamecn;
  std::string lastnamecn;
  std::string firstnametw;
  std::string lastnametw;
  std::string speaker;
};

// The sheet "CharacterDB": row n belongs to character number n.
struct CharacterData {
  std::string SheetName;
  std::string WorksheetName;
  std::vector<CharacterDataData> dataArray;
};

// Speakers of the chapter scripts: the character number (also the portrait
// number) of a speaker text, the name shown in the text box and its colour,
// and the colouring of the main characters' names inside a line.
class CharacterTable {
 public:
  // Speaker texts are those of rows 0-16; later rows are never speakers.
  static constexpr int kSpeakerCount = 17;
  // Names of rows 0-5 are coloured inside lines.
  static constexpr int kColouredNames = 6;
  // The character whose Korean given name, written as an "Interaction"
  // value, sets up the phone.
  static constexpr int kPhoneContact = 1;

  // Reads sheets/CharacterDB.json; throws ContentLoadError. The rows stay
  // for the run (until the next load).
  static void Load(const ResourceFolder& folder);
  static void SetCharacters(CharacterData data);
  static const std::vector<CharacterDataData>& characters();

  // The number of a speaker text (exact match), or -1.
  static int GetCharacterIndex(std::string_view name);
  // The first / last name in the device language's column.
  static const std::string& GetCharacterName(const CharacterDataData& d);
  static const std::string& GetCharacterLastName(const CharacterDataData& d);
  // The speaker label of a speaker text: Korean last name and first name
  // without a space, the first name alone in the other languages; empty for
  // an unknown speaker.
  static std::string GetCharacterName(std::string_view name);
  // The speaker's colour; opaque black for an unknown speaker and for a
  // colour text that does not parse.
  static Color GetCharacterColor(std::string_view name);
  // `input` with the names of characters 0-5 wrapped in colour tags.
  static std::string FilterStringByName(std::string_view input);
  // `firstnamekr` of a row, or empty when the sheet has no such row.
  static std::string GetKoreanFirstName(int characterIndex);
};

}  // namespace cutline
