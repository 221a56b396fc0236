// The start-up cost of the content codec and the cost of one save of the
// progress record: Base64, AES-128-CBC, the record's JSON, the event bus.
#include <benchmark/benchmark.h>

#include <string>

#include "core/base64.h"
#include "core/event_manager.h"
#include "core/record_json.h"
#include "core/utility.h"

namespace cutline {
namespace {

// Times the codec on a large text and on one small record, and the event bus on its own. Plain and
// Enciphered build the large text and its enciphered form on first use and keep them, so the 3 MB
// benchmarks share one input. LateRecord supplies the record for the write and the read path.
// Input is prepared before the timed loops, and results go through DoNotOptimize so that the work
// is not removed.
constexpr std::string_view kPassphrase = "pelmarq604718";

// About 3 MB of chapter-like JSON: many small cut objects with five languages.
std::string ChapterLikeText() {
  std::string text = R"({"cutList":[)";
  // The size is checked before a cut is added, so the text ends a little past 3,000,000 bytes
  // rather than exactly on it.
  for (int i = 0; text.size() < 3'000'000; ++i) {
    if (i > 0) text += ',';
    text +=
        R"({"index":)" + std::to_string(i) +
        R"(,"background":"3","character":"kim","emotion":"smile","focus":"1","photo":"",)"
        R"("text":"그는 창밖을 내다보며 천천히 말했다.","jp":"彼は窓の外を見ながらゆっくりと言った。",)"
        R"("cn":"他望着窗外慢慢地说。","tw":"他望著窗外慢慢地說。",)"
        R"("us":"He looked out of the window and spoke slowly.","flag":"","value":""})";
  }
  return text + "]}";
}

const std::string& Plain() {
  static const std::string text = ChapterLikeText();
  return text;
}

const std::string& Enciphered() {
  static const std::string text = Utility::Encrypt(Plain(), kPassphrase);
  return text;
}

void BM_Base64Decode3MB(benchmark::State& state) {
  const std::string& text = Enciphered();
  for (auto _ : state) benchmark::DoNotOptimize(Base64::Decode(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Base64Decode3MB)->Unit(benchmark::kMillisecond);

void BM_Decrypt3MB(benchmark::State& state) {
  const std::string& text = Enciphered();
  for (auto _ : state) benchmark::DoNotOptimize(Utility::Decrypt(text, kPassphrase));
  // Counts the Base64 text, which has four characters for three bytes, while BM_Encrypt3MB counts
  // plain bytes; the two rates are therefore not directly comparable.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Decrypt3MB)->Unit(benchmark::kMillisecond);

void BM_Encrypt3MB(benchmark::State& state) {
  const std::string& text = Plain();
  for (auto _ : state) benchmark::DoNotOptimize(Utility::Encrypt(text, kPassphrase));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Encrypt3MB)->Unit(benchmark::kMillisecond);

// A late-game record: ten backgrounds of twelve items, endings and evidence.
UserData LateRecord() {
  UserData record(4, 250, 35, 120, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2});
  for (int background = 0; background < 10; ++background) {
    ItemStateList list;
    for (int item = 0; item < 12; ++item)
      list.stateList.emplace_back(item * 3, item % 2 == 0, false);
    record.itemStateData.push_back(list);
  }
  return record;
}

void BM_RecordWriteAndEncipher(benchmark::State& state) {
  // Built outside the loop, so the time covers writing the JSON and enciphering it but not filling
  // the record.
  UserData record = LateRecord();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utility::Encrypt(RecordJson::Write(record), kPassphrase));
  }
}
BENCHMARK(BM_RecordWriteAndEncipher)->Unit(benchmark::kMicrosecond);

void BM_RecordDecipherAndRead(benchmark::State& state) {
  std::string stored = Utility::Encrypt(RecordJson::Write(LateRecord()), kPassphrase);
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecordJson::Read(Utility::Decrypt(stored, kPassphrase)));
  }
}
BENCHMARK(BM_RecordDecipherAndRead)->Unit(benchmark::kMicrosecond);

class Counter : public Object {
 public:
  void OnEvent(EVENT_TYPE, Object*, const EventArg& param) { total += param.AsInt(); }
  int64_t total = 0;
};

// One id with as many listeners as the busiest ids of the game have.
void BM_DispatchToListeners(benchmark::State& state) {
  EventManager bus;
  // Sized once and not resized afterwards: the listeners are bound to the addresses of these
  // elements, and a growing vector would move them.
  std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
  for (Counter& counter : counters) {
    bus.on(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&Counter::OnEvent>(&counter));
  }
  for (auto _ : state) bus.dispatchEvent(EVENT_TYPE::SHOW_TEXT_BOX, nullptr, 1);
  // A dispatch carries the value 1, so total ends up as the number of dispatches. Using it here
  // keeps the additions from being optimised away.
  benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
}  // namespace cutline

BENCHMARK_MAIN();
