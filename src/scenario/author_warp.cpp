/*
 * Parses an author's jump target and starts the game at that place in the story. ParseTarget reads
 * the text, ResolveLabel turns a label into a cut index using the authoring sources, and Warp
 * checks the target, replaces the player's record, saves it and loads the game scene. NewGame
 * takes the same last steps with an erased record. Bad input and a missing session end in a
 * WarpError.
 */
#include "scenario/author_warp.h"

#include "content/chapter.h"
#include "content/source_resolver.h"
#include "content/text_list.h"
#include "content/validation_report.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/session_state.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "platform/resource_folder.h"

namespace cutline {

namespace {

constexpr std::string_view kGameScene = "Game";

GameManager& Session() {
  if (!GameManager::HasInstance()) {
    throw WarpError("no game session is running (the first scene makes it)");
  }
  return GameManager::getInstance();
}

// Cuts count from 0, so 3 gives "3 cuts (0-2)" and 1 gives "1 cut (0)".
std::string CutRange(size_t count) {
  if (count == 0) return "no cuts";
  return std::to_string(count) +
         (count == 1 ? " cut (0)" : " cuts (0-" + std::to_string(count - 1) + ")");
}

}  // namespace

// "3:12" gives chapter 3 and cut 12, and "3:@intro" gives chapter 3 with the label intro and the
// cut still to be resolved. Whether the chapter and cut exist is left to Warp, which has the
// tables.
WarpTarget AuthorWarp::ParseTarget(std::string_view text) {
  const size_t colon = text.find(':');
  std::optional<int32_t> chapter =
      colon == std::string_view::npos ? std::nullopt : ParseInt32(text.substr(0, colon));
  if (!chapter) {
    throw WarpError("\"" + std::string(text) + "\" is not CHAPTER:CUT or CHAPTER:@label");
  }
  WarpTarget target;
  target.chapter = *chapter;
  std::string_view cut = text.substr(colon + 1);
  // A lone "@" has no label, so it falls through to the number check and is refused there.
  if (cut.starts_with('@') && cut.size() > 1) {
    target.label = std::string(cut.substr(1));
    return target;
  }
  std::optional<int32_t> index = ParseInt32(cut);
  if (!index || *index < 0) {
    throw WarpError("\"" + std::string(cut) + "\" is not a cut index or @label");
  }
  target.cut = *index;
  return target;
}

// One bad entry refuses the whole list. The numbers keep their order and repeats; Warp checks that
// they exist.
std::vector<int32_t> AuthorWarp::ParseEvidences(std::string_view text) {
  std::vector<int32_t> evidences;
  for (std::string_view entry : SplitList(text)) {
    std::optional<int32_t> number = ParseInt32(entry);
    if (!number || *number < 0) {
      throw WarpError("evidence \"" + std::string(entry) + "\" is not an evidence number");
    }
    evidences.push_back(*number);
  }
  return evidences;
}

WarpTarget AuthorWarp::ResolveLabel(const WarpTarget& target, const ResourceFolder& sources) {
  // A target that already has a cut index passes through without touching the sources.
  if (target.label.empty()) return target;
  const std::string path = "text/chapter" + std::to_string(target.chapter) + ".json";
  std::optional<std::string> text = sources.Read(path);
  if (!text) {
    throw WarpError("cut labels come from the authoring sources, and " + sources.Describe(path) +
                    " cannot be read");
  }
  ValidationReport report;
  SourceResolver resolver(report);
  // Targets count chapters from 1 while the resolver counts from 0, so chapter 3 is read from
  // text/chapter3.json and resolved as 2.
  resolver.ResolveChapter(path, *text, target.chapter - 1);
  std::optional<int> position = resolver.LabelPosition(target.chapter - 1, target.label);
  if (!position) {
    throw WarpError("chapter " + std::to_string(target.chapter) + " has no cut labelled \"" +
                    target.label + "\" in " + sources.Describe(path));
  }
  WarpTarget resolved = target;
  resolved.cut = *position;
  // Warp refuses a target that still carries a label, so it must be cleared once the index is
  // known.
  resolved.label.clear();
  return resolved;
}

std::string AuthorWarp::DemoSources() {
  return CUTLINE_DEMO_SOURCES;
}

void AuthorWarp::NewGame(Runtime& runtime) {
  GameManager& game = Session();
  game.GetLocalDataHandler().GetUserData().Erase();
  // Saved before the scene loads, so the erased record also replaces the stored one.
  game.SaveJson(GameManager::kDataKey);
  EnterGame(runtime);
}

void AuthorWarp::Warp(Runtime& runtime, const WarpTarget& target,
                      const std::vector<int32_t>& evidences) {
  GameManager& game = Session();
  const TableHandler& tables = game.GetTableHandler();
  const int chapterCount = static_cast<int>(tables.GetChapterList().size());
  // The table counts chapters from 0, and a null result is how a chapter outside the story shows.
  const Chapter* chapter = tables.GetChapter(target.chapter - 1);
  if (chapter == nullptr) {
    throw WarpError("chapter " + std::to_string(target.chapter) +
                    " does not exist: the story has chapters 1-" + std::to_string(chapterCount));
  }
  if (!target.label.empty()) {
    throw WarpError("cut label @" + target.label + " is not resolved");
  }
  if (chapter->GetCut(target.cut) == nullptr) {
    throw WarpError("chapter " + std::to_string(target.chapter) + " has " +
                    CutRange(chapter->cutList.size()) + ": cut " + std::to_string(target.cut) +
                    " does not exist");
  }
  // The last of the checks, all made before the record is touched: a refused warp leaves the
  // session and the save as they were.
  for (int32_t evidence : evidences) {
    if (tables.GetEvidenceTable().Find(evidence) == nullptr) {
      throw WarpError("evidence " + std::to_string(evidence) + " does not exist");
    }
  }
  LocalDataHandler& data = game.GetLocalDataHandler();
  // The endings are carried over from the current record, so a warp does not lose them, while the
  // chapter, cut and evidences come from the caller.
  data.SetUserData(UserData(target.chapter - 1, target.cut, kSuspicionPoint, 0, evidences,
                            data.GetUserData().endings));
  // The flags first: the save writes them back with the record.
  ChapterFlag::LoadFlags();
  game.SaveJson(GameManager::kDataKey);
  EnterGame(runtime);
}

void AuthorWarp::EnterGame(Runtime& runtime) {
  // As if the title had been left: from now on pauses save the game.
  SessionState::splash = true;
  runtime.scenes().LoadScene(std::string(kGameScene));
}

}  // namespace cutline
