/*
 * Helpers shared by the content tests: a resource folder without a disk and a guard for the
 * language setting. A test fills the folder's map, through PutText for enciphered texts or
 * directly for plain or broken bytes, and hands the folder to a loader. Listing and the picture
 * and sound lookups give empty results, so code that needs them has to be tested on a real
 * directory.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/language.h"
#include "core/utility.h"
#include "platform/resource_folder.h"

namespace cutline::testing {

inline constexpr std::string_view kPassphrase = "pelmarq604718";

// A resource folder held in memory: path -> bytes.
class MemoryFolder final : public ResourceFolder {
 public:
  // The transparent comparison lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> files;

  // Stores `json` enciphered as the text resource "text/<name>".
  void PutText(std::string_view name, std::string_view json,
               std::string_view passphrase = kPassphrase) {
    files["text/" + std::string(name)] = Utility::Encrypt(json, passphrase);
  }

  std::optional<std::string> Read(std::string_view path) const override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool Exists(std::string_view path) const override { return files.contains(path); }
  std::vector<std::string> List(std::string_view) const override { return {}; }
  // The "memory:" prefix is what the loader test looks for in the error about a missing file.
  std::string Describe(std::string_view path) const override {
    return "memory:" + std::string(path);
  }
  std::optional<std::string> ResolvePicture(std::string_view) const override { return {}; }
  std::optional<std::string> ResolveSound(std::string_view) const override { return {}; }
  std::optional<Size> PictureSize(std::string_view) const override { return {}; }
};

// Sets the language override for the life of the object.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(std::string_view language) { Language::SetOverride(language); }
  // Clears the override instead of restoring an earlier one, so these objects should not be
  // nested: after the inner one ends, the outer language is gone too.
  ~ScopedLanguage() { Language::ClearOverride(); }
  // A copy would clear the override when it dies, while the first object still counts on it.
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

}  // namespace cutline::testing
