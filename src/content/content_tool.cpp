/*
 * Carries out the content commands: enciphering or deciphering one file, validating a resource
 * folder, and building such a folder from readable sources. Each command returns 0 on success and
 * 1 on failure; findings about content go to the output stream, failed operations to the error
 * stream. A build first reads, checks and enciphers all texts in memory, stops if that found
 * errors, then writes and copies, and finally validates the folder it produced. Its early findings
 * are merged into that last report.
 */
#include "content/content_tool.h"

#include <simdjson.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>

#include "content/content_validator.h"
#include "content/source_resolver.h"
#include "content/table_handler.h"
#include "core/cipher_error.h"
#include "core/json_syntax.h"
#include "core/utility.h"
#include "platform/directory_resource_folder.h"

namespace cutline {

namespace fs = std::filesystem;

namespace {

// A file that could not be read or written, or a text that would not convert.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Binary mode keeps the bytes exact, which cipher text needs. An empty file is no error: only the
// input stream is tested, and the result is an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw ToolError("cannot read " + path.string());
  return std::move(bytes).str();
}

// Written beside the target and renamed over it, so a failure never leaves
// half a file where the old one was.
void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::path temporary = path;
  temporary += ".partial";
  {
    // The inner scope and the explicit close end the writing before the rename. Closing flushes
    // the buffer, so the test after it also catches a write that fails only then, for example on a
    // full disk.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw ToolError("cannot write " + path.string());
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    throw ToolError("cannot write " + path.string() + ": " + error.message());
  }
}

// The JSON problem of a source text, or nothing when it parses.
std::optional<JsonSyntaxError> SyntaxProblem(simdjson::dom::parser& parser,
                                             const std::string& text) {
  simdjson::dom::element root;
  auto error = parser.parse(text).get(root);
  if (error == simdjson::SUCCESS) return std::nullopt;
  // The parser reports no position, so the slower checker is asked for one. If it finds nothing to
  // object to, the parser's own message is used without a place.
  if (auto syntax = JsonSyntax::FindError(text)) return syntax;
  JsonSyntaxError unplaced;
  unplaced.message = simdjson::error_message(error);
  return unplaced;
}

// Removes whitespace outside strings. The result is never longer than the input, so a buffer of
// the input's size is enough; if minifying fails, the text is used unchanged, as it is still valid
// JSON.
std::string Minify(const std::string& text) {
  std::string minified(text.size(), '\0');
  size_t size = 0;
  if (simdjson::minify(text.data(), text.size(), minified.data(), size) != simdjson::SUCCESS) {
    return text;
  }
  minified.resize(size);
  return minified;
}

// A relative path that stays inside the folder it is taken from.
bool IsSubfolder(const fs::path& path) {
  // "sheets/extra" passes; an empty path, an absolute one, "../sheets" and "a/../b" do not. Any
  // ".." is refused, even where the path as a whole would stay inside.
  if (path.empty() || !path.is_relative()) return false;
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// Folders taken over without conversion. "text" is not among them because its files are enciphered
// one by one.
constexpr std::string_view kCopiedFolders[] = {"sheets", "scenes", "prefabs", "pictures", "sounds"};

}  // namespace

ContentTool::ContentTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

std::string ContentTool::Passphrase(const fs::path* folder, const SettingOverrides& environment,
                                    const std::optional<std::string>& override) {
  // The explicit override wins over everything else, and no settings are read for it, even when it
  // is empty.
  if (override) return *override;
  if (!folder) {
    // No folder, no settings.json: the default, unless the environment says otherwise.
    for (const auto& [name, value] : environment) {
      // Names are compared in lower case, so "PassPhrase" matches too; the first match in the
      // environment is taken.
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "passphrase") return value;
    }
    return Settings().passphrase();
  }
  return Settings::Load(DirectoryResourceFolder(*folder), environment, {}).passphrase();
}

int ContentTool::Encrypt(const fs::path& in, const fs::path& out, std::string_view passphrase) {
  try {
    WriteFile(out, Utility::Encrypt(ReadFile(in), passphrase));
    return 0;
  } catch (const ToolError& error) {
    err_ << "encrypt: " << error.what() << "\n";
    return 1;
  }
}

int ContentTool::Decrypt(const fs::path& in, const fs::path& out, std::string_view passphrase) {
  try {
    WriteFile(out, Utility::Decrypt(ReadFile(in), passphrase));
    return 0;
  } catch (const ToolError& error) {
    err_ << "decrypt: " << error.what() << "\n";
  } catch (const CipherError& error) {
    // The input path is added because the cipher error does not name the file.
    err_ << "decrypt: " << in.string() << ": " << error.what() << "\n";
  }
  return 1;
}

// Returns 1 only for a missing folder or for errors in the content; warnings alone still return 0.
int ContentTool::Validate(const fs::path& resources, std::string_view passphrase) {
  if (!fs::is_directory(resources)) {
    err_ << "validate: " << resources.string() << " is not a folder\n";
    return 1;
  }
  DirectoryResourceFolder folder(resources);
  return Report(ContentValidator(folder, std::string(passphrase)).Run());
}

int ContentTool::Build(const fs::path& source, const fs::path& resources,
                       std::string_view passphrase, const std::vector<AddedFolder>& added) {
  if (!fs::is_directory(source)) {
    err_ << "build: " << source.string() << " is not a folder\n";
    return 1;
  }
  // All added folders are checked before any work starts, so a mistyped one leaves the resource
  // folder untouched.
  for (const AddedFolder& folder : added) {
    if (!fs::is_directory(folder.from)) {
      err_ << "build: " << folder.from.string() << " (to add) is not a folder\n";
      return 1;
    }
    if (!IsSubfolder(folder.to)) {
      err_ << "build: " << folder.to.string()
           << " (to add to) is not a subfolder of the resource folder\n";
      return 1;
    }
  }
  // Problems are collected rather than ending the loop, so one run reports those of all the texts.
  ValidationReport problems;
  std::vector<std::pair<std::string, std::string>> built;  // resource name, cipher text
  simdjson::dom::parser parser;
  // One resolver serves the whole loop, because what it learns from the chapters is needed for the
  // evidence. It adds its findings to the same report.
  SourceResolver resolver(problems);
  // Chapters come before the evidence that may name their labels.
  auto names = TableHandler::TextResourceNames();
  for (const std::string& name : names) {
    std::string relative = "text/" + name + ".json";
    fs::path path = source / relative;
    if (!fs::exists(path)) {
      // The loop goes on after this, but the error keeps the build from writing anything.
      problems.Add(Severity::Error, relative, "", "", "missing: every text resource is required");
      continue;
    }
    try {
      std::string text = ReadFile(path);
      if (auto problem = SyntaxProblem(parser, text)) {
        std::string line = problem->line ? std::to_string(problem->line) : "";
        std::string column = problem->line ? std::to_string(problem->column) : "";
        problems.Add(Severity::Error, relative, line, column, "JSON: " + problem->message);
        continue;
      }
      // The minified text is the default; chapters and evidence replace it with the resolver's
      // result, which is made from the original text.
      std::optional<std::string> plain = Minify(text);
      if (name.starts_with("chapter")) {
        // The resolver takes a position counted from 0: "chapter3" leaves "3" after its seven
        // letters, which becomes 2. Every resource name starting with "chapter" must therefore
        // continue with a number.
        plain = resolver.ResolveChapter(relative, text, std::stoi(name.substr(7)) - 1);
      } else if (name == "evidence") {
        plain = resolver.ResolveEvidence(relative, text);
      }
      // A resolver result without a value leaves this resource out of the list to write.
      if (plain) built.emplace_back(name, Utility::Encrypt(*plain, passphrase));
    } catch (const ToolError& error) {
      problems.Add(Severity::Error, relative, "", "", error.what());
    }
  }
  std::error_code error;
  // With the error code a folder that cannot be opened gives an empty loop instead of an
  // exception; its missing texts were already reported above.
  for (const auto& entry : fs::directory_iterator(source / "text", error)) {
    std::string stem = entry.path().stem().string();
    // Both tests are needed: "chapter1.txt" has a known stem but the wrong extension, and
    // "notes.json" the reverse.
    if (std::find(names.begin(), names.end(), stem) == names.end() ||
        entry.path().extension() != ".json") {
      problems.Add(Severity::Warning, "text/" + entry.path().filename().string(), "", "",
                   "not a content resource; left out of the build");
    }
  }
  // Up to here the build has only read, so returning now leaves an earlier build as it was.
  // Warnings do not stop it.
  if (problems.HasErrors()) return Report(problems);

  try {
    fs::create_directories(resources / "text");
    for (const auto& [name, cipherText] : built) WriteFile(resources / "text" / name, cipherText);
    // Existing files are overwritten but none are removed, so a file deleted from the sources
    // stays in the resource folder from an earlier build.
    auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (std::string_view folder : kCopiedFolders) {
      // Each of these folders is optional; one that the sources lack is skipped.
      if (fs::is_directory(source / folder)) fs::copy(source / folder, resources / folder, options);
    }
    // Added folders come after the source folders, so on equal names the added file replaces the
    // one copied before.
    for (const AddedFolder& folder : added) {
      fs::create_directories(resources / folder.to);
      fs::copy(folder.from, resources / folder.to, options);
    }
    if (fs::exists(source / Settings::kFileName)) {
      fs::copy_file(source / Settings::kFileName, resources / Settings::kFileName,
                    fs::copy_options::overwrite_existing);
    }
  } catch (const fs::filesystem_error& failure) {
    err_ << "build: " << failure.what() << "\n";
    return 1;
  } catch (const ToolError& failure) {
    err_ << "build: " << failure.what() << "\n";
    return 1;
  }
  // Validation reads the finished folder back, so it covers the enciphering and the added files as
  // well as the sources.
  DirectoryResourceFolder folder(resources);
  ValidationReport report = ContentValidator(folder, std::string(passphrase)).Run();
  // Only warnings can be left here, since errors returned earlier; without this merge they would
  // be lost.
  for (const Finding& finding : problems.findings()) {
    report.Add(finding.severity, finding.resource, finding.record, finding.member, finding.message);
  }
  return Report(report);
}

int ContentTool::Report(const ValidationReport& report) {
  // Two passes print errors before warnings, each group in the order found.
  for (Severity severity : {Severity::Error, Severity::Warning}) {
    for (const Finding& finding : report.findings()) {
      if (finding.severity != severity) continue;
      out_ << (severity == Severity::Error ? "error: " : "warning: ") << finding.Describe() << "\n";
    }
  }
  size_t errors = report.Count(Severity::Error);
  size_t warnings = report.Count(Severity::Warning);
  out_ << errors << (errors == 1 ? " error, " : " errors, ") << warnings
       << (warnings == 1 ? " warning" : " warnings") << "\n";
  // This becomes the command's result, so the summary line and the return value rest on the same
  // count.
  return errors > 0 ? 1 : 0;
}

}  // namespace cutline
