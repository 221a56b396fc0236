/*
 * Keeps the character sheet in one process-wide table and answers speaker, name and colour
 * questions from it. Loading fills three parallel views: the rows, a map from speaker text to row
 * number, and one parsed colour per row. Lookups by speaker text first get a row number, where -1
 * means unknown, and pass it through the bounds check. Before the first load the table is empty,
 * so these lookups give their fallbacks.
 */
#include "content/character_table.h"

#include <unordered_map>

#include "content/checked_at.h"
#include "content/content_loader.h"
#include "content/html_color.h"
#include "content/language.h"

namespace cutline {

namespace {

constexpr Color kBlack{0, 0, 0, 1};

struct Rows {
  CharacterData data;
  std::unordered_map<std::string, int> speakers;
  std::vector<Color> colors;
};

Rows& Table() {
  static Rows rows;
  return rows;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues behind the inserted text, which may itself contain the searched name; searching it
    // again would never end.
    at += to.size();
  }
}

}  // namespace

void CharacterTable::Load(const ResourceFolder& folder) {
  SetCharacters(ContentLoader(folder).LoadSheet<CharacterData>("CharacterDB"));
}

// Builds the new rows aside and moves them in last, so rows, speakers and colours change together.
// References to elements of the earlier rows must not be kept across this call.
void CharacterTable::SetCharacters(CharacterData data) {
  Rows rows;
  rows.data = std::move(data);
  const auto& array = rows.data.dataArray;
  for (size_t n = 0; n < array.size(); ++n) {
    // Every row gets a colour, black if its text does not parse, so position n means the same row
    // in both lists.
    rows.colors.push_back(ParseHtmlColor(array[n].color).value_or(kBlack));
    // The first row of a speaker text wins; the empty text is nobody.
    if (n < kSpeakerCount && !array[n].speaker.empty()) {
      // emplace keeps an existing entry: if rows 2 and 5 share a speaker text, it stays with 2.
      rows.speakers.emplace(array[n].speaker, static_cast<int>(n));
    }
  }
  Table() = std::move(rows);
}

const std::vector<CharacterDataData>& CharacterTable::characters() {
  return Table().data.dataArray;
}

int CharacterTable::GetCharacterIndex(std::string_view name) {
  const auto& speakers = Table().speakers;
  auto found = speakers.find(std::string(name));
  return found == speakers.end() ? -1 : found->second;
}

const std::string& CharacterTable::GetCharacterName(const CharacterDataData& d) {
  return Language::Pick(d.firstnamekr, d.firstnamejp, d.firstnamecn, d.firstnametw, d.firstnameus);
}

const std::string& CharacterTable::GetCharacterLastName(const CharacterDataData& d) {
  return Language::Pick(d.lastnamekr, d.lastnamejp, d.lastnamecn, d.lastnametw, d.lastnameus);
}

std::string CharacterTable::GetCharacterName(std::string_view name) {
  const CharacterDataData* row = CheckedAt(characters(), GetCharacterIndex(name));
  if (!row) return {};
  if (Language::GetSystemLanguage() == SystemLanguage::Korean) {
    return row->lastnamekr + row->firstnamekr;
  }
  return GetCharacterName(*row);
}

Color CharacterTable::GetCharacterColor(std::string_view name) {
  const Color* color = CheckedAt(Table().colors, GetCharacterIndex(name));
  return color ? *color : kBlack;
}

std::string CharacterTable::FilterStringByName(std::string_view input) {
  std::string text(input);
  bool korean = Language::GetSystemLanguage() == SystemLanguage::Korean;
  const auto& rows = characters();
  // Full names go first: "Kim Ann" becomes a coloured "Kim" followed by a plain "Ann", which the
  // first-name pass below then colours. Colouring first names earlier would break the full-name
  // match. A last name standing alone stays plain.
  for (size_t n = 0; n < rows.size() && n < kColouredNames; ++n) {
    const CharacterDataData& row = rows[n];
    const std::string open = "<color=" + row.color + ">";
    const std::string& first = GetCharacterName(row);
    const std::string& last = GetCharacterLastName(row);
    std::string_view gap = korean ? "" : " ";
    if (!last.empty()) {
      ReplaceAll(text, last + std::string(gap) + first,
                 open + last + "</color>" + std::string(gap) + first);
    }
    if (!first.empty()) ReplaceAll(text, first, open + first + "</color>");
  }
  return text;
}

std::string CharacterTable::GetKoreanFirstName(int characterIndex) {
  const CharacterDataData* row = CheckedAt(characters(), characterIndex);
  return row ? row->firstnamekr : std::string();
}

}  // namespace cutline
