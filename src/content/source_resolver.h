#pragma once

#include <simdjson.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/validation_report.h"

namespace cutline {

// Turns the authoring form of the chapter scripts into the plain records the
// game reads. In a chapter source a cut may carry "at": N (it is placed at
// position N; a gap before it is filled with empty cuts) and "label": "name"
// (its position gets a name), and "@name" stands for that position wherever
// a cut number is expected: the entries of `select` after the layout, the
// values of "Jump" and "Return", and the `jump` of an evidence (resolved in
// the chapter the evidence belongs to). A cut without `index` gets its
// position. Everything else is passed through as written.
class SourceResolver {
 public:
  explicit SourceResolver(ValidationReport& report) : report_(report) {}

  // The plain JSON of a chapter source, or nothing when it has errors (they
  // go to the report). Chapters resolve before the evidence that names
  // their labels.
  std::optional<std::string> ResolveChapter(const std::string& resource, const std::string& text,
                                            int chapterIndex);
  std::optional<std::string> ResolveEvidence(const std::string& resource, const std::string& text);
  // The position labelled `name` in a chapter resolved so far, or nothing.
  std::optional<int> LabelPosition(int chapterIndex, std::string_view name) const;

 private:
  void AppendCut(std::string& out, simdjson::dom::element cut, int64_t position, int chapterIndex,
                 const std::string& resource, const std::string& record);
  // "@name" -> the position's decimal digits; other texts stay. False (and
  // a finding) for an unknown name.
  bool Resolve(std::string& entry, int chapterIndex, const std::string& resource,
               const std::string& record, std::string_view member);

  ValidationReport& report_;
  std::map<int, std::map<std::string, int, std::less<>>> labels_;  // chapter index -> names
};

}  // namespace cutline
