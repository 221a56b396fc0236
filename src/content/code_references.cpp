/*
 * Lists the text keys, key families and item numbers that code depends on, and collects extra
 * checks registered at run time. The fixed tables are constant arrays handed out as spans, so
 * callers copy nothing and the views stay valid for the whole run. The two check lists are shared
 * by the process and grow only through the Add methods. A check therefore has to be added before
 * the lists are walked.
 */
#include "content/code_references.h"

#include <array>

namespace cutline {

namespace {

// Labels shared by several entries, so that one user of keys is worded the same everywhere.
constexpr std::string_view kPopups = "notice popups";
constexpr std::string_view kExit = "the question before moving to another room";
constexpr std::string_view kCard = "chapter title card";
constexpr std::string_view kEvidence = "evidence screen";
constexpr std::string_view kPhone = "phone scene";
constexpr std::string_view kMail = "mails of the second laptop";

// Complete keys, unlike the prefixes in the next table; a key built from a number belongs there
// instead.
constexpr TextKeyUse kTextKeys[] = {
    {"UI_NOTICE_CASE_1", kPopups},
    {"UI_NOTICE_CASE_2", kPopups},
    {"UI_NOTICE_CASE_3", kPopups},
    {"UI_NOTICE_CASE_4", kPopups},
    {"UI_EXIT_POPUP_PREPEND", kExit},
    {"UI_EXIT_POPUP_APPEND_01", kExit},
    {"UI_EXIT_POPUP_APPEND_02", kExit},
    {"CHAPTER", "chapter and ending names"},
    {"DATE_MONTH", kCard},
    {"DATE_DAY", kCard},
    {"UI_FADE_SIDE_START", kCard},
    {"UI_EVIDENCE_HEAD_ASK", kEvidence},
    {"UI_EVIDENCE_HEAD_FIND_NORMAL", kEvidence},
    {"UI_EVIDENCE_HEAD_FIND_SIDE", kEvidence},
    {"UI_EVIDENCE_HEAD_COLLECT_NORMAL", kEvidence},
    {"UI_EVIDENCE_HEAD_COLLECT_SIDE", kEvidence},
    {"UI_PHONE_CALL_END", kPhone},
    {"UI_PHONE_CONNECTING", kPhone},
    {"UI_PHONE_CONNECT_END", kPhone},
    {"UI_PHONE_MESSAGE_DATE", kPhone},
    {"UI_PHONE_NAME_JINHO", kPhone},
    {"UI_PHONE_NAME_SOY", kPhone},
    {"SOY_MAIL_0", kMail},
    {"SOY_MAIL_1", kMail},
    {"SOY_MAIL_2", kMail},
    {"SOY_MAIL_3", kMail},
    {"SOY_MAIL_4", kMail},
    {"UI_RATING_ALERT_NEW_EPISODE_HEAD", "title-screen notice"},
};

// The suffix kind says which numbers complete a prefix: ChapterIndex turns "CHAPTER_NAME_" into
// "CHAPTER_NAME_0" to "CHAPTER_NAME_5". Families marked SceneData have no such source in the
// content.
constexpr TextKeyFamily kTextKeyFamilies[] = {
    {"CHAPTER_NAME_", KeySuffix::ChapterIndex, "chapter names"},
    {"BACKGROUND_", KeySuffix::CutBackground,
     "room names of the chapter card and the exit question"},
    {"UI_TOP_NOTICE_SLIDE_", KeySuffix::CutHint, "hint notices of the top bar"},
    {"CHAR_NAME_", KeySuffix::SceneData, "character pages of the menu"},
    {"CHAR_INFO_", KeySuffix::SceneData, "character pages of the menu"},
    {"ENDING_NAME_", KeySuffix::SceneData, "ending names"},
    {"EVIDENCE_HINT_", KeySuffix::SceneData, "hint texts of the hint list"},
};

// A local static is built on first use, so a check can be added even while other static objects
// are still being initialised.
std::vector<ContentCheck>& RegisteredChecks() {
  static std::vector<ContentCheck> checks;
  return checks;
}

std::vector<ChapterCheck>& RegisteredChapterChecks() {
  static std::vector<ChapterCheck> checks;
  return checks;
}

constexpr ItemUse kItems[] = {
    {395, "the side chapter's evidence check (cat snacks)"},
};

}  // namespace

std::span<const TextKeyUse> CodeReferences::TextKeys() {
  return kTextKeys;
}
std::span<const TextKeyFamily> CodeReferences::TextKeyFamilies() {
  return kTextKeyFamilies;
}
std::span<const ItemUse> CodeReferences::Items() {
  return kItems;
}

// Checks are kept in the order added, and duplicates are not filtered out. Adding may reallocate
// the list, so a check must not add another while the list is being iterated.
void CodeReferences::AddContentCheck(ContentCheck check) {
  RegisteredChecks().push_back(std::move(check));
}

const std::vector<ContentCheck>& CodeReferences::ContentChecks() {
  return RegisteredChecks();
}

void CodeReferences::AddChapterCheck(ChapterCheck check) {
  RegisteredChapterChecks().push_back(std::move(check));
}

const std::vector<ChapterCheck>& CodeReferences::ChapterChecks() {
  return RegisteredChapterChecks();
}

}  // namespace cutline
