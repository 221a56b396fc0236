/*
 * Holds the memory store and the SQLite store to one contract, then checks what only a store on
 * disk can get wrong: reopening, file permissions, damaged or unusable files, and a process killed
 * in the middle of saving. Tests that need files work in a TempFolder of their own, and a store is
 * closed by leaving its block before its file is altered. The failure tests share ExpectOpenFails;
 * the kill test forks a child that runs SaveForever and then inspects what it left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace cutline {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temp folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "cutline-prefs-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own writable
    // buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The same contract for both stores.
class StoreContract : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      store_ = std::make_unique<SqlitePreferenceStore>(folder_.path());
    } else {
      store_ = std::make_unique<MemoryPreferenceStore>();
    }
  }
  PreferenceStore& store() { return *store_; }

  // Declared before the store, so the store is destroyed and its files closed before the folder is
  // removed.
  TempFolder folder_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(StoreContract, ReadsWithDefaultsAndKinds) {
  EXPECT_EQ(store().GetString("data", "none"), "none");
  EXPECT_EQ(store().GetInt("key_sfx", 7), 7);
  EXPECT_FALSE(store().HasKey("data"));

  store().SetString("data", "");
  store().SetInt("GET_COIN", -3);
  EXPECT_TRUE(store().HasKey("data"));  // an empty text is still a key
  EXPECT_EQ(store().GetString("data", "x"), "");
  EXPECT_EQ(store().GetInt("GET_COIN"), -3);
  // The other kind reads as the default.
  EXPECT_EQ(store().GetInt("data", 5), 5);
  EXPECT_EQ(store().GetString("GET_COIN", "d"), "d");

  store().SetString("GET_COIN", "now text");  // a key may change its kind
  EXPECT_EQ(store().GetString("GET_COIN"), "now text");
  // Writing text replaces the number under the same key, so the integer read falls back to its
  // default of 9 and the key is listed once.
  EXPECT_EQ(store().GetInt("GET_COIN", 9), 9);
  // The keys come sorted by byte value, capitals first, although "data" was written first. Reading
  // "key_sfx" with a default did not create it.
  EXPECT_EQ(store().Keys(), (std::vector<std::string>{"GET_COIN", "data"}));
}

TEST_P(StoreContract, BatchesApplyInOrder) {
  // Key "a" is set and then deleted within one batch; if deletions were applied first, it would
  // survive. Deleting a missing key is no error, and quotes, SQL text and UTF-8 must come back
  // byte for byte.
  store().Commit(PreferenceBatch{}
                     .SetString("a", "1")
                     .SetInt("b", 2)
                     .DeleteKey("a")
                     .SetString("c", "\xea\xb0\x80 \"quoted\" '; DROP TABLE prefs; --")
                     .DeleteKey("missing"));
  EXPECT_FALSE(store().HasKey("a"));
  EXPECT_EQ(store().GetInt("b"), 2);
  EXPECT_EQ(store().GetString("c"), "\xea\xb0\x80 \"quoted\" '; DROP TABLE prefs; --");
  store().Commit(PreferenceBatch{});
  store().DeleteAll();
  EXPECT_TRUE(store().Keys().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferenceStore, KeepsValuesAcrossReopen) {
  TempFolder folder;
  // Neither of the two folder levels exists yet, so the store has to create both.
  fs::path data = folder.path() / "nested" / "cutline";
  {
    SqlitePreferenceStore store(data);
    store.Commit(PreferenceBatch{}.SetString("data", "record").SetInt("key_music", 1));
  }
  SqlitePreferenceStore again(data);
  EXPECT_EQ(again.GetString("data"), "record");
  EXPECT_EQ(again.GetInt("key_music"), 1);
  EXPECT_EQ(again.path(), data / "prefs.sqlite3");
}

TEST(SqlitePreferenceStore, FilesAreOwnerOnlyUnderAPermissiveUmask) {
  TempFolder folder;
  // With a umask of 0 the system strips no permission bits from new files, so a mode of 0600 can
  // only come from the store. The umask belongs to the whole process and is put back at the end.
  mode_t previous = umask(0);
  {
    SqlitePreferenceStore store(folder.path());
    store.SetString("data", "secret record");
    // The -wal file is looked at while the store is open, because SQLite normally removes it when
    // the last connection closes.
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
      struct stat info {};
      ASSERT_EQ(stat((folder.path() / name).c_str(), &info), 0) << name;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
  }
  umask(previous);
}

TEST(SqlitePreferenceStore, ExistingFileIsMadeOwnerOnly) {
  TempFolder folder;
  fs::path file = folder.path() / "prefs.sqlite3";
  { SqlitePreferenceStore store(folder.path()); }
  // Read access for others is added to an existing file; opening the store again has to take it
  // away.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  SqlitePreferenceStore store(folder.path());
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Passes only if opening throws a PreferenceStoreError that names the full database path and the
// cause. An exception of another type is not caught here and fails the calling test.
void ExpectOpenFails(const fs::path& folder, std::string_view cause) {
  try {
    SqlitePreferenceStore store(folder);
    ADD_FAILURE() << "opened";
  } catch (const PreferenceStoreError& error) {
    std::string message = error.what();
    EXPECT_NE(message.find((folder / "prefs.sqlite3").string()), std::string::npos) << message;
    EXPECT_NE(message.find(cause), std::string::npos) << message;
  }
}

TEST(SqlitePreferenceStore, CorruptFileIsReportedAndLeftAlone) {
  TempFolder folder;
  fs::path file = folder.path() / "prefs.sqlite3";
  std::string garbage(8192, 'x');
  std::ofstream(file, std::ios::binary) << garbage;
  ExpectOpenFails(folder.path(), "not a database");
  // Opening must not repair, replace or truncate a file it cannot read.
  EXPECT_EQ(ReadFile(file), garbage);
}

TEST(SqlitePreferenceStore, DamagedPagesAreReported) {
  TempFolder folder;
  fs::path file = folder.path() / "prefs.sqlite3";
  {
    SqlitePreferenceStore store(folder.path());
    PreferenceBatch batch;
    // 2000 values of 50 characters come to at least 100000 bytes, far more than the three pages of
    // 4096 that the damage below needs.
    for (int i = 0; i < 2000; ++i) batch.SetString("key" + std::to_string(i), std::string(50, 'v'));
    store.Commit(batch);
  }  // closing checkpoints the WAL into the file
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // The first page stays whole, so the file still looks like a database and the damage has to be
  // found in the pages behind it.
  for (size_t i = 4096 + 100; i < 3 * 4096; ++i) bytes[i] = '\x5a';  // scribble over pages 2-3
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  ExpectOpenFails(folder.path(), "damaged");
  EXPECT_EQ(ReadFile(file), bytes);
}

TEST(SqlitePreferenceStore, UnusableDataFolderIsReported) {
  TempFolder folder;
  fs::path notAFolder = folder.path() / "file";
  // A plain file stands where the data folder should be, so the folder cannot be created.
  std::ofstream(notAFolder) << "x";
  ExpectOpenFails(notAFolder, "cannot create the data folder");
}

TEST(SqlitePreferenceStore, ReadOnlyFileIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempFolder folder;
  { SqlitePreferenceStore store(folder.path()); }
  fs::permissions(folder.path() / "prefs.sqlite3", fs::perms::owner_read);
  ExpectOpenFails(folder.path(), "cannot open for writing");
}

// A save writes the record and all story flags together; each carries the
// save's number, so a mix of two saves shows as differing numbers.
void SaveForever(const fs::path& folder) {
  SqlitePreferenceStore store(folder);
  // Counting goes on from the last stored number, so the numbers keep rising from one killed saver
  // to the next.
  int next = store.GetInt("DEFAULT") + 1;
  for (int i = 0; i < 1000000; ++i, ++next) {
    PreferenceBatch batch;
    // The number of dots changes with each save, so records differ in length as well as in number:
    // save 705 ends in 5 dots.
    batch.SetString("data", "record " + std::to_string(next) + std::string(next % 700, '.'));
    for (int flag = 0; flag < 18; ++flag) batch.SetInt("flag" + std::to_string(flag), next);
    batch.SetInt("DEFAULT", next);
    store.Commit(batch);
  }
}

TEST(SqlitePreferenceStore, KilledWhileSavingLeavesAWholeSave) {
  TempFolder folder;
  // The seed is fixed, so each run draws the same waits. They range from 0.2 to 40 ms, to let the
  // kill fall at different points of opening and saving.
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> microseconds(200, 40000);
  int last = 0;
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves through _exit on both paths, so it does not go on to run the remaining
      // tests or the parent's cleanup. A failed save shows as exit status 3.
      try {
        SaveForever(folder.path());
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    // SIGKILL cannot be caught, so the child gets no chance to finish or close its store. Waiting
    // for it makes sure it is gone before the file is opened here.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

    SqlitePreferenceStore store(folder.path());
    int saved = store.GetInt("DEFAULT");
    // A save seen in an earlier round must not be lost. The number may stay the same if the child
    // was killed before it committed anything.
    EXPECT_GE(saved, last);
    // With no completed save there is no record text to compare; the flags then read as 0, which
    // still equals the saved number.
    if (saved > 0) {
      EXPECT_EQ(store.GetString("data"),
                "record " + std::to_string(saved) + std::string(saved % 700, '.'));
    }
    for (int flag = 0; flag < 18; ++flag) {
      ASSERT_EQ(store.GetInt("flag" + std::to_string(flag)), saved) << "round " << round;
    }
    last = saved;
  }
  EXPECT_GT(last, 0) << "no save ever completed";
}

}  // namespace
}  // namespace cutline
