#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/content_load_error.h"

namespace cutline {

class ResourceFolder;

// Reads content resources into their records: an enciphered text resource
// "text/<name>" through read, Base64, decipher, JSON and mapping, a sheet
// "sheets/<name>.json" through read, JSON and mapping. Every failure is a
// ContentLoadError naming the resource and the step. One loader reuses its
// JSON parser's memory from resource to resource.
class ContentLoader {
 public:
  ContentLoader(const ResourceFolder& folder, std::string passphrase = {});
  ~ContentLoader();
  ContentLoader(const ContentLoader&) = delete;
  ContentLoader& operator=(const ContentLoader&) = delete;

  static std::string TextPath(std::string_view name) { return "text/" + std::string(name); }
  static std::string SheetPath(std::string_view name) {
    return "sheets/" + std::string(name) + ".json";
  }

  template <class Record>
  Record Load(std::string_view name);
  template <class Record>
  Record LoadSheet(std::string_view name);
  // A plain JSON text read into Record; `resource` names it in errors.
  template <class Record>
  Record Parse(std::string text, std::string_view resource);

 private:
  struct Parser;

  // The deciphered JSON text of "text/<name>".
  std::string Decipher(std::string_view name) const;
  std::string ReadResource(const std::string& path) const;

  const ResourceFolder& folder_;
  std::string passphrase_;
  std::unique_ptr<Parser> parser_;
};

}  // namespace cutline
