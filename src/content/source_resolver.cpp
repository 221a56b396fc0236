/*
 * Rewrites chapter and evidence JSON so that labels become cut numbers and gaps between cuts
 * become empty records. A chapter is handled in two passes: the first fixes the position of each
 * cut and records the labels, the second writes the JSON and replaces references, so a cut can
 * name a label that appears later. The labels stay in `labels_` by chapter index, which is why
 * evidence must be resolved after the chapters it points into. Findings go to the shared report,
 * and a call that adds an error returns nothing instead of text.
 */
#include "content/source_resolver.h"

#include <simdjson.h>

#include "content/text_list.h"

namespace cutline {

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

void AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// `first` belongs to one object being written: the caller starts it as true, and the first call
// clears it so that later members get a comma.
void AppendMember(std::string& out, std::string_view name, bool& first) {
  if (!first) out += ',';
  first = false;
  AppendString(out, name);
  out += ':';
}

std::string At(size_t position) {
  return "cutList[" + std::to_string(position) + "]";
}

// Undoes Entries. Empty entries survive the round trip, so "1,,3" comes back unchanged and the
// positions of later entries don't shift.
std::string Joined(const std::vector<std::string>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
  return text;
}

// Copies each entry into its own string because Resolve overwrites entries in place.
std::vector<std::string> Entries(std::string_view text) {
  std::vector<std::string> entries;
  for (std::string_view entry : SplitList(text)) entries.emplace_back(entry);
  return entries;
}

// The chapter index evidence `number` belongs to: 0-7 to 1, 8-15 to 2 ...,
// 32 and above to the side chapter.
int ChapterOfEvidence(int64_t number) {
  // Negative numbers also land on 5. The result must use the same numbering as the chapterIndex
  // given to ResolveChapter, as it is the key into `labels_`.
  return number >= 0 && number < 32 ? static_cast<int>(number / 8 + 1) : 5;
}

}  // namespace

bool SourceResolver::Resolve(std::string& entry, int chapterIndex, const std::string& resource,
                             const std::string& record, std::string_view member) {
  if (!entry.starts_with('@')) return true;
  const auto& names = labels_[chapterIndex];
  // The map compares with std::less<>, so the name after the "@" is looked up as a view without
  // building a string.
  auto found = names.find(std::string_view(entry).substr(1));
  if (found == names.end()) {
    report_.Add(Severity::Error, resource, record, std::string(member),
                "no cut is labelled \"" + entry.substr(1) + "\" in chapter index " +
                    std::to_string(chapterIndex));
    return false;
  }
  entry = std::to_string(found->second);
  return true;
}

// Uses find rather than operator[], so asking about an unresolved chapter adds no entry to
// `labels_`.
std::optional<int> SourceResolver::LabelPosition(int chapterIndex, std::string_view name) const {
  auto chapter = labels_.find(chapterIndex);
  if (chapter == labels_.end()) return std::nullopt;
  auto found = chapter->second.find(name);
  if (found == chapter->second.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> SourceResolver::ResolveChapter(const std::string& resource,
                                                          const std::string& text,
                                                          int chapterIndex) {
  simdjson::dom::parser parser;
  element root;
  object document;
  simdjson::dom::array cuts;
  // Anything but an object with a list of cuts is left to the validator.
  if (parser.parse(text).get(root) || root.get_object().get(document) ||
      document["cutList"].get_array().get(cuts)) {
    return text;
  }
  // The report may already hold errors from other resources; only an increase over this count
  // makes the call return nothing.
  size_t errors = report_.Count(Severity::Error);

  // First the positions and their names.
  std::vector<int64_t> positions;
  auto& names = labels_[chapterIndex];
  // `next` is the earliest free position. With cuts "at" 0, none, "at" 5, none, the positions
  // become 0, 1, 5, 6.
  int64_t next = 0;
  for (element cut : cuts) {
    std::string record = At(positions.size());
    int64_t at = 0;
    std::string_view label;
    auto atError = cut["at"].get_int64().get(at);
    if (atError == simdjson::SUCCESS) {
      if (at < next) {
        report_.Add(Severity::Error, resource, record, "at",
                    "placed at " + std::to_string(at) + ", but cut " + std::to_string(next) +
                        " is the earliest free position");
      }
      // On a position that is already taken, the cut moves on to `next`, so the pass can continue
      // and collect further findings.
      next = std::max(next, at);
    } else if (atError != simdjson::NO_SUCH_FIELD && cut.is_object()) {
      // A missing "at" is normal and stays silent. A cut that is no object is skipped here too,
      // but still takes up a position.
      report_.Add(Severity::Error, resource, record, "at", "expected a cut number");
    }
    auto labelError = cut["label"].get_string().get(label);
    if (labelError == simdjson::SUCCESS) {
      // Runs after "at" has been applied, so the label means the final position. For a repeated
      // label emplace keeps the first position.
      if (!names.emplace(std::string(label), static_cast<int>(next)).second) {
        report_.Add(Severity::Error, resource, record, "label",
                    "label \"" + std::string(label) + "\" is given twice");
      }
    } else if (labelError != simdjson::NO_SUCH_FIELD && cut.is_object()) {
      report_.Add(Severity::Error, resource, record, "label", "expected a text");
    }
    // Positions strictly increase, even after an error; the gap filling below relies on that.
    positions.push_back(next++);
  }

  // Then the plain records.
  std::string out = "{";
  bool firstMember = true;
  for (auto [key, value] : document) {
    AppendMember(out, key, firstMember);
    if (key != "cutList") {
      out += simdjson::to_string(value);
      continue;
    }
    out += '[';
    int64_t written = 0;
    size_t source = 0;
    for (element cut : cuts) {
      // Fills the gap before this cut. If the first cut is at 2, {"index":0} and {"index":1} are
      // written ahead of it.
      for (; written < positions[source]; ++written) {
        out += (written ? ",{\"index\":" : "{\"index\":") + std::to_string(written) + "}";
      }
      if (written) out += ',';
      // Findings name the cut by its place in the source list, which differs from its final
      // position once there are gaps.
      AppendCut(out, cut, positions[source], chapterIndex, resource, At(source));
      ++written;
      ++source;
    }
    out += ']';
  }
  out += '}';
  if (report_.Count(Severity::Error) > errors) return std::nullopt;
  return out;
}

void SourceResolver::AppendCut(std::string& out, element cut, int64_t position, int chapterIndex,
                               const std::string& resource, const std::string& record) {
  object members;
  // A cut that is no object is the validator's to report.
  if (cut.get_object().get(members)) {
    out += simdjson::to_string(cut);
    return;
  }
  std::string_view flag;
  std::vector<std::string> commands;
  // Without a text in "flag" the list stays empty, and no entry of "value" is treated as a cut
  // number.
  if (cut["flag"].get_string().get(flag) == simdjson::SUCCESS) commands = Entries(flag);
  out += '{';
  bool first = true;
  // An index given in the source is kept as written, even if it differs from the position.
  if (cut["index"].error() == simdjson::NO_SUCH_FIELD) {
    AppendMember(out, "index", first);
    out += std::to_string(position);
  }
  for (auto [name, member] : members) {
    if (name == "at" || name == "label") continue;
    AppendMember(out, name, first);
    std::string_view text;
    if ((name != "select" && name != "value") ||
        member.get_string().get(text) != simdjson::SUCCESS) {
      out += simdjson::to_string(member);
      continue;
    }
    std::vector<std::string> entries = Entries(text);
    for (size_t i = 0; i < entries.size(); ++i) {
      // Entry 0 of "select" is the layout. Entries of "value" pair with the commands of "flag" by
      // position: with flag "Stop,Jump" and value "1,@end", only "@end" is looked up.
      bool cutNumber = name == "select" ? i > 0
                                        : i < commands.size() &&
                                              (commands[i] == "Jump" || commands[i] == "Return");
      // The result can be ignored: an unknown label leaves the entry as it is, but its error makes
      // ResolveChapter discard the output.
      if (cutNumber) Resolve(entries[i], chapterIndex, resource, record, name);
    }
    AppendString(out, Joined(entries));
  }
  out += '}';
}

std::optional<std::string> SourceResolver::ResolveEvidence(const std::string& resource,
                                                           const std::string& text) {
  simdjson::dom::parser parser;
  element root;
  object document;
  simdjson::dom::array list;
  if (parser.parse(text).get(root) || root.get_object().get(document) ||
      document["evidenceList"].get_array().get(list)) {
    return text;
  }
  size_t errors = report_.Count(Severity::Error);
  std::string out = "{";
  bool firstMember = true;
  for (auto [key, value] : document) {
    AppendMember(out, key, firstMember);
    if (key != "evidenceList") {
      out += simdjson::to_string(value);
      continue;
    }
    out += '[';
    size_t position = 0;
    for (element evidence : list) {
      if (position) out += ',';
      std::string record = "evidenceList[" + std::to_string(position++) + "]";
      object members;
      std::string_view jump;
      if (evidence.get_object().get(members) ||
          evidence["jump"].get_string().get(jump) != simdjson::SUCCESS) {
        out += simdjson::to_string(evidence);
        continue;
      }
      // An absent number reads as 0, as the game reads it.
      int64_t number = 0;
      if (evidence["index"].get_int64().get(number) != simdjson::SUCCESS) number = 0;
      std::string entry(jump);
      // A text that is no label stays as it is: the validator names it.
      bool resolved = entry.starts_with('@') &&
                      Resolve(entry, ChapterOfEvidence(number), resource, record, "jump");
      out += '{';
      bool first = true;
      for (auto [name, member] : members) {
        AppendMember(out, name, first);
        if (name != "jump") {
          out += simdjson::to_string(member);
        } else if (resolved) {
          // Written without quotes, so the label turns into a JSON number: "@end" at position 12
          // becomes 12. Entries of "select" and "value" stay inside their text.
          out += entry;
        } else {
          AppendString(out, jump);
        }
      }
      out += '}';
    }
    out += ']';
  }
  out += '}';
  if (report_.Count(Severity::Error) > errors) return std::nullopt;
  return out;
}

}  // namespace cutline
