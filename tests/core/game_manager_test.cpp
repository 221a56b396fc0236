/*
 * Runs the game manager inside a real runtime, with a content folder and a preference store
 * prepared by each test. Content is enciphered as the folder is read and deciphered by the manager
 * when it starts; a saved record goes from the live record through JSON and encryption into the
 * store, and back the same way. The preference binding, the splash flag, the sound hook and the
 * flag list are static, so the fixture sets them up and puts them back around each test. Stored
 * values and removed content must be in place before Create(), because its first frame does the
 * loading.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "core/chapter_flag.h"
#include "core/player_prefs.h"
#include "core/record_json.h"
#include "core/session_state.h"
#include "core/utility.h"
#include "engine/runtime.h"
#include "platform/directory_resource_folder.h"
#include "platform/prefs/memory_preference_store.h"

namespace cutline {
namespace {

// Used for both content and records; text enciphered with a different passphrase fails to load, as
// one of the cases below shows.
constexpr std::string_view kPassphrase = "pelmarq604718";

// The plain fixture sources, enciphered on the way out as the content tool
// builds them, with chapter 1 replaced by cuts whose backgrounds these tests
// choose.
class ContentFolder final : public ResourceFolder {
 public:
  ContentFolder() : sources_(CUTLINE_SOURCE_DIR "/tests/fixtures/content") {
    // Chosen for the jump test: cuts 0 and 1 share a background, and those of cuts 2 and 3 come
    // back at 5 and 6.
    const char* backgrounds[] = {"1", "1", "2", "3", "", "2", "3"};
    std::string chapter = R"({"cutList":[)";
    for (int i = 0; i < 7; ++i) {
      chapter += (i ? "," : "") + std::string(R"({"index":)") + std::to_string(i) +
                 R"(,"background":")" + backgrounds[i] + R"(","us":"line )" + std::to_string(i) +
                 R"("})";
    }
    replaced_["text/chapter1"] = chapter + "]}";
  }

  void Remove(std::string path) { removed_.push_back(std::move(path)); }

  std::optional<std::string> Read(std::string_view path) const override {
    // Checked first, so a removed path stays missing even if it has a replacement or a fixture
    // source.
    if (IsRemoved(path)) return std::nullopt;
    // Only paths under text/ are enciphered; the rest pass through as they are.
    if (!path.starts_with("text/")) return sources_.Read(path);
    // Replacements are keyed by the path the game asks for, while fixture sources carry an
    // extension: text/chapter4 is read from text/chapter4.json.
    auto found = replaced_.find(path);
    std::optional<std::string> plain = found != replaced_.end()
                                           ? std::optional<std::string>(found->second)
                                           : sources_.Read(std::string(path) + ".json");
    if (!plain) return std::nullopt;
    return Utility::Encrypt(*plain, kPassphrase);
  }
  // Goes through Read, so that a removed path is also reported as absent.
  bool Exists(std::string_view path) const override { return Read(path).has_value(); }
  std::vector<std::string> List(std::string_view) const override { return {}; }
  std::string Describe(std::string_view path) const override { return sources_.Describe(path); }
  std::optional<std::string> ResolvePicture(std::string_view) const override { return {}; }
  std::optional<std::string> ResolveSound(std::string_view) const override { return {}; }
  std::optional<Size> PictureSize(std::string_view) const override { return {}; }

 private:
  bool IsRemoved(std::string_view path) const {
    return std::find(removed_.begin(), removed_.end(), path) != removed_.end();
  }

  DirectoryResourceFolder sources_;
  // The transparent comparison lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> replaced_;
  std::vector<std::string> removed_;
};

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = PlayerPrefs::Bind(&store);
    SessionState::splash = false;
    // Counts the calls instead of saving. It captures the fixture, so TearDown has to clear it
    // before the fixture is gone.
    GameManager::saveSoundSetting = [this] { ++soundSaves; };
  }
  void TearDown() override {
    // The runtime and its components go first, while the store and the sound hook are still in
    // place.
    runtime.reset();
    PlayerPrefs::Bind(previous_);
    SessionState::splash = false;
    GameManager::saveSoundSetting = nullptr;
    ChapterFlag::flagList.clear();
  }

  // A manager on its own node, woken and started as the first scene does.
  GameManager& Create() {
    // Built on first use, so a test can change the folder or the store beforehand, and built anew
    // after a test resets it.
    if (!runtime) {
      RuntimeServices services;
      services.resources = &folder;
      services.log = [this](const std::string& line) { log.push_back(line); };
      runtime = std::make_unique<Runtime>(std::move(services));
    }
    GameManager& manager = runtime->CreateNode("GameManager").AddComponent<GameManager>();
    // Waking happens when the component is added; this frame runs its start, which loads the
    // tables and the saved record.
    runtime->Frame(1.0 / 60);
    return manager;
  }

  std::string StoredRecord(std::string_view key = "data") {
    return Utility::Decrypt(store.GetString(key), kPassphrase);
  }

  ContentFolder folder;
  MemoryPreferenceStore store;
  std::unique_ptr<Runtime> runtime;
  std::vector<std::string> log;
  int soundSaves = 0;

 private:
  PreferenceStore* previous_ = nullptr;
};

TEST_F(GameManagerTest, FirstRunStartsFromTheDefaultRecord) {
  GameManager& manager = Create();
  EXPECT_EQ(&GameManager::getInstance(), &manager);
  EXPECT_TRUE(manager.tablesLoaded());
  EXPECT_EQ(runtime->targetFrameRate(), 60);
  EXPECT_TRUE(runtime->IsPersistent(manager.node()));
  EXPECT_FALSE(manager.hasPlayerData());
  EXPECT_TRUE(manager.IsFirstLaunch());
  EXPECT_EQ(manager.GetLocalDataHandler().GetUserData(), UserData());
  EXPECT_EQ(ChapterFlag::flagList, std::vector<int32_t>(18, 0));
  EXPECT_EQ(manager.GetTableHandler().GetChapterList().size(), 6u);
  // Having no saved record is a normal first run: no error is kept and nothing is logged.
  EXPECT_EQ(manager.loadError(), std::nullopt);
  EXPECT_TRUE(log.empty());
}

TEST_F(GameManagerTest, ALaterManagerRemovesItsWholeNode) {
  GameManager& first = Create();
  GameManager& second = runtime->CreateNode("SceneCopy").AddComponent<GameManager>();
  // The node is marked at once but can still be queried here, before the next frame runs.
  EXPECT_TRUE(second.node().destroyed());
  runtime->Frame(1.0 / 60);
  EXPECT_EQ(&GameManager::getInstance(), &first);
}

TEST_F(GameManagerTest, StartReadsTheStoredRecord) {
  // The values differ from the default record, so the equality below can't come from a load that
  // was skipped.
  UserData saved(1, 5, 70, 2, {4}, {1}, {{{ItemState(3, true, false)}}}, 6);
  store.SetString("data", Utility::Encrypt(RecordJson::Write(saved), kPassphrase));
  GameManager& manager = Create();
  EXPECT_TRUE(manager.hasPlayerData());
  EXPECT_EQ(manager.GetLocalDataHandler().GetUserData(), saved);
  EXPECT_EQ(manager.ChapterIndex(), 1);
}

TEST_F(GameManagerTest, UnreadableStoredRecordKeepsTheDefaultAndTheText) {
  // Each text gets one step further before it fails: Base64, deciphering, JSON parsing, and last
  // the type of a field.
  const std::pair<std::string, std::string_view> cases[] = {
      {"not base64 !", "not valid Base64"},
      {Utility::Encrypt("{}", "another passphrase"), "bad padding"},
      {Utility::Encrypt("{\"cutIndex\":", kPassphrase), "not valid JSON"},
      {Utility::Encrypt(R"({"evidences":{}})", kPassphrase), "evidences: expected a list"},
  };
  for (const auto& [stored, cause] : cases) {
    SCOPED_TRACE(stored);
    // The old manager has to go first, or the new one would count as a later copy and remove
    // itself.
    runtime.reset();
    log.clear();
    store.SetString("data", stored);
    GameManager& manager = Create();
    EXPECT_EQ(manager.GetLocalDataHandler().GetUserData(), UserData());
    // The unreadable text stays in the store; falling back to the default record must not
    // overwrite it.
    EXPECT_EQ(store.GetString("data"), stored);
    // Tells whether a record is stored, not whether it could be read.
    EXPECT_TRUE(manager.hasPlayerData());
    ASSERT_TRUE(manager.loadError());
    EXPECT_NE(manager.loadError()->find("saved record \"data\""), std::string::npos);
    EXPECT_NE(manager.loadError()->find(cause), std::string::npos) << *manager.loadError();
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(GameManagerTest, MissingContentIsReportedAndEndsTheRun) {
  folder.Remove("text/chapter4");
  GameManager& manager = Create();
  EXPECT_FALSE(manager.tablesLoaded());
  ASSERT_TRUE(manager.loadError());
  EXPECT_NE(manager.loadError()->find("chapter4"), std::string::npos) << *manager.loadError();
  // A missing table does not throw out of the frame: the manager keeps the error text and asks the
  // runtime to quit.
  EXPECT_TRUE(runtime->quitRequested());
  EXPECT_THROW(manager.GetCurrentChapter(), std::out_of_range);
}

TEST_F(GameManagerTest, SaveJsonWritesFlagsAndRecordInOneCommit) {
  GameManager& manager = Create();
  manager.GetLocalDataHandler().GetUserData().evidences = {8, 9};
  ChapterFlag::SetFlagTrue(FLAGS::GET_COIN);
  // Taken after Create(), so commits made during startup don't count.
  int before = store.commitCount();
  manager.SaveJson("capture3");
  EXPECT_EQ(store.commitCount(), before + 1);
  EXPECT_EQ(store.GetInt("GET_COIN"), 1);
  EXPECT_EQ(StoredRecord("capture3"),
            R"({"lastVisit":4,"chapterIndex":0,"cutIndex":0,"suspicionPoint":100,)"
            R"("returnIndex":0,"evidences":[8,9],"endings":[],"itemStateData":[]})");
  // Saving under capture3 is what enables chapter 3; chapter 2 has no snapshot.
  EXPECT_TRUE(GameManager::CheckChapterEnalbed(3));
  EXPECT_FALSE(GameManager::CheckChapterEnalbed(2));
  EXPECT_EQ(manager.LoadJson("capture3")->evidences, (std::vector<int32_t>{8, 9}));
  EXPECT_EQ(manager.LoadJson("last_select_point"), std::nullopt);
  store.SetString("capture4", "");
  EXPECT_FALSE(GameManager::CheckChapterEnalbed(4));
}

TEST_F(GameManagerTest, ASnapshotIsRestoredOnlyWhenThereIsOneAndItReads) {
  GameManager& manager = Create();
  // A reference to the live record, which stays good across RestoreSnapshot: the restored values
  // show up through it.
  UserData& live = manager.GetLocalDataHandler().GetUserData();
  live.evidences = {8, 9};
  manager.SaveJson(GameManager::CaptureKey(3));
  live.evidences = {1};
  // A missing snapshot returns false, while an unreadable one throws further down. In both cases
  // the live record keeps what it had.
  EXPECT_FALSE(manager.RestoreSnapshot(GameManager::CaptureKey(2)));
  EXPECT_EQ(live.evidences, (std::vector<int32_t>{1}));
  EXPECT_TRUE(manager.RestoreSnapshot("capture3"));
  EXPECT_EQ(live.evidences, (std::vector<int32_t>{8, 9}));
  store.SetString("last_select_point", "not a record");
  live.evidences = {1};
  EXPECT_THROW(manager.RestoreSnapshot("last_select_point"), RecordError);
  EXPECT_EQ(live.evidences, (std::vector<int32_t>{1}));
}

struct PauseCase {
  bool splash;
  int chapterIndex;
  int evidences;
  int cutIndex;
  bool saved;
  int storedCut;  // cutIndex of the stored (and live) record when saved
};

TEST_F(GameManagerTest, PauseRules) {
  // Two rules are tested at their edges. With chapter index 2 and exactly eight pieces of
  // evidence, a cut below 116 is moved up to 116, so 100 and 115 are both stored as 116 while 130
  // stays; seven or nine pieces change nothing. With chapter index 3, cuts 111 and 120 are not
  // saved, but their neighbours 110 and 121 are.
  const PauseCase cases[] = {
      {false, 0, 0, 10, false, 0},  // title: only the sound settings
      {true, 0, 0, 10, true, 10},
      {true, 2, 8, 100, true, 116},  // eight pieces found: resume at
                                     // 116
      {true, 2, 8, 115, true, 116},
      {true, 2, 8, 116, true, 116},
      {true, 2, 8, 130, true, 130},
      {true, 2, 7, 100, true, 100},
      {true, 2, 9, 100, true, 100},
      {true, 3, 0, 110, true, 110},
      {true, 3, 0, 111, false, 0},
      {true, 3, 0, 120, false, 0},
      {true, 3, 0, 121, true, 121},
      {true, 4, 0, 115, true, 115},
  };
  GameManager& manager = Create();
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapterIndex << " cut " << c.cutIndex
                                    << " evidences " << c.evidences);
    // Emptied for each case, or the keys of an earlier save would hide that this one was skipped.
    store.DeleteAll();
    soundSaves = 0;
    SessionState::splash = c.splash;
    UserData& record = manager.GetLocalDataHandler().GetUserData();
    // Every entry is the same number, so the rule can depend only on how many there are.
    record = UserData(c.chapterIndex, c.cutIndex, 100, 0, std::vector<int32_t>(c.evidences, 1));
    manager.SaveOnPauseOrQuit();
    // The sound settings are saved in every case, even when the record is not.
    EXPECT_EQ(soundSaves, 1);
    EXPECT_EQ(store.HasKey("data"), c.saved);
    // The flags are written together with the record or not at all.
    EXPECT_EQ(store.HasKey("GET_COIN"), c.saved);
    if (c.saved) {
      EXPECT_EQ(RecordJson::Read(StoredRecord()).cutIndex, c.storedCut);
      // The move to another cut applies to the live record too, so play goes on from the stored
      // place.
      EXPECT_EQ(record.cutIndex, c.storedCut);
    }
  }
}

TEST_F(GameManagerTest, PauseResumeAndQuitAllSave) {
  Create();
  // Without this only the sound settings would be saved, and no record would be found after Quit.
  SessionState::splash = true;
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  EXPECT_EQ(soundSaves, 2);
  // Emptied so that the record found afterwards must come from Quit and not from the pause.
  store.DeleteAll();
  runtime->Quit();
  EXPECT_EQ(soundSaves, 3);
  EXPECT_TRUE(store.HasKey("data"));
}

TEST_F(GameManagerTest, CurrentChapterQuestions) {
  GameManager& manager = Create();
  // Setting an index on this reference moves the game, since the manager's questions read the same
  // record.
  UserData& record = manager.GetLocalDataHandler().GetUserData();
  // Backgrounds of the test chapter: 1 1 2 3 "" 2 3
  EXPECT_EQ(&manager.GetPrevCut(), manager.GetCurrentChapter().GetCut(0));  // cut 0 has no previous
  EXPECT_EQ(manager.GetNextCut().index, 1);
  EXPECT_EQ(manager.GetTargetCutText(3), "line 3");
  EXPECT_EQ(manager.GetTargetCutBgIndex(3), "3");
  struct Jump {
    int from, to;
    bool fade;
  };
  // A new background alone does not mean a fade: 0 to 2 goes from background 1 to 2 without one,
  // while 0 to 3, from 1 to 3, has one.
  for (Jump jump : {Jump{0, 1, false}, Jump{0, 2, false}, Jump{0, 3, true}, Jump{0, 4, true},
                    Jump{3, 5, false}, Jump{3, 6, false}, Jump{4, 6, true}}) {
    record.cutIndex = jump.from;
    EXPECT_EQ(manager.isTransitionJump(jump.to), jump.fade) << jump.from << " -> " << jump.to;
  }
  record.cutIndex = 4;
  EXPECT_EQ(manager.GetPrevCut().index, 3);
  // Cut 6 is the last of the seven, so there is no next cut, and target 7 is out of range as well.
  record.cutIndex = 6;
  EXPECT_THROW(manager.GetNextCut(), std::out_of_range);
  EXPECT_THROW(manager.GetTargetCutText(7), std::out_of_range);
  EXPECT_THROW(manager.isTransitionJump(-1), std::out_of_range);

  // Chapter indexes run from 0 to 5, so 5 is the last valid one and 6 throws.
  record.chapterIndex = 5;
  EXPECT_TRUE(manager.IsSideChapter());
  record.chapterIndex = 6;
  EXPECT_THROW(manager.GetCurrentChapter(), std::out_of_range);

  manager.SetLastVisit(2);
  EXPECT_EQ(record.lastVisit, 2);
}

TEST_F(GameManagerTest, ChapterPointNeedsBothEvidenceInChapterThree) {
  GameManager& manager = Create();
  // Edits go straight into the live record, which the static GetChapterFlag then reads.
  std::vector<int32_t>& evidences = manager.GetEvidences();
  evidences = {8};
  EXPECT_FALSE(GameManager::ChapterPoint::GetChapterFlag(2));
  // Both 8 and 9 are needed; their order and other entries between them don't matter. The chapter
  // argument counts from 0, so 2 is the third chapter.
  evidences = {9, 3, 8};
  EXPECT_TRUE(GameManager::ChapterPoint::GetChapterFlag(2));
  EXPECT_FALSE(GameManager::ChapterPoint::GetChapterFlag(1));
  EXPECT_FALSE(GameManager::ChapterPoint::GetChapterFlag(3));
}

TEST_F(GameManagerTest, FirstLaunchMarker) {
  GameManager& manager = Create();
  store.SetString("key_fl", "");
  EXPECT_TRUE(manager.IsFirstLaunch());
  // Changing the store after the start changes the answer, so the marker is looked up on each
  // call.
  store.SetString("key_fl", "true");
  EXPECT_FALSE(manager.IsFirstLaunch());
}

}  // namespace
}  // namespace cutline
