/*
 * Turns analytics events into JSON text and appends them to a file, one line per event. LogEvent
 * stamps the event with the UTC time, has FormatLine build the text, then opens, writes and closes
 * the file within the same call, so no descriptor or buffer is kept between events. Failures go to
 * the log and never to the caller as a result.
 */
#include "platform/services/json_lines_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/json_quote.h"

namespace cutline {

namespace {

// Length of the UTF-8 sequence starting at `text[i]`, or 0 when the bytes
// there are not well-formed UTF-8.
std::string FormatNumber(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 becomes 0.1, and it ignores the locale. The longest such text fits in the buffer.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : "null";
}

std::string FormatValue(const std::variant<std::string, std::int64_t, double>& value) {
  if (auto* text = std::get_if<std::string>(&value)) return JsonQuote(*text);
  if (auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  return FormatNumber(std::get<double>(value));
}

std::string UtcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  // The returned length leaves out the terminating zero, so the string holds just the 20
  // characters of the stamp.
  size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(buffer, length);
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path dataFolder, ServiceLog log)
    : path_(std::move(dataFolder) / kFileName), log_(std::move(log)) {}

std::string JsonLinesAnalytics::FormatLine(std::string_view time, std::string_view name,
                                           const std::vector<AnalyticsParameter>& parameters) {
  std::string line =
      "{\"time\":" + JsonQuote(time) + ",\"event\":" + JsonQuote(name) + ",\"parameters\":{";
  // Parameters keep the caller's order, and a repeated name is written again rather than merged.
  // An empty list gives {}.
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonQuote(parameters[i].name) + ':' + FormatValue(parameters[i].value);
  }
  return line += "}}";
}

void JsonLinesAnalytics::LogEvent(std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
  std::string line = FormatLine(UtcNow(), name, parameters) + '\n';
  // Taking an error code keeps create_directories from throwing. Its value is not examined,
  // because a missing folder makes the open below fail and that is reported.
  std::error_code folderError;
  std::filesystem::create_directories(path_.parent_path(), folderError);
  // The mode applies when the file is created; an existing file keeps its permissions.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    // The text depends on the path and the reason alone, not on the event, which lets OnceLog
    // recognise a repeat.
    log_.Say("cannot record analytics events in " + path_.string() + ": " + std::strerror(errno));
    return;
  }
  // One write per line: appends of other runs never land inside it.
  ssize_t written = ::write(fd, line.data(), line.size());
  // Saved before close, which may overwrite errno.
  int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    log_.Say("cannot record analytics events in " + path_.string() + ": " +
             (written < 0 ? std::strerror(writeError) : "short write"));
  }
}

}  // namespace cutline
