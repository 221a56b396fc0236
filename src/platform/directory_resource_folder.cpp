/*
 * Serves resources from a directory tree and works out a picture's size from its bytes. Named
 * lookups go through Locate first, so a refused name gives the same empty result as a missing
 * file. Pictures and sounds are asked for without an extension; a resolver returns the first
 * existing candidate as a relative path that Read accepts. PictureSize chains resolver, Read and
 * the header parsers. The object keeps just its root path, so each call looks at the disk afresh.
 */
#include "platform/directory_resource_folder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

namespace cutline {

namespace fs = std::filesystem;

DirectoryResourceFolder::DirectoryResourceFolder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> DirectoryResourceFolder::Locate(std::string_view path) const {
  fs::path relative{std::string(path)};
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  // Compares whole path parts, so "a..b" passes, while "a/../b" is refused even though it would
  // stay inside the root.
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return root_ / relative;
}

std::optional<std::string> DirectoryResourceFolder::Read(std::string_view path) const {
  auto full = Locate(path);
  if (!full) return std::nullopt;
  // With an error code passed in, a failed query counts as "not a regular file" instead of
  // throwing.
  std::error_code error;
  if (!fs::is_regular_file(*full, error)) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, not on `in`, so it comes back as an empty string
  // rather than nullopt.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

bool DirectoryResourceFolder::Exists(std::string_view path) const {
  auto full = Locate(path);
  std::error_code error;
  return full && fs::is_regular_file(*full, error);
}

std::vector<std::string> DirectoryResourceFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  // Locate refuses an empty name, so the root folder itself has to be picked here.
  auto full = folder.empty() ? std::optional<fs::path>(root_) : Locate(folder);
  std::error_code error;
  if (!full || !fs::is_directory(*full, error)) return names;
  for (const auto& entry : fs::directory_iterator(*full, error)) {
    if (!entry.is_regular_file(error)) continue;
    // Prefixing the folder makes each result usable as a path for Read: "a.ogg" in "sounds"
    // becomes "sounds/a.ogg".
    fs::path relative = fs::path(std::string(folder)) / entry.path().filename();
    names.push_back(relative.generic_string());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// Joins the text without Locate or an existence check, so a missing file can be described too.
std::string DirectoryResourceFolder::Describe(std::string_view path) const {
  return (root_ / fs::path(std::string(path))).string();
}

std::optional<std::string> DirectoryResourceFolder::FirstExisting(
    std::string_view prefix, std::string_view name,
    std::initializer_list<std::string_view> extensions) const {
  // The order of the extensions is their priority: with both files present, ".svg" wins over
  // ".png".
  for (std::string_view extension : extensions) {
    std::string candidate = std::string(prefix) + std::string(name) + std::string(extension);
    if (Exists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> DirectoryResourceFolder::ResolvePicture(std::string_view name) const {
  return FirstExisting("pictures/", name, {".svg", ".png"});
}

std::optional<std::string> DirectoryResourceFolder::ResolveSound(std::string_view name) const {
  return FirstExisting("sounds/", name, {".ogg", ".wav"});
}

std::optional<Size> DirectoryResourceFolder::PictureSize(std::string_view name) const {
  auto path = ResolvePicture(name);
  if (!path) return std::nullopt;
  auto bytes = Read(*path);
  if (!bytes) return std::nullopt;
  return ReadPictureSize(*bytes);
}

namespace {

std::optional<Size> ReadPngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height (4).
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  auto word = [&](size_t at) {
    uint32_t value = 0;
    // Big-endian: bytes 00 00 02 80 give 640. The unsigned cast keeps bytes from 0x80 up from
    // being sign-extended.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  uint32_t width = word(16);
  uint32_t height = word(20);
  if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must start a word, so a search for "width" passes over the one in "stroke-width"
    // and goes on behind it.
    bool startsWord = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                      tag[at - 1] == '\r';
    size_t after = at + name.size();
    while (after < tag.size() && tag[after] == ' ') ++after;
    if (startsWord && after < tag.size() && tag[after] == '=') {
      ++after;
      while (after < tag.size() && tag[after] == ' ') ++after;
      if (after >= tag.size()) return std::nullopt;
      char quote = tag[after];
      if (quote != '"' && quote != '\'') return std::nullopt;
      size_t end = tag.find(quote, after + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return tag.substr(after + 1, end - after - 1);
    }
    at = after;
  }
  return std::nullopt;
}

// A plain number of user units ("640" or "640px"); percentages do not count.
std::optional<float> Length(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "100%" parses as 100 with "%" left over, which the unit check below refuses.
  if (error != std::errc{} || value <= 0) return std::nullopt;
  std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

std::optional<Size> ReadSvgSize(std::string_view bytes) {
  size_t open = bytes.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = bytes.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = bytes.substr(open + 4, close - open - 4);
  auto width = Attribute(tag, "width");
  auto height = Attribute(tag, "height");
  if (width && height) {
    auto w = Length(*width);
    auto h = Length(*height);
    // Both lengths must be usable; otherwise the viewBox decides. Adding 0.5 rounds to the nearest
    // unit, so 32.6 becomes 33.
    if (w && h) return Size{static_cast<int>(*w + 0.5f), static_cast<int>(*h + 0.5f)};
  }
  if (auto viewBox = Attribute(tag, "viewBox")) {
    // The four numbers are min-x, min-y, width and height: "0 0 24 32" gives 24 by 32. Fewer than
    // four readable numbers give no size.
    float numbers[4] = {};
    const char* p = viewBox->data();
    const char* end = p + viewBox->size();
    for (float& number : numbers) {
      while (p < end && (*p == ' ' || *p == ',')) ++p;
      auto [next, error] = std::from_chars(p, end, number);
      if (error != std::errc{}) return std::nullopt;
      p = next;
    }
    if (numbers[2] > 0 && numbers[3] > 0) {
      return Size{static_cast<int>(numbers[2] + 0.5f), static_cast<int>(numbers[3] + 0.5f)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Size> ReadPictureSize(std::string_view bytes) {
  if (auto png = ReadPngSize(bytes)) return png;
  return ReadSvgSize(bytes);
}

}  // namespace cutline
