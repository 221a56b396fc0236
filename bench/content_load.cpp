// Loading the content: TableHandler::Init on a generated content set of
// about 3 MB (six chapters of 500 cuts in five languages, items, texts and
// interaction contents), against the floor measured in the same run: the
// Base64 decoding, deciphering and JSON parsing of the same bytes, without
// mapping them onto records.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/table_handler.h"
#include "core/utility.h"
#include "platform/resource_folder.h"

namespace cutline {
namespace {

// Builds a content set in memory, enciphers its texts and times a full load of it. ContentSet
// fills a MemoryFolder with the strings from Chapter, Items, Texts and Contents, and both Init and
// Floor then work on that one folder. Measure gives each benchmark a statistic called min,
// RatioReporter picks those rows out of the results, and main divides them after the run, so the
// summary depends on this reporter being the one passed to RunSpecifiedBenchmarks.
constexpr std::string_view kPassphrase = "pelmarq604718";

class MemoryFolder final : public ResourceFolder {
 public:
  std::map<std::string, std::string, std::less<>> files;

  std::optional<std::string> Read(std::string_view path) const override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    // The caller gets its own copy, so the time of a read includes copying the text, whereas Floor
    // deciphers straight from the map.
    return found->second;
  }
  bool Exists(std::string_view path) const override { return files.contains(path); }
  std::vector<std::string> List(std::string_view) const override { return {}; }
  std::string Describe(std::string_view path) const override { return std::string(path); }
  std::optional<std::string> ResolvePicture(std::string_view) const override { return {}; }
  std::optional<std::string> ResolveSound(std::string_view) const override { return {}; }
  std::optional<Size> PictureSize(std::string_view) const override { return {}; }
};

// A line of dialogue about `length` characters long in each script.
struct Lines {
  std::string kr, jp, cn, tw, us;
};

// Builds the text by arithmetic, so two runs load the same bytes. The seed must not be negative,
// because k is used as an index. For seed 2 and i 0, k is 14 % 10 = 4, which picks 마, お and 了; 9 -
// k picks 人, and the Latin letter is 'a' + 2 = c.
Lines MakeLines(int seed, int length) {
  static const char* kKorean[] = {"가", "나", "다", "라", "마", "바", "사", "아", "자", "하"};
  static const char* kJapanese[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ"};
  static const char* kHan[] = {"的", "一", "是", "不", "了", "人", "我", "在", "有", "他"};
  Lines lines;
  for (int i = 0; i < length; ++i) {
    int k = (seed * 7 + i * 3) % 10;
    lines.kr += i % 6 == 5 ? " " : kKorean[k];
    lines.jp += kJapanese[k];
    lines.cn += kHan[k];
    lines.tw += kHan[9 - k];
    lines.us += i % 5 == 4 ? ' ' : static_cast<char>('a' + (seed + i) % 26);
  }
  return lines;
}

// Writes the text as it stands, without escaping, so it must hold no quote, backslash or control
// character. Numbers passed through here, such as background, become JSON strings; index is
// written separately, without quotes.
std::string Member(std::string_view name, std::string_view text) {
  return "\"" + std::string(name) + "\":\"" + std::string(text) + "\"";
}

std::string Chapter(int chapter) {
  std::string json = "{\"cutList\":[";
  const int cuts = 500;
  for (int i = 0; i < cuts; ++i) {
    // The factor 1000 keeps the seeds of different chapters apart, as a chapter has 500 cuts.
    // Lengths run from 28 to 51 characters and then start again.
    Lines lines = MakeLines(chapter * 1000 + i, 28 + i % 24);
    if (i) json += ",";
    // SFX and its value fall on the cuts divisible by 4, and a select list on ten cuts (7, 57, up
    // to 457). The last cut gets End instead; as 499 % 4 is 3, its value stays empty, but with 501
    // cuts it would carry common_btn.
    json += "{\"index\":" + std::to_string(i) + "," + Member("background", std::to_string(i / 20)) +
            "," + Member("character", i % 3 ? "윤하람" : "한서진(나)") + "," +
            Member("emotion", i % 2 ? "Idle" : "Doubt") + "," + Member("focus", "") + "," +
            Member("photo", i % 9 ? "" : "3") + "," + Member("text", lines.kr) + "," +
            Member("hint", "") + "," +
            Member("flag", i + 1 == cuts ? "End"
                           : i % 4       ? ""
                                         : "SFX") +
            "," + Member("value", i % 4 ? "" : "common_btn") + "," +
            Member("select", i % 50 == 7 ? "2,10,11,12" : "") + "," + Member("track", "") + "," +
            Member("jp", lines.jp) + "," + Member("cn", lines.cn) + "," + Member("tw", lines.tw) +
            "," + Member("us", lines.us) + "}";
  }
  return json + "]}";
}

std::string Items() {
  std::string json = "{\"itemList\":[";
  for (int i = 0; i < 400; ++i) {
    Lines lines = MakeLines(i, 60);
    if (i) json += ",";
    json += "{\"index\":" + std::to_string(i) + "," + Member("name", "item") + "," +
            Member("text", lines.kr + "&" + lines.kr) + "," + Member("photo", "") + "," +
            Member("flag", "SFX,Jump") + "," + Member("value", "item_wood,3") + "," +
            Member("sfx", "") + "," + Member("jp", lines.jp) + "," + Member("cn", lines.cn) + "," +
            Member("us", lines.us) + "," + Member("tw", lines.tw) + "}";
  }
  return json + "]}";
}

std::string Texts() {
  std::string json = "{\"localized\":[";
  for (int i = 0; i < 1500; ++i) {
    Lines lines = MakeLines(i, 30);
    if (i) json += ",";
    json += "{" + Member("KEY", "KEY_" + std::to_string(i)) + "," + Member("US", lines.us) + "," +
            Member("KR", lines.kr) + "," + Member("JP", lines.jp) + "," + Member("CN", lines.cn) +
            "," + Member("TW", lines.tw) + "}";
  }
  return json + "]}";
}

std::string Contents() {
  std::string list = "[";
  for (int i = 0; i < 40; ++i) {
    Lines lines = MakeLines(i, 20);
    if (i) list += ",";
    // The expression i % 3 - 2 cycles through -2, -1 and 0, so negative values are loaded too.
    list += "{\"index\":" + std::to_string(i) + ",\"value\":" + std::to_string(i % 3 - 2) + "," +
            Member("head", lines.kr) + "," + Member("headjp", lines.jp) + "," +
            Member("headcn", lines.cn) + "," + Member("headtw", lines.tw) + "," +
            Member("headus", lines.us) + "}";
  }
  list += "]";
  std::string json = "{";
  const char* names[] = {"callLog",   "memoList",     "todoList",     "chatRoomList", "chatLog",
                         "photoList", "talkDialogue", "internetList", "internetTalk", "mailList"};
  for (const char* name : names)
    json += std::string(json.size() > 1 ? "," : "") + "\"" + name + "\":" + list;
  return json + "}";
}

struct ContentSet {
  MemoryFolder folder;
  size_t plainBytes = 0;
  size_t storedBytes = 0;

  ContentSet() {
    auto put = [&](const std::string& name, const std::string& json) {
      plainBytes += json.size();
      std::string stored = Utility::Encrypt(json, kPassphrase);
      storedBytes += stored.size();
      folder.files["text/" + name] = std::move(stored);
    };
    put("localized", Texts());
    for (int n = 1; n <= TableHandler::kChapterCount; ++n)
      put("chapter" + std::to_string(n), Chapter(n));
    put("item", Items());
    put("evidence", "{\"evidenceList\":[{\"index\":0,\"name\":\"메모\",\"jump\":3}]}");
    put("interaction", Contents());
    // The two sheets are stored as plain JSON without going through put, so neither byte count
    // includes them, and Floor skips them by their path.
    folder.files["sheets/LocalizedImageDataDB.json"] =
        R"({"dataArray":[{"key":"photo_3","x":1,"y":2,"krx":3,"kry":4}]})";
    folder.files["sheets/CharacterDB.json"] = R"({"dataArray":[{"index":0,"color":"#000000"}]})";
  }
};

// The library may call a benchmark function many times, so the static keeps one set for all of
// them. Callers fetch it before their timed loop, which leaves the generating out of the measure.
const ContentSet& Content() {
  static const ContentSet content;
  return content;
}

void BM_TableHandlerInit(benchmark::State& state) {
  const ContentSet& content = Content();
  for (auto _ : state) {
    auto handler = std::make_unique<TableHandler>();
    handler->Init(content.folder, kPassphrase);
    benchmark::DoNotOptimize(handler->GetChapterList().data());
    // The game never frees its tables while it loads: neither does the measure.
    state.PauseTiming();
    handler.reset();
    state.ResumeTiming();
  }
  state.counters["plain_MB"] = static_cast<double>(content.plainBytes) / 1e6;
  state.counters["stored_MB"] = static_cast<double>(content.storedBytes) / 1e6;
}

// The floor: the same bytes deciphered and parsed, nothing mapped. `fresh`
// gives each run a parser of its own, sized once for the largest text: the
// least one start of the game can do. The other form reuses one parser across
// runs, which no start can.
void Floor(benchmark::State& state, bool fresh) {
  const ContentSet& content = Content();
  auto parser = std::make_unique<simdjson::dom::parser>();
  for (auto _ : state) {
    std::vector<std::string> plains;
    size_t largest = 0;
    for (const auto& [path, stored] : content.folder.files) {
      if (!path.starts_with("text/")) continue;
      plains.push_back(Utility::Decrypt(stored, kPassphrase));
      largest = std::max(largest, plains.back().size());
    }
    if (fresh) {
      parser = std::make_unique<simdjson::dom::parser>();
      // Reserves room for the largest text up front, so the parser does not have to grow between
      // documents. A non-zero error code means that the memory was not available.
      if (parser->allocate(largest)) {
        state.SkipWithError("out of memory");
        return;
      }
    }
    for (const std::string& plain : plains) {
      // simdjson may read up to SIMDJSON_PADDING bytes past the end of the text. If the string's
      // spare capacity covers that, it is parsed in place; otherwise the third argument asks
      // simdjson to make a padded copy first.
      bool roomy = plain.capacity() >= plain.size() + simdjson::SIMDJSON_PADDING;
      simdjson::dom::element root;
      if (parser->parse(plain.data(), plain.size(), !roomy).get(root)) {
        state.SkipWithError("the generated content does not parse");
        return;
      }
      benchmark::DoNotOptimize(root);
    }
  }
}

void BM_Floor(benchmark::State& state) {
  Floor(state, true);
}
void BM_FloorReusedParser(benchmark::State& state) {
  Floor(state, false);
}

// The machine is shared: the fastest of several repetitions is the measure.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// The name min is what RatioReporter looks for, so the two must change together. The millisecond
// unit carries through to the figures that main prints as ms.
void Measure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)
      ->MinTime(0.2)
      ->Repetitions(20)
      ->ComputeStatistics("min", Fastest)
      ->ReportAggregatesOnly(true);
}
// main finds the results by these function names, so a renamed benchmark drops out of the summary
// until its key there changes too.
BENCHMARK(BM_TableHandlerInit)->Apply(Measure);
BENCHMARK(BM_Floor)->Apply(Measure);
BENCHMARK(BM_FloorReusedParser)->Apply(Measure);

// Keeps the fastest time of each benchmark for the summary line.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "min") continue;
      // "BM_Floor/min_time:0.300/repeats:10_min" -> "BM_Floor"
      std::string name = run.benchmark_name();
      // The time is already in the benchmark's own unit, so no conversion follows. A name without
      // a slash is kept whole, because find then returns npos.
      times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace
}  // namespace cutline

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  cutline::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& times = reporter.times;
  // A filter on the command line can leave a benchmark out, so both times must exist before they
  // are divided. With 12 ms for Init and 10 ms for the floor the ratio is 1.2. Missing the goal
  // does not change the exit code.
  if (times.contains("BM_TableHandlerInit") && times.contains("BM_Floor")) {
    double init = times["BM_TableHandlerInit"];
    double floor = times["BM_Floor"];
    std::cout << "TableHandler::Init " << init << " ms, floor " << floor << " ms: " << init / floor
              << " times the floor (goal: at most 1.5)\n";
    if (times.contains("BM_FloorReusedParser")) {
      double reused = times["BM_FloorReusedParser"];
      std::cout << "floor with a parser reused across runs " << reused << " ms: " << init / reused
                << " times\n";
    }
  }
  benchmark::Shutdown();
  return 0;
}
