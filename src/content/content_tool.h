#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace cutline {

class ValidationReport;

// A folder made outside the sources (synthesised sounds), copied into a
// subfolder of the built resources ("sounds") before they are validated.
struct AddedFolder {
  std::filesystem::path from;
  std::filesystem::path to;
};

// The work of the author's tool `cutline-content`: enciphering and
// deciphering single content files, validating a resource folder, and
// building one from the plain JSON sources of a case. Each operation returns
// the process's exit code: 0 when done, 1 when it failed or the content has
// errors. Output files are written whole or not at all.
class ContentTool {
 public:
  ContentTool(std::ostream& out, std::ostream& err);

  // The passphrase: `override` when given, else the settings of `folder`
  // (its settings.json, then CUTLINE_ variables), else the default. Throws
  // SettingsError for a broken settings.json.
  static std::string Passphrase(const std::filesystem::path* folder,
                                const SettingOverrides& environment,
                                const std::optional<std::string>& override);

  int Encrypt(const std::filesystem::path& in, const std::filesystem::path& out,
              std::string_view passphrase);
  int Decrypt(const std::filesystem::path& in, const std::filesystem::path& out,
              std::string_view passphrase);
  // Loads the folder as the game does and reports every finding.
  int Validate(const std::filesystem::path& resources, std::string_view passphrase);
  // Source layout: text/<name>.json (the JSON of each text resource; chapter
  // scripts and evidence in the authoring form of SourceResolver), sheets/,
  // scenes/, prefabs/, pictures/, sounds/ and settings.json, which are copied
  // as they are, then the `added` folders over them. The built folder is
  // validated at the end.
  int Build(const std::filesystem::path& source, const std::filesystem::path& resources,
            std::string_view passphrase, const std::vector<AddedFolder>& added = {});

 private:
  // Prints errors, then warnings, then a count; the exit code.
  int Report(const ValidationReport& report);

  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace cutline
