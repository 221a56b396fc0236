/*
 * Loads the content resources of a folder and gathers what is wrong with them into one report
 * instead of stopping at the first fault. Run drives it: LoadAll fills the member tables, then the
 * checks read them and add findings through Error and Warning. A resource that failed to load
 * stays an empty optional, and the checks that need it skip it. The Require functions share sets
 * of names already reported, so the order of the checks decides which place a missing text or
 * sound is reported at. Chapter and cut indexes count from 0, and a chapter index of -1 stands for
 * an item, which belongs to no chapter.
 */
#include "content/content_validator.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "content/code_references.h"
#include "content/emotion_names.h"
#include "content/find_by_index.h"
#include "content/html_color.h"
#include "content/table_handler.h"
#include "content/text_list.h"
#include "core/chapter_flag.h"
#include "core/number_text.h"
#include "platform/resource_folder.h"

namespace cutline {

namespace {

// Built piece by piece: GCC 12 warns falsely about "..." + std::string at -O3.
std::string Quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// Names a record by its zero-based position, so At("cutList", 3) gives "cutList[3]", the fourth
// cut.
std::string At(std::string_view list, size_t position) {
  return std::string(list) + "[" + std::to_string(position) + "]";
}

// The whole text must be consumed: "1.5" passes, while "1.5s", " 2" and the empty text fail.
// from_chars ignores the locale, so the decimal separator is a point on each machine.
bool IsSeconds(std::string_view text) {
  double seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// Strips spaces only, not tabs or line ends. CheckCommands uses it to tell a known command with
// stray spaces from an unknown one.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Names are replaced literally, but the authors' sheet tools treat them as
// patterns: keep them plain.
bool HasPatternCharacter(std::string_view name) {
  return name.find_first_of("\\^$.|?*+()[]{}") != std::string_view::npos;
}

constexpr std::string_view kLocalized = "text/localized";
constexpr std::string_view kItems = "text/item";
constexpr std::string_view kEvidence = "text/evidence";
constexpr std::string_view kSounds = "sounds/";
// Music track t plays the sound "music/<t>"; -1 stops the music.
constexpr std::string_view kMusicFolder = "music/";
constexpr int32_t kNoTrack = -1;

// "sounds/music/6.ogg" → "music/6"; nothing for a file the game plays no sound of.
std::optional<std::string> SoundOfFile(std::string_view path) {
  // Paths are expected with the "sounds/" prefix still on; one without it gives no name.
  if (!path.starts_with(kSounds)) return std::nullopt;
  path.remove_prefix(kSounds.size());
  // The last dot starts the extension, so "sounds/a.b.ogg" gives "a.b". The comparison is
  // case-sensitive: ".OGG" does not count as a sound.
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (path.substr(dot) != ".ogg" && path.substr(dot) != ".wav")) {
    return std::nullopt;
  }
  return std::string(path.substr(0, dot));
}

}  // namespace

// The folder is held by reference and must outlive the validator.
ContentValidator::ContentValidator(const ResourceFolder& folder, std::string passphrase)
    : folder_(folder), loader_(folder, std::move(passphrase)) {}

// Turns a load failure into an Error finding and an empty optional, so one broken resource does
// not keep the others from being checked. Only ContentLoadError is caught; another exception
// leaves Run.
template <class Record>
std::optional<Record> ContentValidator::Load(bool sheet, std::string_view name) {
  try {
    return sheet ? loader_.LoadSheet<Record>(name) : loader_.Load<Record>(name);
  } catch (const ContentLoadError& error) {
    std::string step(LoadStepName(error.step()));
    report_.Add(Severity::Error, error.resource(), error.record(), error.member(),
                step + ": " + error.detail());
    return std::nullopt;
  }
}

// Must run before the checks, since they read the members it fills.
void ContentValidator::LoadAll() {
  texts_ = Load<LocalizedTableList>(false, "localized");
  for (int n = 1; n <= TableHandler::kChapterCount; ++n) {
    // Pushed even when loading failed, so that chapters_ has kChapterCount entries and
    // chapters_[i] is chapter i + 1. Skipping a failed one would shift the later chapters and
    // break the indexing in CutCount and CheckChapter.
    chapters_.push_back(Load<Chapter>(false, "chapter" + std::to_string(n)));
  }
  items_ = Load<ItemList>(false, "item");
  evidence_ = Load<EvidenceList>(false, "evidence");
  // Loaded for the finding that Load records when it fails.
  interaction_ = Load<TabletContentList>(false, "interaction");
  imageSheet_ = Load<LocalizedImageData>(true, "LocalizedImageDataDB");
  // Handed to CharacterTable through a static call before CheckCut asks that table for speakers. A
  // sheet that failed to load hands over an empty one, so speakers of an earlier table are not
  // used by mistake.
  characterSheet_ = Load<CharacterData>(true, "CharacterDB");
  // Speakers are looked up by the game's own table.
  CharacterTable::SetCharacters(characterSheet_.value_or(CharacterData{}));
  // The set serves the lookups of RequireText; duplicate keys collapse here and are reported by
  // CheckTexts, which walks the list itself.
  if (texts_) {
    for (const LocalizedData& data : texts_->localized) textKeys_.insert(data.KEY);
  }
  // Names keep their subfolder: "sounds/music/6.ogg" is stored as "music/6", the form RequireTrack
  // asks for. The same sound as .ogg and .wav gives one name.
  for (std::string_view subfolder : {"sounds", "sounds/music"}) {
    for (const std::string& path : folder_.List(subfolder)) {
      if (auto name = SoundOfFile(path)) sounds_.insert(std::move(*name));
    }
  }
}

// Meant to be called once per validator: the report is moved out at the end, and a second LoadAll
// would append the chapters again behind the first ones.
ValidationReport ContentValidator::Run() {
  LoadAll();
  CheckTexts();
  CheckCharacterSheet();
  for (int chapterIndex = 0; chapterIndex < TableHandler::kChapterCount; ++chapterIndex) {
    CheckChapter(chapterIndex);
  }
  CheckItems();
  CheckEvidence();
  CheckImageSheet();
  CheckCodeReferences();
  // These checks get the whole chapter vector, in which a chapter that failed to load is an empty
  // optional they must expect.
  for (const ChapterCheck& check : CodeReferences::ChapterChecks()) {
    check(folder_, chapters_, report_);
  }
  // Has to come after the checks that call RequireSound, because they set the flag it reads.
  CheckSounds();
  return std::move(report_);
}

// An empty record in the place means that the finding concerns the resource as a whole.
void ContentValidator::Error(const Place& place, std::string member, std::string message) {
  report_.Add(Severity::Error, place.resource, place.record, std::move(member), std::move(message));
}

void ContentValidator::Warning(const Place& place, std::string member, std::string message) {
  report_.Add(Severity::Warning, place.resource, place.record, std::move(member),
              std::move(message));
}

// A chapter that failed to load counts as having 0 cuts, so it adds nothing to the longest length
// CheckCutTarget looks for.
int ContentValidator::CutCount(int chapterIndex) const {
  const auto& chapter = chapters_[static_cast<size_t>(chapterIndex)];
  return chapter ? static_cast<int>(chapter->cutList.size()) : 0;
}

// Checks each cut by itself, then whether the last one leads anywhere. The index is one less than
// the number in the resource name: index 0 is "chapter1".
void ContentValidator::CheckChapter(int chapterIndex) {
  const auto& chapter = chapters_[static_cast<size_t>(chapterIndex)];
  if (!chapter) return;
  std::string resource = ContentLoader::TextPath("chapter" + std::to_string(chapterIndex + 1));
  const auto& cuts = chapter->cutList;
  if (cuts.empty()) {
    Error({resource, ""}, "cutList", "the chapter has no cuts");
    return;
  }
  for (size_t i = 0; i < cuts.size(); ++i) {
    CheckCut({resource, At("cutList", i)}, cuts[i], chapterIndex);
  }
  // Only the last cut needs a way out. A choice counts as one, and so does an END or JUMP anywhere
  // among its commands, not just as the last command.
  const Cut& last = cuts.back();
  bool leaves = !last.select.empty();
  if (!last.flag.empty()) {
    for (std::string_view command : SplitList(last.flag)) {
      FlagName name = CommandTable::FindFlagName(command);
      leaves = leaves || name == FlagName::END || name == FlagName::JUMP;
    }
  }
  if (!leaves) {
    Error({resource, At("cutList", cuts.size() - 1)}, "flag",
          "the last cut neither ends the chapter (\"End\") nor jumps: play would run past the "
          "end of the chapter");
  }
}

void ContentValidator::CheckInteger(const Place& place, std::string_view member,
                                    std::string_view text) {
  if (!ParseInt32(text)) Error(place, std::string(member), Quote(text) + " is not an integer");
}

void ContentValidator::CheckCut(const Place& place, const Cut& cut, int chapterIndex) {
  // These fields hold numbers as text. An empty field is accepted; anything else must parse as an
  // integer.
  for (auto [member, text] :
       {std::pair<std::string_view, const std::string&>{"background", cut.background},
        {"focus", cut.focus},
        {"photo", cut.photo},
        {"track", cut.track}}) {
    if (!text.empty()) CheckInteger(place, member, text);
  }
  // Looked up only when it parses, so a track that is not a number gets the one finding from the
  // loop above.
  if (auto track = ParseInt32(cut.track)) RequireTrack(place, "track", *track);
  if (!cut.character.empty() && CharacterTable::GetCharacterIndex(cut.character) < 0) {
    Error(place, "character",
          "speaker " + Quote(cut.character) + " is not in " +
              ContentLoader::SheetPath("CharacterDB"));
  }
  if (!cut.emotion.empty() && EmotionNames::FindEmotionIndex(cut.emotion) < 0) {
    Error(place, "emotion", "unknown emotion " + Quote(cut.emotion));
  }
  // The key is the family's prefix followed by the field exactly as written: background "07" asks
  // for the prefix plus "07", not plus "7". A hint of "-1" asks for no text.
  for (const TextKeyFamily& family : CodeReferences::TextKeyFamilies()) {
    if (family.suffix == KeySuffix::CutBackground && !cut.background.empty()) {
      RequireText(place, "background", std::string(family.prefix) + cut.background, family.usedBy);
    }
    if (family.suffix == KeySuffix::CutHint && !cut.hint.empty() && cut.hint != "-1") {
      RequireText(place, "hint", std::string(family.prefix) + cut.hint, family.usedBy);
    }
  }
  CheckSelect(place, cut.select, chapterIndex);
  CheckCommands(place, cut.flag, cut.value, chapterIndex);
}

// The first number is the layout, the rest are cut indexes. Layout 1 has two buttons; any other
// number is held to the three-button limit. For the numbers 1, 4, 9 in a chapter of 10 cuts, cuts
// 4, 5, 9 and 10 are checked, and 10 is reported because the last index is 9.
void ContentValidator::CheckSelect(const Place& place, std::string_view select, int chapterIndex) {
  if (select.empty()) return;
  std::vector<int> numbers;
  for (std::string_view entry : SplitList(select)) {
    auto number = ParseInt32(entry);
    if (!number) {
      Error(place, "select", Quote(entry) + " is not an integer");
      // Stops here because the counts and positions checked below would be wrong for a list with
      // an entry left out.
      return;
    }
    numbers.push_back(*number);
  }
  if (numbers.size() < 2) {
    Error(place, "select", "a choice needs its layout and at least one cut");
    return;
  }
  bool twoButtons = numbers[0] == 1;
  size_t most = twoButtons ? 2 : 3;
  // Too many choices do not end the check: the targets below are still examined, including those
  // beyond the limit.
  if (numbers.size() - 1 > most) {
    Error(place, "select",
          std::to_string(numbers.size() - 1) + " choices, but the " +
              (twoButtons ? "two" : "three") + "-button layout holds at most " +
              std::to_string(most));
  }
  for (size_t i = 1; i < numbers.size(); ++i) {
    CheckCutTarget(place, "select", numbers[i], chapterIndex, "choice");
    // The two-button layout goes on to the cut after the one it shows.
    if (twoButtons && numbers[i] >= 0 && numbers[i] < CutCount(chapterIndex)) {
      // Reached only when the choice itself is inside the chapter, so a bad target is not reported
      // a second time for its next cut, and adding 1 cannot overflow.
      CheckCutTarget(place, "select", numbers[i] + 1, chapterIndex, "choice's next cut");
    }
  }
}

// With a chapter index of 0 or more, the cut must lie in that chapter, from 0 to its count minus
// 1. With -1 the bound is the longest chapter.
void ContentValidator::CheckCutTarget(const Place& place, std::string_view member, int cut,
                                      int chapterIndex, std::string_view what) {
  if (chapterIndex >= 0) {
    int count = CutCount(chapterIndex);
    if (cut < 0 || cut >= count) {
      Error(place, std::string(member),
            std::string(what) + " cut " + std::to_string(cut) + " is outside the chapter (" +
                std::to_string(count) + " cuts)");
    }
    return;
  }
  // An item may be touched in any chapter: the cut must exist in one of them.
  int most = 0;
  // Indexes start at 0 in each chapter, so the longest one decides: with chapters of 30 and 50
  // cuts, cut 40 is accepted and cut 50 is not.
  for (int i = 0; i < TableHandler::kChapterCount; ++i) most = std::max(most, CutCount(i));
  if (cut < 0 || cut >= most) {
    Error(place, std::string(member),
          std::string(what) + " cut " + std::to_string(cut) + " is outside every chapter");
  }
}

// Commands and values are parallel lists: value i belongs to command i. Surplus values are not
// reported.
void ContentValidator::CheckCommands(const Place& place, std::string_view flag,
                                     std::string_view value, int chapterIndex) {
  if (flag.empty()) return;
  auto commands = SplitList(flag);
  auto values = SplitList(value);
  // Reported once for the whole list, and the loop goes on. With three commands and two values,
  // the third command's name is still checked, but not its value.
  if (values.size() < commands.size()) {
    Error(place, "value",
          std::to_string(commands.size()) + " commands but " + std::to_string(values.size()) +
              " values");
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    std::string_view text = commands[i];
    const Command* command = CommandTable::Find(text);
    if (!command) {
      // The exact lookup has already failed, so these cases only choose the finding. Spaces around
      // a known command make a warning, a name unknown even when trimmed an error.
      if (text.empty()) {
        Warning(place, "flag", "an empty command does nothing but advance");
      } else if (CommandTable::Find(Trim(text))) {
        Warning(
            place, "flag",
            "command " + Quote(text) + " has a space around it: the game treats it as no command");
      } else {
        Error(place, "flag", "unknown command " + Quote(text));
      }
      // The value of an unrecognised command is not checked, but it keeps its slot: the next
      // command still takes the value at its own position.
      continue;
    }
    if (i < values.size()) CheckValue(place, *command, values[i], chapterIndex);
  }
}

// Which rule applies comes from the command's table entry, not from its name, except for SUBMIT
// below.
void ContentValidator::CheckValue(const Place& place, const Command& command,
                                  std::string_view value, int chapterIndex) {
  std::string of = " (value of " + Quote(command.text) + ")";
  auto number = ParseInt32(value);
  // Reports a value that is not an integer and tells the caller whether to go on. The cases put it
  // first in their conditions, so the number is read only when there is one and such a value gets
  // a single finding.
  auto needNumber = [&] {
    if (!number) Error(place, "value", Quote(value) + " is not an integer" + of);
    return number.has_value();
  };
  // There is no default case: a new kind of CommandValue passes unchecked until it gets a case
  // here.
  switch (command.value) {
    case CommandValue::Ignored:
      break;
    case CommandValue::Integer:
      needNumber();
      break;
    case CommandValue::Track:
      if (needNumber()) RequireTrack(place, "value", *number);
      break;
    case CommandValue::CutIndex:
      if (needNumber()) CheckCutTarget(place, "value", *number, chapterIndex, command.text);
      break;
    case CommandValue::Seconds:
      if (!IsSeconds(value)) Error(place, "value", Quote(value) + " is not a number of seconds");
      break;
    case CommandValue::ChapterIndex:
      // Compared only inside a chapter, since an item has no chapter index of its own. "Start"
      // with value 2 in the chapter of index 1 gives the warning.
      if (needNumber() && chapterIndex >= 0 && *number != chapterIndex) {
        Warning(place, "value",
                "\"Start\" " + std::to_string(*number) + " in the chapter of index " +
                    std::to_string(chapterIndex) + ": its snapshot is taken under another number");
      }
      break;
    case CommandValue::FlagNumber:
      // Valid numbers run from 0 to kFlagCount - 1; kFlagCount itself is already outside.
      if (needNumber() && (*number < 0 || *number >= ChapterFlag::kFlagCount)) {
        Error(place, "value",
              "story flag " + std::to_string(*number) + " does not exist (0-" +
                  std::to_string(ChapterFlag::kFlagCount - 1) + ")");
      }
      break;
    case CommandValue::EvidenceNumber: {
      // Without the evidence list only the number's form can be checked; going on would report
      // each piece of evidence as missing.
      if (!needNumber() || !evidence_) break;
      const Evidence* evidence = FindByIndex(evidence_->evidenceList, *number);
      if (!evidence) {
        Error(place, "value",
              "evidence " + std::to_string(*number) + " is not in " + std::string(kEvidence) + of);
      } else if (command.name == FlagName::SUBMIT) {
        // The jump target is checked where the evidence is submitted, because that is where the
        // chapter it must lie in is known.
        CheckCutTarget(place, "value", evidence->jump, chapterIndex,
                       "evidence " + std::to_string(*number) + "'s jump");
      }
      break;
    }
    case CommandValue::SoundName:
      // Caught before RequireSound, which would otherwise look for a sound with an empty name and
      // make this an error.
      if (value.empty()) {
        Warning(place, "value", "\"SFX\" without a sound name plays nothing");
      } else {
        RequireSound(place, "value", value);
      }
      break;
    case CommandValue::Interaction:
      // Two separate lookups accept a value here, and it is reported only when both refuse it.
      if (!CommandTable::FindInteraction(value) && !CommandTable::IsPhoneInfo(value)) {
        Warning(place, "value", "unknown \"Interaction\" value " + Quote(value) + " does nothing");
      }
      break;
    case CommandValue::Effect:
      if (!CommandTable::FindEffect(value)) {
        Warning(place, "value", "unknown \"Effect\" value " + Quote(value) + " does nothing");
      }
      break;
  }
}

void ContentValidator::CheckItems() {
  if (!items_) return;
  std::unordered_map<int, size_t> first;
  const auto& items = items_->itemList;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    Place place{std::string(kItems), At("itemList", i)};
    // emplace leaves an existing entry alone, so the map keeps the first position of each index.
    // If items 2, 5 and 8 share an index, both 5 and 8 are reported as repeating itemList[2].
    auto [seen, added] = first.emplace(item.index, i);
    if (!added) {
      Warning(place, "index",
              "item " + std::to_string(item.index) + " is also " + At("itemList", seen->second) +
                  ", which is the one used");
    }
    if (!item.photo.empty()) {
      for (std::string_view photo : SplitList(item.photo)) {
        // An empty entry keeps the photo of the page before.
        if (!photo.empty()) CheckInteger(place, "photo", photo);
      }
    }
    if (!item.sfx.empty()) RequireSound(place, "sfx", item.sfx);
    // The -1 marks the commands as an item's: cut targets are then measured against the longest
    // chapter, and the "Start" comparison is skipped.
    CheckCommands(place, item.flag, item.value, -1);
  }
}

// Looks only for repeated indexes; jump targets are left to CheckValue.
void ContentValidator::CheckEvidence() {
  if (!evidence_) return;
  std::unordered_map<int, size_t> first;
  const auto& list = evidence_->evidenceList;
  for (size_t i = 0; i < list.size(); ++i) {
    auto [seen, added] = first.emplace(list[i].index, i);
    if (!added) {
      Warning({std::string(kEvidence), At("evidenceList", i)}, "index",
              "evidence " + std::to_string(list[i].index) + " is also " +
                  At("evidenceList", seen->second) + ", which is the one used");
    }
  }
}

void ContentValidator::CheckTexts() {
  if (!texts_) return;
  // The keys are views into the strings of texts_, which must stay unchanged while this map lives.
  std::unordered_map<std::string_view, size_t> first;
  const auto& list = texts_->localized;
  for (size_t i = 0; i < list.size(); ++i) {
    Place place{std::string(kLocalized), At("localized", i)};
    if (list[i].KEY.empty()) {
      Warning(place, "KEY", "a text without a key is never shown");
      // Kept out of the map, so that several texts without a key are not reported as repeats of
      // each other as well.
      continue;
    }
    auto [seen, added] = first.emplace(list[i].KEY, i);
    if (!added) {
      Warning(place, "KEY",
              "key " + Quote(list[i].KEY) + " is also " + At("localized", seen->second) +
                  ", which is the one used");
    }
  }
}

// The demands on a row depend on its position: the colour is checked in each row, the names only
// below kColouredNames, the speaker text only below kSpeakerCount.
void ContentValidator::CheckCharacterSheet() {
  if (!characterSheet_) return;
  const auto& rows = characterSheet_->dataArray;
  Place sheet{ContentLoader::SheetPath("CharacterDB"), ""};
  // A short sheet is reported once, and the rows it does have are still checked.
  if (rows.size() < static_cast<size_t>(CharacterTable::kSpeakerCount)) {
    Error(sheet, "dataArray",
          std::to_string(rows.size()) + " rows, but the speakers need rows 0-" +
              std::to_string(CharacterTable::kSpeakerCount - 1));
  }
  std::unordered_map<std::string_view, size_t> speakers;
  for (size_t n = 0; n < rows.size(); ++n) {
    const CharacterDataData& row = rows[n];
    Place place{sheet.resource, At("dataArray", n)};
    if (!ParseHtmlColor(row.color)) {
      Error(place, "color", Quote(row.color) + " is not a colour such as \"#RRGGBB\"");
    }
    if (n < static_cast<size_t>(CharacterTable::kColouredNames)) {
      for (auto [member, name] :
           {std::pair<std::string_view, const std::string&>{"firstnamekr", row.firstnamekr},
            {"lastnamekr", row.lastnamekr},
            {"firstnamejp", row.firstnamejp},
            {"lastnamejp", row.lastnamejp},
            {"firstnameus", row.firstnameus},
            {"lastnameus", row.lastnameus},
            {"firstnamecn", row.firstnamecn},
            {"lastnamecn", row.lastnamecn},
            {"firstnametw", row.firstnametw},
            {"lastnametw", row.lastnametw}}) {
        if (HasPatternCharacter(name)) {
          Error(place, std::string(member),
                "name " + Quote(name) + " holds a pattern character (\\^$.|?*+()[]{})");
        }
      }
    }
    // Tested after the colour and name checks, which rows past the speakers must still go through.
    if (n >= static_cast<size_t>(CharacterTable::kSpeakerCount)) {
      if (!row.speaker.empty()) {
        Warning(place, "speaker", "only rows 0-16 are speakers; this speaker text is never used");
      }
      continue;
    }
    if (row.speaker.empty()) {
      Warning(place, "speaker", "no speaker text: no cut can show this character");
      continue;
    }
    // A repeated speaker text is an error, unlike the repeated indexes and keys of the other
    // lists, which are warnings. Rows without a speaker text never get this far and so do not
    // clash.
    auto [seen, added] = speakers.emplace(row.speaker, n);
    if (!added) {
      Error(place, "speaker",
            "speaker " + Quote(row.speaker) + " is also " + At("dataArray", seen->second));
    }
  }
}

void ContentValidator::CheckImageSheet() {
  if (!imageSheet_) return;
  std::unordered_map<std::string_view, size_t> first;
  const auto& rows = imageSheet_->dataArray;
  for (size_t n = 0; n < rows.size(); ++n) {
    // The message points at the first row with the key, as the map is never overwritten.
    auto [seen, added] = first.emplace(rows[n].key, n);
    if (!added) {
      Warning({ContentLoader::SheetPath("LocalizedImageDataDB"), At("dataArray", n)}, "key",
              "key " + Quote(rows[n].key) + " is also " + At("dataArray", seen->second) +
                  ", which is the one used");
    }
  }
}

void ContentValidator::RequireText(const Place& place, std::string_view member,
                                   const std::string& key, std::string_view usedBy) {
  // The order of the tests matters: the insert comes last, so only keys that are really missing
  // enter missingKeys_, and its result is false for one reported before. Without the text table
  // nothing is reported, as each key would seem missing.
  if (!texts_ || textKeys_.contains(key) || !missingKeys_.insert(key).second) return;
  Error(place, std::string(member),
        "no text of key " + Quote(key) + " in " + std::string(kLocalized) + " (" +
            std::string(usedBy) + ")");
}

void ContentValidator::RequireSound(const Place& place, std::string_view member,
                                    std::string_view name) {
  // With no sounds at all each name would be an error, so the visit is only noted and CheckSounds
  // gives one warning for all of them.
  if (sounds_.empty()) {
    soundsUnchecked_ = true;
    return;
  }
  // Works like RequireText: the insert is reached only for a missing name and lets just its first
  // use through.
  if (sounds_.contains(std::string(name)) || !missingSounds_.emplace(name).second) return;
  Error(place, std::string(member), "no sound " + Quote(name) + " in " + std::string(kSounds));
}

// Track 7 is looked up as "music/7". Only -1 is exempt; another negative number, such as -2, is
// looked up as "music/-2".
void ContentValidator::RequireTrack(const Place& place, std::string_view member, int32_t track) {
  if (track != kNoTrack)
    RequireSound(place, member, std::string(kMusicFolder) + std::to_string(track));
}

void ContentValidator::CheckSounds() {
  // The flag is set only when a name was actually asked for, so content that uses no sounds gives
  // no warning for an empty folder.
  if (!soundsUnchecked_) return;
  Warning({std::string(kSounds), ""}, "",
          "the folder holds no sounds yet: the sound names of the content were not checked");
}

// Covers what the code asks for by itself, whatever the cuts say. It runs after the chapters, so a
// key already reported at a cut is not reported again here.
void ContentValidator::CheckCodeReferences() {
  Place texts{std::string(kLocalized), ""};
  for (const TextKeyUse& use : CodeReferences::TextKeys()) {
    RequireText(texts, "", std::string(use.key), use.usedBy);
  }
  for (const TextKeyFamily& family : CodeReferences::TextKeyFamilies()) {
    // The families built from a cut's background or hint are left to CheckCut, which has the
    // values to append.
    if (family.suffix != KeySuffix::ChapterIndex) continue;
    for (int i = 0; i < TableHandler::kChapterCount; ++i) {
      // Appends the index, not the chapter's number, so the first key of a family ends in "0".
      RequireText(texts, "", std::string(family.prefix) + std::to_string(i), family.usedBy);
    }
  }
  // Ends the content checks at the bottom too, since they are handed the item list.
  if (!items_) return;
  for (const ItemUse& use : CodeReferences::Items()) {
    if (!FindByIndex(items_->itemList, use.index)) {
      Error({std::string(kItems), ""}, "itemList",
            "no item " + std::to_string(use.index) + " (" + std::string(use.usedBy) + ")");
    }
  }
  for (const ContentCheck& check : CodeReferences::ContentChecks()) {
    check(folder_, items_->itemList, report_);
  }
}

}  // namespace cutline
