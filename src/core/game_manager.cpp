/*
 * Loads the content tables, holds the live progress record and moves it between memory and the
 * preference store as enciphered JSON. Awake claims the single instance and loads the tables;
 * Start then hands over the stored record. Cut lookups combine the record's chapter and cut index
 * with the tables. Pause, resume and quit end in SaveOnPauseOrQuit, which may move the cut index
 * or skip the record.
 */
#include "core/game_manager.h"

#include <stdexcept>

#include "core/chapter_flag.h"
#include "core/player_prefs.h"
#include "core/record_json.h"
#include "core/session_state.h"
#include "core/settings.h"
#include "core/utility.h"
#include "engine/runtime.h"

namespace cutline {

GameManager* GameManager::instance = nullptr;
std::string GameManager::pqy(Settings::kDefaultPassphrase);
std::function<void()> GameManager::saveSoundSetting;

namespace {

constexpr int kFrameRate = 60;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

GameManager& GameManager::getInstance() {
  if (instance == nullptr) throw std::logic_error("the game manager is asked for before it exists");
  return *instance;
}

void GameManager::Awake() {
  runtime().SetTargetFrameRate(kFrameRate);
  if (instance != nullptr) {
    // A second manager takes its whole node with it and returns before touching the tables or the
    // story flags.
    runtime().Destroy(node());
    return;
  }
  instance = this;
  try {
    const ResourceFolder* resources = runtime().services().resources;
    if (resources == nullptr) throw std::runtime_error("the game has no resource folder");
    tableHandler.Init(*resources, pqy);
    tablesLoaded_ = true;
  } catch (const std::exception& error) {
    // Without its content the game cannot be played: stop the run and let
    // the start-up code report why.
    Report(std::string("the content could not be loaded: ") + error.what());
    runtime().Quit();
  }
  runtime().DontDestroyOnLoad(node());
  // Runs even after a failed load: SaveJson writes every flag, and an unsized flag table would
  // make it throw.
  ChapterFlag::InitFlags();
}

void GameManager::Start() {
  try {
    localDataHandler.SetUserData(LoadJson(kDataKey));
  } catch (const RecordError& error) {
    // The default record stays installed and the stored text untouched.
    Report(std::string(error.what()) + "; playing from a new record");
  }
}

void GameManager::OnApplicationPause(bool /*paused*/) {
  SaveOnPauseOrQuit();
}

void GameManager::OnApplicationQuit() {
  SaveOnPauseOrQuit();
}

void GameManager::Report(std::string problem) {
  // Logged before the move empties the text; a later problem replaces the one kept here.
  runtime().LogError(problem);
  loadError_ = std::move(problem);
}

bool GameManager::IsFirstLaunch() const {
  return PlayerPrefs::Store().GetString(kFirstLaunchKey).empty();
}

bool GameManager::hasPlayerData() const {
  return !PlayerPrefs::Store().GetString(kDataKey).empty();
}

std::optional<UserData> GameManager::LoadJson(std::string_view fileName) const {
  std::string stored = PlayerPrefs::Store().GetString(fileName);
  if (stored.empty()) return std::nullopt;
  auto fail = [&](const std::exception& error) {
    // Decipher and parse failures both leave as RecordError, the one type Start catches to go on
    // with a new record.
    return RecordError("saved record " + Quoted(fileName) + ": " + error.what());
  };
  try {
    return RecordJson::Read(Utility::Decrypt(stored, pqy));
  } catch (const CipherError& error) {
    throw fail(error);
  } catch (const RecordError& error) {
    throw fail(error);
  }
}

void GameManager::SaveJson(std::string_view fileName) const {
  PreferenceBatch batch;
  ChapterFlag::SaveFlag(batch);
  // Enciphering comes before Commit, so if it throws, neither the flags nor the record in the
  // store change.
  batch.SetString(std::string(fileName), Utility::Encrypt(RecordJson::Write(GetUserData()), pqy));
  PlayerPrefs::Store().Commit(batch);
}

const Chapter& GameManager::GetCurrentChapter() const {
  const Chapter* chapter = tableHandler.GetChapter(ChapterIndex());
  if (chapter == nullptr) {
    throw std::out_of_range("chapter index " + std::to_string(ChapterIndex()) + " does not exist");
  }
  return *chapter;
}

const Cut& GameManager::CutAt(int index) const {
  const Cut* cut = GetCurrentChapter().GetCut(index);
  if (cut == nullptr) {
    throw std::out_of_range("cut " + std::to_string(index) + " of chapter index " +
                            std::to_string(ChapterIndex()) + " does not exist");
  }
  return *cut;
}

const Cut& GameManager::GetPrevCut() const {
  int cutIndex = GetCurrentCutIndex();
  return CutAt(cutIndex == 0 ? 0 : cutIndex - 1);
}

const Cut& GameManager::GetNextCut() const {
  return CutAt(GetCurrentCutIndex() + 1);
}

// Backgrounds are compared as text: from "4" to "7" fades, "4" to "4" does not, and "7" to "2"
// does not. A missing target cut throws.
bool GameManager::isTransitionJump(int value) const {
  const std::string& target = CutAt(value).background;
  if (target == "2") return false;
  return CutAt(GetCurrentCutIndex()).background != target;
}

bool GameManager::CheckChapterEnalbed(int i) {
  return !PlayerPrefs::Store().GetString(CaptureKey(i)).empty();
}

std::string GameManager::CaptureKey(int chapterIndex) {
  // Chapter indices count from 0, so index 2, chapter 3, gives "capture2".
  return std::string(kCaptureKey) + std::to_string(chapterIndex);
}

bool GameManager::RestoreSnapshot(std::string_view fileName) {
  std::optional<UserData> snapshot = LoadJson(fileName);
  if (!snapshot) return false;
  localDataHandler.ApplyCatured(std::move(snapshot));
  return true;
}

bool GameManager::ChapterPoint::GetChapterFlag(int chapterIndex) {
  // The argument is only compared; the evidence comes from the live record, whichever chapter that
  // is in. Other indices return before a manager is needed.
  if (chapterIndex != 2) return false;
  const UserData& record = getInstance().GetUserData();
  return record.hasEvidence(8) && record.hasEvidence(9);
}

void GameManager::SaveOnPauseOrQuit() {
  if (saveSoundSetting) saveSoundSetting();
  // Until the game is entered, the live record may be the default Start fell back to; returning
  // here keeps it from overwriting a stored text that could not be read.
  if (!SessionState::splash) return;
  UserData& record = localDataHandler.GetUserData();
  // With exactly eight pieces of evidence, cut 90 becomes 116, while cut 130 stays. The live
  // record itself is changed, not a copy, so the new position also holds when play goes on after a
  // pause.
  if (record.chapterIndex == 2 && record.evidences.size() == 8 && record.cutIndex <= 115) {
    // Chapter 3 never resumes before cut 116 once its eight pieces of evidence are in hand.
    record.cutIndex = 116;
  } else if (record.chapterIndex == 3 && Utility::isWithin(record.cutIndex, 111, 120)) {
    // The story flags go unsaved here too, since SaveJson is what writes them; the sound settings
    // are already written.
    return;  // chapter 4 keeps no save made inside cuts 111-120
  }
  SaveJson(kDataKey);
}

}  // namespace cutline
