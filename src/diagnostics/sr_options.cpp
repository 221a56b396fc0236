/*
 * Holds the table of debug options and carries them out on the running game. The console and the
 * script command start an option by name through Run, which calls the member function on one
 * shared object. The options shown here check that the session, interface or ad manager they need
 * exists, and report a refusal as a log warning. RestartTest and OnChangeUserData differ only in
 * the snapshot key they hand to RestoreSnapshot.
 */
#include "diagnostics/sr_options.h"

#include <array>
#include <stdexcept>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "core/session_state.h"
#include "diagnostics/debug.h"
#include "frontend/ad_network_manager.h"
#include "frontend/game_ui_manager.h"

namespace cutline {

namespace {

// The console lists its rows in this order, and options of one category must stay together to
// share a heading. The names are also what scripts pass to the debug command, so renaming one
// breaks those scripts. A further row does not compile until the size is raised.
constexpr std::array<SROptions::Option, 10> kOptions = {{
    {"ShowLoading", "Ad", &SROptions::ShowLoading},
    {"RestartTest", "Ad", &SROptions::RestartTest},
    {"ShowInterstitial", "Ad", &SROptions::ShowInterstitial},
    {"ShowRewarded", "Ad", &SROptions::ShowRewarded},
    {"NextChapter", "NextChapter", &SROptions::NextChapter},
    {"ClearData", "ClearData", &SROptions::ClearData},
    {"Chapter2", "Chapter2", &SROptions::Chapter2},
    {"Chapter3", "Chapter3", &SROptions::Chapter3},
    {"Chapter4", "Chapter4", &SROptions::Chapter4},
    {"Chapter5", "Chapter5", &SROptions::Chapter5},
}};

// Gives lines such as "debug option NextChapter: no game session is running; nothing changed".
void Refuse(std::string_view option, std::string_view why) {
  Debug::LogWarning("debug option " + std::string(option) + ": " + std::string(why) +
                    "; nothing changed");
}

// The running session, or null after logging that the option needs one.
GameManager* Session(std::string_view option) {
  if (GameManager::HasInstance()) return &GameManager::getInstance();
  Refuse(option, "no game session is running");
  return nullptr;
}

}  // namespace

SROptions& SROptions::Current() {
  static SROptions current;
  return current;
}

std::span<const SROptions::Option> SROptions::Options() {
  return kOptions;
}

// The match is exact, including case. The pointer leads into the static table, so it stays valid
// and callers must not free it.
const SROptions::Option* SROptions::FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const SROptions::Option* SROptions::Run(std::string_view name) {
  const Option* option = FindOption(name);
  if (!option) return nullptr;
  // A failing option ends as a log line instead of stopping the console or a script. A non-null
  // result therefore means that the option exists, not that it succeeded.
  try {
    (Current().*(option->run))();
  } catch (const std::exception& error) {
    Refuse(option->name, error.what());
  }
  return option;
}

void SROptions::OnPropertyChanged(const std::string& propertyName) {
  PropertyChanged.Invoke(*this, propertyName);
}

void SROptions::ShowLoading() {
  if (GameUIManager* ui = GameUIManager::Instance()) {
    ui->ShowLoading();
  } else {
    Refuse("ShowLoading", "the game has no loading overlay");
  }
}

void SROptions::RestartTest() {
  RestoreSnapshot("RestartTest", std::string(GameManager::kLastSelectPointKey));
}

void SROptions::ShowInterstitial() {
  if (AdNetworkManager* ads = AdNetworkManager::Instance()) {
    ads->ShowInterstitialAd("");
  } else {
    Refuse("ShowInterstitial", "the game has no ad network manager");
  }
}

void SROptions::ShowRewarded() {
  if (AdNetworkManager* ads = AdNetworkManager::Instance()) {
    // The callback ignores the ad's result, so this option itself grants nothing.
    ads->ShowRewardAd("", [](bool) {});
  } else {
    Refuse("ShowRewarded", "the game has no ad network manager");
  }
}

void SROptions::NextChapter() {
  GameManager* game = Session("NextChapter");
  if (!game) return;
  // This is a reference to the live record, so the assignment at the end takes effect in the
  // session at once.
  UserData& record = game->GetLocalDataHandler().GetUserData();
  // A chapter index the content does not hold would be saved and break
  // every later start of the game.
  const int next = record.chapterIndex + 1;
  if (game->GetTableHandler().GetChapter(next) == nullptr) {
    Refuse("NextChapter", "the content has no chapter index " + std::to_string(next));
    return;
  }
  // Only the index moves; the cut, suspicion and evidence keep their values.
  record.chapterIndex = next;
}

void SROptions::ClearData() {
  try {
    // The store goes first: if deleting fails, the session's progress and the flags have not been
    // touched yet.
    PlayerPrefs::Store().DeleteAll();
  } catch (const std::exception& error) {
    Refuse("ClearData", error.what());
    return;
  }
  // Otherwise the session would store its progress again at the next pause
  // or quit, and the next start would not be a first launch.
  if (GameManager::HasInstance()) {
    GameManager::getInstance().GetLocalDataHandler().SetUserData(std::nullopt);
  }
  ChapterFlag::InitFlags();
  // This is a static value, so emptying the store alone would leave it as it was for the rest of
  // the process.
  SessionState::splash = false;
}

void SROptions::OnChangeUserData(int i) {
  // The label carries the index so that a warning tells which jump was refused, for example
  // OnChangeUserData(3).
  RestoreSnapshot("OnChangeUserData(" + std::to_string(i) + ")", GameManager::CaptureKey(i));
}

// A lacking session, an unknown key and an exception all end in a warning under the caller's
// label. Exceptions are caught here as well as in Run, because a ChapterDebugButton click arrives
// without passing through Run.
void SROptions::RestoreSnapshot(std::string_view option, const std::string& key) {
  GameManager* game = Session(option);
  if (!game) return;
  try {
    if (!game->RestoreSnapshot(key)) Refuse(option, "there is no snapshot \"" + key + "\"");
  } catch (const std::exception& error) {
    Refuse(option, error.what());
  }
}

}  // namespace cutline
