/*
 * Turns colour-tagged text into runs of one colour, or into plain text. Both go through ScanTags,
 * which cuts the input into plain stretches and recognised tags and reports them in order to
 * callbacks. ParseRichText keeps a stack of open colours in those callbacks, while StripRichText
 * ignores the tags and joins the stretches.
 */
#include "engine/rich_text.h"

#include <charconv>
#include <utility>

namespace cutline {

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

bool ParseColorValue(std::string_view value, Color& out) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    if (value.size() != 7 && value.size() != 9) return false;
    // Alpha starts at 1 and keeps that value for the six-digit form, whose loop fills only the
    // first three parts.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
      unsigned byte = 0;
      const char* begin = value.data() + 1 + i * 2;
      auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
      // from_chars stops at the first character that is no hex digit and still reports success, so
      // "1g" would pass as 1 without the check on end.
      if (error != std::errc{} || end != begin + 2) return false;
      parts[i] = static_cast<float>(byte) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == value) {
      out = {static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
             static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
             static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f};
      return true;
    }
  }
  return false;
}

namespace {

// Calls onText for plain stretches, onOpen(color) and onClose() for tags.
template <class Text, class Open, class Close>
void ScanTags(std::string_view text, Text onText, Open onOpen, Close onClose) {
  size_t plainStart = 0;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    std::string_view rest = text.substr(at);
    size_t length = 0;
    bool open = false;
    Color color;
    if (rest.substr(0, kClose.size()) == kClose) {
      length = kClose.size();
    } else if (rest.substr(0, kOpen.size()) == kOpen) {
      // A missing '>' or an unreadable colour leaves length at 0, which makes the tag count as
      // plain text.
      size_t end = rest.find('>');
      if (end != std::string_view::npos &&
          ParseColorValue(rest.substr(kOpen.size(), end - kOpen.size()), color)) {
        length = end + 1;
        open = true;
      }
    }
    if (length == 0) {
      // Only the search position moves on; plainStart stays, so the '<' is kept in the current
      // stretch. "a<b</color>c" yields "a<b", a close, then "c".
      ++at;
      continue;
    }
    onText(text.substr(plainStart, at - plainStart));
    if (open) {
      onOpen(color);
    } else {
      onClose();
    }
    at += length;
    plainStart = at;
  }
  onText(text.substr(plainStart));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  ScanTags(
      text,
      [&](std::string_view plain) {
        if (plain.empty()) return;
        // Neighbouring stretches of equal colour are joined, so a dropped </color> or a tag that
        // repeats the current colour does not split a run.
        if (!runs.empty() && runs.back().color == stack.back()) {
          runs.back().text += plain;
        } else {
          runs.push_back({std::string(plain), stack.back()});
        }
      },
      [&](Color color) {
        color.a *= base.a;
        stack.push_back(color);
      },
      [&] {
        // The base colour at the bottom must stay, because stack.back() is read for every
        // non-empty stretch.
        if (stack.size() > 1) stack.pop_back();
      });
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  ScanTags(
      text, [&](std::string_view plain) { out += plain; }, [](Color) {}, [] {});
  return out;
}

}  // namespace cutline
