#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/table_handler.h"
#include "core/local_data_handler.h"
#include "engine/behaviour.h"

namespace cutline {

// The persistent core object of the game, made with the first scene and
// alive for the whole run. It owns the content tables and the live progress
// record, reads the record at start, writes it (and named snapshots of it)
// enciphered to the preference store, and answers the small questions about
// the current chapter and cut.
//
// Content indices are checked: asking for a chapter or cut that does not
// exist throws std::out_of_range naming it, which ends only the step that asked.
class GameManager : public Behaviour {
 public:
  // Preference keys of the progress record and its snapshots.
  static constexpr std::string_view kDataKey = "data";
  static constexpr std::string_view kCaptureKey = "capture";
  static constexpr std::string_view kLastSelectPointKey = "last_select_point";
  static constexpr std::string_view kFirstLaunchKey = "key_fl";
  static constexpr int kSideChapterIndex = 5;
  // The key of the snapshot taken when chapter `chapterIndex` starts.
  static std::string CaptureKey(int chapterIndex);

  // The test of chapter 3's point of no return: both evidence 8 and 9 held.
  struct ChapterPoint {
    static bool GetChapterFlag(int chapterIndex);
  };

  // The cipher passphrase of stored records and content; the start-up sets
  // it from the settings before the first scene.
  static std::string pqy;
  // Filled by the sound manager: writes its two switches. Every pause,
  // resume and quit calls it first.
  static std::function<void()> saveSoundSetting;

  ~GameManager() override;

  // The manager; throws std::logic_error before one exists.
  static GameManager& getInstance();
  static bool HasInstance() { return instance != nullptr; }

  int ChapterIndex() const { return GetUserData().chapterIndex; }
  bool IsFirstLaunch() const;
  std::string GetTextByKey(std::string_view key) { return tableHandler.GetTextByKey(key); }
  LocalDataHandler& GetLocalDataHandler() { return localDataHandler; }
  TableHandler& GetTableHandler() { return tableHandler; }
  bool IsSideChapter() const { return ChapterIndex() == kSideChapterIndex; }
  bool hasPlayerData() const;

  // The record stored under `fileName`, or none when the key is absent or
  // empty. A text that does not decipher or parse throws RecordError naming
  // the key; the stored text is left as it is.
  std::optional<UserData> LoadJson(std::string_view fileName) const;
  // Puts the snapshot stored under `fileName` into the live progress (its
  // position, points, evidences and item states); false when there is none.
  // An unreadable one throws as LoadJson does and changes nothing.
  bool RestoreSnapshot(std::string_view fileName);
  // Writes the story flags and the live record under `fileName`, in one
  // commit of the store.
  void SaveJson(std::string_view fileName) const;

  const Chapter& GetCurrentChapter() const;
  int GetCurrentCutIndex() const { return GetUserData().cutIndex; }
  // The cut before the current one; the first cut at cut 0.
  const Cut& GetPrevCut() const;
  const Cut& GetNextCut() const;
  std::vector<int32_t>& GetEvidences() { return localDataHandler.GetUserData().evidences; }
  // The line of cut `index` of the current chapter in the device language.
  const std::string& GetTargetCutText(int index) const { return CutAt(index).Text(); }
  const std::string& GetTargetCutBgIndex(int index) const { return CutAt(index).background; }
  // Whether moving to cut `value` needs the fade: never onto background
  // "2", otherwise when the background text changes.
  bool isTransitionJump(int value) const;
  int GetLastVisit() const { return GetUserData().lastVisit; }
  void SetLastVisit(int lastVisit) { localDataHandler.GetUserData().lastVisit = lastVisit; }
  // A snapshot was taken at the start of chapter index `i`.
  static bool CheckChapterEnalbed(int i);

  // The save of a pause, resume or quit: the sound settings always; the
  // record only once the game was entered from the title, and not where a
  // chapter forbids it.
  void SaveOnPauseOrQuit();
  // The last start-up problem (tables that did not load, a stored record
  // that was kept but not read), for the diagnostics and the start-up code.
  const std::optional<std::string>& loadError() const { return loadError_; }
  bool tablesLoaded() const { return tablesLoaded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  const UserData& GetUserData() const { return localDataHandler.GetUserData(); }
  const Cut& CutAt(int index) const;
  void Report(std::string problem);

  static GameManager* instance;

  LocalDataHandler localDataHandler;
  TableHandler tableHandler;
  std::optional<std::string> loadError_;
  bool tablesLoaded_ = false;
};

}  // namespace cutline
