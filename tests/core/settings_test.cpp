/*
 * Covers the settings and the helpers they rely on: the JSON checker that locates errors and the
 * lookup of environment variables. Values are layered, with the file over the defaults, the
 * environment over the file and the command line over both. Errors are compared as whole texts,
 * since they have to name the source and the place of the problem. The environment belongs to the
 * whole process, so the tests that change it clean up before they end.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

#include "core/json_syntax.h"
#include "platform/environment.h"

namespace cutline {
namespace {

// A resource folder holding a few texts in memory.
class TextFolder final : public ResourceFolder {
 public:
  explicit TextFolder(std::map<std::string, std::string, std::less<>> files = {})
      : files_(std::move(files)) {}

  std::optional<std::string> Read(std::string_view path) const override {
    // Found by string_view without building a string, thanks to the map's transparent comparison.
    auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  bool Exists(std::string_view path) const override { return files_.contains(path); }
  std::vector<std::string> List(std::string_view) const override { return {}; }
  std::string Describe(std::string_view path) const override { return "res/" + std::string(path); }
  std::optional<std::string> ResolvePicture(std::string_view) const override { return {}; }
  std::optional<std::string> ResolveSound(std::string_view) const override { return {}; }
  std::optional<Size> PictureSize(std::string_view) const override { return {}; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

TextFolder WithSettings(std::string text) {
  return TextFolder({{"settings.json", std::move(text)}});
}

// Turns the exception into text for comparison. A load that succeeds gives "no error", which then
// shows up as a mismatch.
std::string LoadError(const ResourceFolder& folder, const SettingOverrides& environment = {},
                      const SettingOverrides& commandLine = {}) {
  try {
    Settings::Load(folder, environment, commandLine);
  } catch (const SettingsError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Settings, DefaultsWithoutAFile) {
  Settings settings = Settings::Load(TextFolder(), {}, {});
  EXPECT_EQ(settings.passphrase(), "pelmarq604718");
  EXPECT_EQ(settings.ads(), "simulated");
  EXPECT_EQ(settings.reachability(), "none");
  EXPECT_EQ(settings.GetInt("reachability_timeout_ms"), 3000);
}

TEST(Settings, FileThenEnvironmentThenCommandLine) {
  TextFolder folder = WithSettings(R"({
    "window_title": "Demo case",
    "ads": "none",
    "reachability": "http",
    "reachability_timeout_ms": 1500,
    "store_link": "market://details?id=demo"
  })");
  // Environment names are matched in upper case, so ADS sets ads. An unknown name there is
  // skipped, while in the file or on the command line it is an error.
  Settings settings = Settings::Load(
      folder, {{"ADS", "simulated"}, {"REACHABILITY", "none"}, {"SOMETHING_ELSE", "skipped"}},
      {{"reachability", "http"}});
  EXPECT_EQ(settings.windowTitle(), "Demo case");
  EXPECT_EQ(settings.ads(), "simulated");      // environment over file
  EXPECT_EQ(settings.reachability(), "http");  // command line over environment
  // Neither the environment nor the command line gives this one, so the file's value stands.
  EXPECT_EQ(settings.GetInt("reachability_timeout_ms"), 1500);
  EXPECT_EQ(settings.storeLink(), "market://details?id=demo");
  EXPECT_EQ(settings.passphrase(), "pelmarq604718");
}

TEST(Settings, ErrorsNameTheSourceAndTheProblem) {
  const std::pair<std::string, std::string_view> fileCases[] = {
      {"{\n  \"ads\": \"none\"\n  \"window_title\": \"x\"\n}",
       "res/settings.json:3:3: expected ',' or '}' after a member"},
      {"{\"window_title\": \"caf\xc3\xa9 \x80\"}", "res/settings.json:1:24: invalid UTF-8"},
      {"{\"ads\": \"none\",}", "res/settings.json:1:16: expected a member name in double quotes"},
      {"", "res/settings.json:1:1: expected a value, found the end of the text"},
      {"[\"ads\"]", "res/settings.json: expected an object of settings"},
      {R"({"adz": "none"})", "res/settings.json: unknown setting \"adz\""},
      {R"({"ads": "none", "ads": "simulated"})",
       "res/settings.json: setting \"ads\" is given twice"},
      {R"({"ads": ["none"]})",
       "res/settings.json: setting \"ads\": expected a text, a number or a boolean"},
  };
  for (const auto& [text, expected] : fileCases) EXPECT_EQ(LoadError(WithSettings(text)), expected);

  // A misspelled name is refused, so that it can't silently leave the default in force.
  EXPECT_EQ(LoadError(TextFolder(), {}, {{"passphrse", "x"}}),
            "command line: unknown setting \"passphrse\"");
}

TEST(Settings, TypedGettersRefuseOtherTextsWithoutShowingSecrets) {
  Settings settings;
  // Set() takes any text for a known name; the type is checked only when a typed getter reads it.
  settings.Set("reachability_interval_s", "soon", "test");
  settings.Set("passphrase", "hunter2", "test");
  EXPECT_THROW(settings.GetInt("reachability_interval_s"), SettingsError);
  try {
    // The text is no boolean, so this throws, and the message must leave the value out because it
    // may end up in a log.
    settings.GetBool("passphrase");
    ADD_FAILURE();
  } catch (const SettingsError& error) {
    EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos) << error.what();
  }
  // An unknown name in code gives out_of_range, not the SettingsError used for bad input.
  EXPECT_THROW(settings.Get("no_such_setting"), std::out_of_range);
}

TEST(JsonSyntax, AcceptsValidJsonAndLocatesTheFirstError) {
  for (std::string_view valid :
       {"{}", " [ ] ", "0", "-0.5e+10", "\"\\u00e9\\n\"", "{\"a\":[true,false,null,{\"b\":1}]}",
        "\"\xed\x95\x9c\xea\xb8\x80 \xf0\x9f\x94\x8e\""}) {
    EXPECT_EQ(JsonSyntax::FindError(valid), std::nullopt) << valid;
  }
  struct Case {
    std::string_view text;
    int line, column;
    std::string_view message;
  };
  // The column is where reading could not go on. In [01] the 0 is already a whole number, so the 1
  // in column 3 is the surprise; an incomplete word such as tru is reported at its start.
  // Characters of three bytes count as one column: the x after the string with two of them is in
  // column 6.
  const Case cases[] = {
      {"{\"a\" 1}", 1, 6, "expected ':' after the member name"},
      {"[1,\n 2\n 3]", 3, 2, "expected ',' or ']' after an element"},
      {"[01]", 1, 3, "expected ',' or ']' after an element"},
      {"[1.]", 1, 4, "expected a digit"},
      {"\"abc", 1, 5, "unterminated string"},
      {"\"a\tb\"", 1, 3, "control character in a string"},
      {"\"\\x\"", 1, 3, "bad escape in a string"},
      {"\"\\u12g4\"", 1, 6, "bad \\u escape in a string"},
      {"\"\xed\xa0\x80\"", 1, 2, "invalid UTF-8"},  // a surrogate
      {"\"\xc0\xaf\"", 1, 2, "invalid UTF-8"},      // overlong
      {"\"\xea\xb0\x80\xea\xb0\x80\" x", 1, 6, "unexpected text after the JSON value"},
      {"tru", 1, 1, "expected a value"},
  };
  for (const Case& c : cases) {
    auto error = JsonSyntax::FindError(c.text);
    // Stops the test here on no error, because the lines below read through the result.
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_EQ(error->column, c.column) << c.text;
    EXPECT_EQ(error->message, c.message) << c.text;
  }
  // The depth limit has to answer before the end of the text is reached, where the unclosed
  // brackets would be a different error.
  EXPECT_EQ(JsonSyntax::FindError(std::string(5000, '['))->message, "nesting too deep");
}

TEST(Environment, ListsVariablesWithThePrefix) {
  setenv("CUTLINE_TEST_B", "2", 1);
  // The value itself contains an equals sign, so an entry must be split at the first one only.
  setenv("CUTLINE_TEST_A", "one=1", 1);
  // Shorter than the prefix asked for, so it must not match.
  setenv("CUTLINE_", "no name", 1);
  auto found = EnvironmentWithPrefix("CUTLINE_TEST_");
  // Removed before the check, so they are gone whatever its result.
  unsetenv("CUTLINE_TEST_A");
  unsetenv("CUTLINE_TEST_B");
  unsetenv("CUTLINE_");
  EXPECT_EQ(found, (SettingOverrides{{"A", "one=1"}, {"B", "2"}}));
}

TEST(Environment, DefaultDataFolderFollowsXdg) {
  // Copied into strings, because a pointer from getenv may no longer be valid once setenv has run.
  std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // XDG_DATA_HOME counts only as an absolute path; a relative or unset one falls back to
  // .local/share under HOME. With neither variable there is no folder to choose, and the call
  // throws.
  for (Case c : {Case{"/data", "/home/p", "/data/cutline"},
                 Case{"", "/home/p", "/home/p/.local/share/cutline"},
                 Case{"relative", "/home/p", "/home/p/.local/share/cutline"},
                 Case{nullptr, "/home/p", "/home/p/.local/share/cutline"},
                 Case{nullptr, nullptr, nullptr}}) {
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    if (c.expected) {
      EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(c.expected));
    } else {
      EXPECT_THROW(DefaultDataFolder(), std::runtime_error);
    }
  }
  // Put back so that later tests in this process see the user's own folders.
  savedXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace cutline
