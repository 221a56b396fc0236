// cutline-content: the author's tool for the content of a case.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_tool.h"
#include "platform/environment.h"
#include "stage/rules/background_check.h"
#include "stage/rules/item_rule_check.h"

namespace {

// Turns the command line into one call on ContentTool. main sorts the arguments into options and
// words, checks the command and its argument count against kCommands, registers the item and
// background checks, and then gets the passphrase for the chosen command. Mistakes on the command
// line end through Usage with exit code 2, a SettingsError gives 1, and a command that runs
// returns the tool's own result.
constexpr std::string_view kUsage =
    "usage: cutline-content [options] COMMAND ARGUMENTS\n"
    "  encrypt IN OUT                  encipher a plain JSON file into a content file\n"
    "  decrypt IN OUT                  decipher a content file into plain JSON\n"
    "  validate RESOURCE_DIR           check a resource folder as the game loads it\n"
    "  build SOURCE_DIR RESOURCE_DIR   encipher and copy a case's sources, then validate\n"
    "options:\n"
    "  --passphrase TEXT   the cipher passphrase (default: from settings)\n"
    "  --settings DIR      for encrypt and decrypt: take the settings of this folder\n"
    "  --add DIR:SUBFOLDER for build: copy a folder made elsewhere (such as synthesised\n"
    "                      sounds) into SUBFOLDER of the built folder before validating;\n"
    "                      may be given more than once\n"
    "  --help              show this text\n";

int Usage(const std::string& problem) {
  std::cerr << "cutline-content: " << problem << "\n" << kUsage;
  return 2;
}

// "DIR:SUBFOLDER", split at the last colon.
std::optional<cutline::AddedFolder> ParseAdded(std::string_view text) {
  // Searching from the right lets DIR contain colons: "C:/made:audio" gives "C:/made" and "audio".
  // SUBFOLDER therefore cannot contain one. A missing colon or an empty side, as in ":audio" or
  // "made:", gives nullopt.
  size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) {
    return std::nullopt;
  }
  return cutline::AddedFolder{std::string(text.substr(0, colon)),
                              std::string(text.substr(colon + 1))};
}

struct Arity {
  std::string_view command;
  size_t arguments;
};
// The counts leave out the command word itself. A new command needs a branch in main as well as a
// row here, because whatever is not validate, build or encrypt there runs as decrypt.
constexpr Arity kCommands[] = {{"encrypt", 2}, {"decrypt", 2}, {"validate", 1}, {"build", 2}};

}  // namespace

int main(int argc, char** argv) {
  using cutline::ContentTool;
  std::optional<std::string> passphrase;
  std::optional<std::filesystem::path> settingsFolder;
  std::vector<cutline::AddedFolder> added;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--passphrase" || argument == "--settings" || argument == "--add") {
      // The next argument is taken as the value whatever it looks like, so "--passphrase --help"
      // sets the passphrase to "--help". A repeated --passphrase or --settings replaces the
      // earlier value, while --add collects them.
      if (i + 1 >= argc) return Usage(std::string(argument) + " needs a value");
      std::string_view value = argv[++i];
      if (argument == "--passphrase") {
        passphrase = value;
      } else if (argument == "--settings") {
        settingsFolder = value;
      } else if (auto folder = ParseAdded(value)) {
        added.push_back(std::move(*folder));
      } else {
        return Usage("--add takes DIR:SUBFOLDER, not \"" + std::string(value) + "\"");
      }
      continue;
    }
    // A single dash is not refused here: "-x" becomes a word.
    if (argument.starts_with("--")) return Usage("unknown option " + std::string(argument));
    words.emplace_back(argument);
  }
  if (words.empty()) return Usage("no command given");
  const std::string& command = words.front();
  const Arity* arity = nullptr;
  for (const Arity& known : kCommands) {
    if (known.command == command) arity = &known;
  }
  if (!arity) return Usage("unknown command \"" + command + "\"");
  // The subtraction cannot wrap, since words is known to hold at least the command.
  if (words.size() - 1 != arity->arguments) {
    return Usage(command + " takes " + std::to_string(arity->arguments) + " argument" +
                 (arity->arguments == 1 ? "" : "s"));
  }

  if (!added.empty() && command != "build") return Usage("--add is an option of build");

  cutline::ItemRuleCheck::Register();
  cutline::BackgroundCheck::Register();
  ContentTool tool(std::cout, std::cerr);
  try {
    auto environment = cutline::EnvironmentWithPrefix(cutline::Settings::kEnvironmentPrefix);
    if (command == "validate") {
      // validate and build look up the passphrase with the folder they work on, so --settings has
      // no effect on them.
      std::filesystem::path resources = words[1];
      return tool.Validate(resources, ContentTool::Passphrase(&resources, environment, passphrase));
    }
    if (command == "build") {
      std::filesystem::path source = words[1];
      return tool.Build(source, words[2], ContentTool::Passphrase(&source, environment, passphrase),
                        added);
    }
    // Null when --settings was not given; otherwise it points into settingsFolder, which outlives
    // the calls below.
    const std::filesystem::path* folder = settingsFolder ? &*settingsFolder : nullptr;
    std::string key = ContentTool::Passphrase(folder, environment, passphrase);
    return command == "encrypt" ? tool.Encrypt(words[1], words[2], key)
                                : tool.Decrypt(words[1], words[2], key);
  } catch (const cutline::SettingsError& error) {
    std::cerr << "cutline-content: " << error.what() << "\n";
    return 1;
  }
}
