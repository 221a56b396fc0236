/*
 * Checks the analytics log, which appends each event as one line of JSON to events.jsonl, and the
 * quoting of JSON strings. The fixture gives every test its own folder under the build directory
 * and a log function that collects messages, so tests can compare both what was written and what
 * was complained about.
 */
#include "platform/services/json_lines_analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/json_quote.h"

namespace cutline {
namespace {

namespace fs = std::filesystem;

class JsonLinesAnalyticsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the running test, so tests running side by side do not meet.
    // It is removed before the test as well, since a run that crashed never reached TearDown().
    folder_ = fs::path(CUTLINE_BINARY_DIR) / "test-data" / "services" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A missing file gives an empty list, because reading from a stream that did not open fails at
  // once.
  std::vector<std::string> Lines() const {
    std::ifstream in(folder_ / "events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder_;
  std::vector<std::string> said_;
  // Stores a copy of each message, as a string_view may not outlive the call.
  ServiceLog log_ = [this](std::string_view message) { said_.emplace_back(message); };
};

TEST_F(JsonLinesAnalyticsTest, FormatsOneEventPerLine) {
  // Parameters keep the order in which they were passed, and numbers are written without quotes.
  EXPECT_EQ(JsonLinesAnalytics::FormatLine("2026-12-29T10:00:00Z", "FirstLaunch",
                                           {{"value", std::int64_t{1}},
                                            {"Country", std::string("Korean")},
                                            {"Platform", std::string("Linux")},
                                            {"ratio", 0.25}}),
            R"({"time":"2026-12-29T10:00:00Z","event":"FirstLaunch","parameters":)"
            R"({"value":1,"Country":"Korean","Platform":"Linux","ratio":0.25}})");
  EXPECT_EQ(JsonLinesAnalytics::FormatLine("t", "Empty", {}),
            R"({"time":"t","event":"Empty","parameters":{}})");
}

TEST(JsonQuoteTest, EscapesWhatJsonRequires) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  // The text with a NUL gives its length of 9, or the string would end at "nul". In malformed
  // UTF-8 each bad byte becomes one U+FFFD, written ef bf bd: the two bytes left of a cut
  // character give two of them, the three of a surrogate give three.
  for (const Case& c : std::vector<Case>{
           {"plain", R"("plain")"},
           {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
           {"line\nfeed\ttab\r\b\f", R"("line\nfeed\ttab\r\b\f")"},
           {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
           {"한국어 日本語", "\"한국어 日本語\""},
           {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
           {"cut \xe6\x97", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},
           {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
           {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
       }) {
    EXPECT_EQ(JsonQuote(c.text), c.quoted);
  }
}

TEST_F(JsonLinesAnalyticsTest, AppendsToAPrivateFileInTheDataFolder) {
  JsonLinesAnalytics analytics(folder_, log_);
  analytics.LogEvent("FirstLaunch", {{"Country", std::string("Japanese")}});
  analytics.LogEvent("Second", {});

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The time is that of the run, so only its shape can be checked: UTC to the second, with a
  // closing Z.
  std::regex first(
      R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ","event":"FirstLaunch","parameters":\{"Country":"Japanese"\}\})");
  EXPECT_TRUE(std::regex_match(lines[0], first)) << lines[0];
  EXPECT_NE(lines[1].find(R"("event":"Second")"), std::string::npos);

  struct stat info {};
  ASSERT_EQ(::stat((folder_ / "events.jsonl").c_str(), &info), 0);
  // The mask drops the file type bits of st_mode. What remains must be read and write for the
  // owner and nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(said_.empty());
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableLogIsReportedOnceAndPlayGoesOn) {
  // A file where the data folder should be: nothing can be created in it.
  fs::create_directories(folder_.parent_path());
  // A regular file in the folder's place makes creation fail even for root, which removed
  // permissions would not do.
  std::ofstream(folder_) << "not a folder";
  JsonLinesAnalytics analytics(folder_, log_);
  analytics.LogEvent("FirstLaunch", {});
  analytics.LogEvent("FirstLaunch", {});
  // Two events failed, yet only one message may arrive.
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_TRUE(said_[0].starts_with("cannot record analytics events in " +
                                   (folder_ / "events.jsonl").string() + ": "))
      << said_[0];
}

}  // namespace
}  // namespace cutline
