// The cost of one save on disk: the enciphered record and the 18 story flags
// committed as one SQLite transaction with full syncs (WAL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_preference_store.h"

namespace cutline {
namespace {

namespace fs = std::filesystem;

void BM_SqliteSave(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "cutline-bench-XXXXXX").string();
  fs::path folder = mkdtemp(pattern.data());
  {
    SqlitePreferenceStore store(folder);
    std::string record(2400, 'A');  // the Base64 size of a late-game record
    int save = 0;
    for (auto _ : state) {
      PreferenceBatch batch;
      for (int flag = 0; flag < 18; ++flag) batch.SetInt("flag" + std::to_string(flag), save);
      batch.SetString("data", record);
      store.Commit(batch);
      ++save;
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SqliteSave)->Unit(benchmark::kMicrosecond);

void BM_SqliteRead(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "cutline-bench-XXXXXX").string();
  fs::path folder = mkdtemp(pattern.data());
  {
    SqlitePreferenceStore store(folder);
    store.SetString("data", std::string(2400, 'A'));
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("data"));
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SqliteRead)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cutline

BENCHMARK_MAIN();
