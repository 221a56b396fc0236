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

namespace cutline {

namespace {

// Length of the UTF-8 sequence starting at `text[i]`, or 0 when the bytes
// there are not well-formed UTF-8.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(i);
  size_t length = 0;
  if (lead < 0x80)
    length = 1;
  else if (lead >= 0xc2 && lead <= 0xdf)
    length = 2;
  else if (lead >= 0xe0 && lead <= 0xef)
    length = 3;
  else if (lead >= 0xf0 && lead <= 0xf4)
    length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  }
  // No overlong forms, no surrogates, nothing beyond U+10FFFF.
  unsigned char second = length > 1 ? byte(i + 1) : 0;
  if (lead == 0xe0 && second < 0xa0) return 0;
  if (lead == 0xed && second > 0x9f) return 0;
  if (lead == 0xf0 && second < 0x90) return 0;
  if (lead == 0xf4 && second > 0x8f) return 0;
  return length;
}

std::string FormatNumber(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
  char buffer[32];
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
  size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(buffer, length);
}

}  // namespace

std::string JsonQuote(std::string_view text) {
  std::string quoted = "\"";
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      quoted += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\b':
        quoted += "\\b";
        break;
      case '\f':
        quoted += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          quoted += escape;
        } else {
          quoted.append(text.substr(i, length));
        }
    }
    i += length;
  }
  return quoted += '"';
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path dataFolder, ServiceLog log)
    : path_(std::move(dataFolder) / kFileName), log_(std::move(log)) {}

std::string JsonLinesAnalytics::FormatLine(std::string_view time, std::string_view name,
                                           const std::vector<AnalyticsParameter>& parameters) {
  std::string line =
      "{\"time\":" + JsonQuote(time) + ",\"event\":" + JsonQuote(name) + ",\"parameters\":{";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonQuote(parameters[i].name) + ':' + FormatValue(parameters[i].value);
  }
  return line += "}}";
}

void JsonLinesAnalytics::LogEvent(std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
  std::string line = FormatLine(UtcNow(), name, parameters) + '\n';
  std::error_code folderError;
  std::filesystem::create_directories(path_.parent_path(), folderError);
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    log_.Say("cannot record analytics events in " + path_.string() + ": " + std::strerror(errno));
    return;
  }
  // One write per line: appends of other runs never land inside it.
  ssize_t written = ::write(fd, line.data(), line.size());
  int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    log_.Say("cannot record analytics events in " + path_.string() + ": " +
             (written < 0 ? std::strerror(writeError) : "short write"));
  }
}

}  // namespace cutline
