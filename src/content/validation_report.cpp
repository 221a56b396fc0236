/*
 * Collects findings in the order they are added and formats them as text.
 */
#include "content/validation_report.h"

#include <algorithm>

namespace cutline {

// Empty parts are left out with their colon: "chapter1:cutList[14]:at: message", or "chapter1:
// message" for the whole resource.
std::string Finding::Describe() const {
  std::string place = resource;
  for (const std::string* part : {&record, &member}) {
    if (!part->empty()) place += ":" + *part;
  }
  return place + ": " + message;
}

void ValidationReport::Add(Severity severity, std::string resource, std::string record,
                           std::string member, std::string message) {
  findings_.push_back(
      {severity, std::move(resource), std::move(record), std::move(member), std::move(message)});
}

// Counts one exact severity, so callers can compare totals before and after a step.
size_t ValidationReport::Count(Severity severity) const {
  return static_cast<size_t>(
      std::count_if(findings_.begin(), findings_.end(),
                    [&](const Finding& f) { return f.severity == severity; }));
}

}  // namespace cutline
