#pragma once

#include <filesystem>
#include <string>

#include "platform/analytics.h"
#include "platform/services/service_log.h"

namespace cutline {

// The desktop's analytics log: each event becomes one JSON line appended to
// events.jsonl in the data folder (readable by the player only), e.g.
//   {"time":"2026-12-29T10:00:00Z","event":"FirstLaunch","parameters":{"value":1,"Country":"Korean"}}
// A line that cannot be written is reported once and dropped; play goes on.
class JsonLinesAnalytics final : public Analytics {
 public:
  static constexpr const char* kFileName = "events.jsonl";

  JsonLinesAnalytics(std::filesystem::path dataFolder, ServiceLog log);

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  const std::filesystem::path& path() const { return path_; }

  // The line LogEvent writes, without its newline, stamped with `time`.
  static std::string FormatLine(std::string_view time, std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters);

 private:
  std::filesystem::path path_;
  OnceLog log_;
};

}  // namespace cutline
