// The content validator and the tool around it, on the fixture content and
// on copies of it with faults planted.

#include "content/content_validator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/content_tool.h"
#include "content_test_support.h"
#include "platform/directory_resource_folder.h"

namespace cutline {
namespace {

namespace fs = std::filesystem;
using testing::kPassphrase;

std::string ReadText(const fs::path& path) {
  // Binary mode keeps line endings as they are, which the byte comparison after a round trip
  // needs. A file that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller goes on.
  std::ofstream(path, std::ios::binary) << text;
}

// A set forgets order and repeats, so a test that compares these lines does not depend on the
// order of the checks, but it needs the count line of the output to notice a finding printed
// twice.
std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// A fresh copy of the fixture's sources in the build tree.
class PlantedFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test works in a folder named after itself, so tests do not disturb each other's copies.
    root = fs::path(CUTLINE_BINARY_DIR) / "tests" / "content" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run go first; otherwise a stale "built" folder could make a check on
    // the output folder pass or fail wrongly.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(CUTLINE_FIXTURE_SOURCE_DIR, root / "source", fs::copy_options::recursive);
  }

  // Replaces the first `from` of a source file by `to`.
  void Plant(const std::string& file, const std::string& from, const std::string& to) {
    fs::path path = root / "source" / file;
    std::string text = ReadText(path);
    // The file is read anew for each fault, so faults in the same file add up, and a text to find
    // must still be there after the earlier ones. Only the first match is replaced.
    size_t at = text.find(from);
    // A fixture edit that removes the text shows up here instead of as a puzzling missing finding.
    // The assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    WriteText(path, text);
  }

  // Builds the copy; the exit code, with the tool's output in `output`.
  int Build(const std::vector<AddedFolder>& added = {}) {
    // The streams are local, so each build replaces the output of the one before instead of adding
    // to it.
    std::ostringstream out, err;
    int code = ContentTool(out, err).Build(root / "source", root / "built", kPassphrase, added);
    output = out.str();
    errors = err.str();
    return code;
  }

  fs::path root;
  std::string output;
  std::string errors;
};

TEST(ContentValidator, FindsNothingInTheFixture) {
  DirectoryResourceFolder folder(CUTLINE_FIXTURE_CONTENT_DIR);
  ValidationReport report = ContentValidator(folder, std::string(kPassphrase)).Run();
  // One failure per finding, so a broken fixture lists all its problems in a single run.
  for (const Finding& finding : report.findings()) ADD_FAILURE() << finding.Describe();
}

// All faults go into one copy and one build, which also shows that a finding does not stop the
// later checks. Most faults change a single value so that it leaves its range or no longer matches
// a name, and the expected line names the resource, the record and the member.
TEST_F(PlantedFaults, EachFaultIsReportedAtItsPlace) {
  struct Fault {
    const char* file;
    const char* from;
    const char* to;
  };
  const Fault faults[] = {
      {"text/chapter2.json", R"("하람,interaction_phone_vib")", R"("하람")"},
      {"text/chapter1.json", R"("focus": "2")", R"("focus": "two")"},
      {"text/chapter1.json", R"("2,8,9,10")", R"("2,8,9,40")"},
      {"text/chapter2.json", R"("-30,4")", R"("-30,99")"},
      {"text/chapter2.json", R"("3,1.5")", R"("30,1.5s")"},
      {"text/evidence.json", R"("jump": 5)", R"("jump": 50)"},
      {"text/chapter4.json", R"("flag": "End")", R"("flag": "Stop")"},
      {"text/chapter5.json", R"("3,2,3,4")", R"("3,2,3,4,5")"},
      {"text/chapter3.json", R"("Effect,Effect")", R"("Effect,Efect")"},
      {"text/chapter6.json", R"("CF,Get")", R"("CF, Get")"},
      {"text/chapter6.json", R"("value": "33")", R"("value": "34")"},
      {"text/chapter4.json", R"("주민")", R"("주인")"},
      {"text/chapter3.json", R"("Extra3")", R"("extra3")"},
      {"text/chapter3.json", R"("8,3")", R"("8,30")"},
      {"text/chapter6.json", R"("hint": "2")", R"("hint": "3")"},
      {"text/localized.json", R"("UI_NOTICE_CASE_3")", R"("UI_NOTICE_CASE_30")"},
      {"text/item.json", R"("index": 395)", R"("index": 396)"},
      {"text/interaction.json", R"("value": -2)", R"("value": "-2")"},
      {"sheets/CharacterDB.json", R"("#3A7BD5")", R"("#3A7BD")"},
  };
  for (const Fault& fault : faults) Plant(fault.file, fault.from, fault.to);
  EXPECT_EQ(Build(), 1);

  // The 19 faults give 20 findings, because "30,1.5s" is wrong twice: cut 30 is outside a chapter
  // of 9 cuts, and "1.5s" is not a number. With the space in "CF, Get" being only a warning, the
  // count is 19 errors and 1 warning.
  const std::set<std::string> expected = {
      "error: text/chapter2:cutList[1]:value: 2 commands but 1 values",
      "error: text/chapter1:cutList[6]:focus: \"two\" is not an integer",
      "error: text/chapter1:cutList[7]:select: choice cut 40 is outside the chapter (11 cuts)",
      "error: text/chapter2:cutList[5]:value: Jump cut 99 is outside the chapter (9 cuts)",
      "error: text/chapter2:cutList[6]:value: Return cut 30 is outside the chapter (9 cuts)",
      "error: text/chapter2:cutList[6]:value: \"1.5s\" is not a number of seconds",
      "error: text/chapter3:cutList[3]:value: evidence 9's jump cut 50 is outside the chapter "
      "(6 cuts)",
      "error: text/chapter4:cutList[4]:flag: the last cut neither ends the chapter (\"End\") nor "
      "jumps: play would run past the end of the chapter",
      "error: text/chapter5:cutList[1]:select: 4 choices, but the three-button layout holds at "
      "most 3",
      "error: text/chapter3:cutList[1]:flag: unknown command \"Efect\"",
      "warning: text/chapter6:cutList[1]:flag: command \" Get\" has a space around it: the game "
      "treats it as no command",
      "error: text/chapter6:cutList[2]:value: evidence 34 is not in text/evidence (value of "
      "\"Get\")",
      "error: text/chapter4:cutList[2]:character: speaker \"주인\" is not in "
      "sheets/CharacterDB.json",
      "error: text/chapter3:cutList[1]:emotion: unknown emotion \"extra3\"",
      "error: text/chapter3:cutList[2]:value: story flag 30 does not exist (0-17)",
      "error: text/chapter6:cutList[1]:hint: no text of key \"UI_TOP_NOTICE_SLIDE_3\" in "
      "text/localized (hint notices of the top bar)",
      "error: text/localized: no text of key \"UI_NOTICE_CASE_3\" in text/localized (notice "
      "popups)",
      "error: text/item:itemList: no item 395 (the side chapter's evidence check (cat snacks))",
      "error: text/interaction:chatLog[0]:value: mapping: expected a 32-bit integer, found a "
      "string",
      "error: sheets/CharacterDB.json:dataArray[0]:color: \"#3A7BD\" is not a colour such as "
      "\"#RRGGBB\"",
      "19 errors, 1 warning",
  };
  std::set<std::string> reported = Lines(output);
  // The comparison runs both ways. This loop finds faults that went unnoticed; the next finds side
  // effects, meaning lines that no planted fault explains.
  for (const std::string& line : expected) {
    EXPECT_TRUE(reported.contains(line)) << "not reported: " << line;
  }
  for (const std::string& line : reported) {
    EXPECT_TRUE(expected.contains(line)) << "not planted: " << line;
  }
}

TEST_F(PlantedFaults, EachMissingSoundIsReportedOnceAtItsFirstPlace) {
  // item_wood is named by a cut and again by an item.
  fs::remove(root / "source" / "sounds" / "item_wood.wav");
  // The name changes and the sound file stays, so the check has to go by the name in the content.
  Plant("text/item.json", R"("sfx": "item_open_door")", R"("sfx": "item_open_dor")");
  Plant("text/chapter1.json", R"("track": "6")", R"("track": "12")");
  // Values pair up with commands by position: in "Start,BGM" with "2,9" the 9 belongs to BGM, so
  // the sound missing is "music/9".
  Plant("text/chapter3.json", R"("Start,BGM",
      "value": "2,7")",
        R"("Start,BGM",
      "value": "2,9")");
  // The missing item_wood must appear only at the chapter's cut, not again at the item that names
  // it too. Comparing the whole set would show a second place, and the total of 4 would show a
  // repeated line.
  EXPECT_EQ(Build(), 1);
  // Chapter 4's track "-1" stops the music and names no sound.
  EXPECT_EQ(Lines(output), (std::set<std::string>{
                               "error: text/chapter1:cutList[0]:track: no sound \"music/12\" in "
                               "sounds/",
                               "error: text/chapter1:cutList[6]:value: no sound \"item_wood\" in "
                               "sounds/",
                               "error: text/chapter3:cutList[0]:value: no sound \"music/9\" in "
                               "sounds/",
                               "error: text/item:itemList[0]:sfx: no sound \"item_open_dor\" in "
                               "sounds/",
                               "4 errors, 0 warnings",
                           }));
}

// With no sounds at all, every sound name would be an error. One warning replaces them, so even
// the misspelt name goes unreported, and since warnings alone do not fail a build the exit code is
// 0.
TEST_F(PlantedFaults, SoundNamesAreCheckedOnlyOnceTheFolderHoldsSounds) {
  fs::remove_all(root / "source" / "sounds");
  Plant("text/item.json", R"("sfx": "item_open_door")", R"("sfx": "item_open_dor")");
  EXPECT_EQ(Build(), 0) << output;
  EXPECT_EQ(output,
            "warning: sounds/: the folder holds no sounds yet: the sound names of the content were "
            "not checked\n"
            "0 errors, 1 warning\n");
}

TEST_F(PlantedFaults, BuildAddsFoldersMadeElsewhereBeforeItValidates) {
  // With the sounds moved out of the source, the build can be free of warnings only if the added
  // folder is in place before validation; otherwise the notice about a folder without sounds would
  // appear.
  fs::rename(root / "source" / "sounds", root / "made");
  ASSERT_EQ(Build({{root / "made", "sounds"}}), 0) << output << errors;
  EXPECT_EQ(output, "0 errors, 0 warnings\n");
  EXPECT_TRUE(fs::exists(root / "built" / "sounds" / "music" / "6.wav"));

  // Refused are a folder that does not exist, a target that climbs out of the output with "..",
  // and an absolute target. The last two would write outside the built folder.
  const std::pair<AddedFolder, std::string> refused[] = {
      {{root / "missing", "sounds"}, "missing (to add) is not a folder"},
      {{root / "made", "../sounds"}, "../sounds (to add to) is not a subfolder"},
      {{root / "made", root / "sounds"}, "(to add to) is not a subfolder"},
  };
  for (const auto& [added, problem] : refused) {
    EXPECT_EQ(Build({added}), 1);
    // Only the end of each message is looked for, since the paths before it depend on the build
    // tree. Refusals go to the error stream, not to the findings.
    EXPECT_NE(errors.find(problem), std::string::npos) << errors;
  }
}

TEST_F(PlantedFaults, JsonSyntaxErrorsStopTheBuildWithLineAndColumn) {
  // The second comma stands where a member name should begin, so the error points at it.
  Plant("text/item.json", R"("name": "door",)", R"("name": "door",,)");
  // Opened with a bracket, the document reads as an array and its first member name as an element;
  // the colon that follows is then the error. Both files are reported, so one broken file does not
  // hide the next.
  Plant("text/evidence.json", R"({)", R"([)");
  EXPECT_EQ(Build(), 1);
  EXPECT_EQ(output,
            "error: text/item.json:5:22: JSON: expected a member name in double quotes\n"
            "error: text/evidence.json:2:17: JSON: expected ',' or ']' after an element\n"
            "2 errors, 0 warnings\n");
  // The folder was emptied in SetUp, so its absence proves that this build wrote nothing.
  EXPECT_FALSE(fs::exists(root / "built")) << "a broken source still built";
}

TEST_F(PlantedFaults, ValidateReportsAnEncipheredTextThatIsNoJson) {
  // The sources have to build first: broken JSON in a source would stop the build, so the faults
  // are written into its result instead.
  ASSERT_EQ(Build(), 0) << output << errors;
  WriteText(root / "built" / "text" / "chapter3",
            Utility::Encrypt("{\"cutList\": [\n}", kPassphrase));
  // This one already fails at Base64, so the two files show that the report names the step and
  // carries on after a bad file.
  WriteText(root / "built" / "text" / "item", "not Base64!");
  std::ostringstream out, err;
  EXPECT_EQ(ContentTool(out, err).Validate(root / "built", kPassphrase), 1);
  std::string text = out.str();
  EXPECT_NE(text.find("error: text/chapter3: JSON: line 2, column 1:"), std::string::npos) << text;
  EXPECT_NE(text.find("error: text/item: Base64: "), std::string::npos) << text;
}

// The decrypted file must equal the source byte for byte, which also shows that encryption stores
// the text as it is, without reformatting it.
TEST_F(PlantedFaults, EncryptAndDecryptRoundTripAFile) {
  fs::path plain = root / "source" / "text" / "item.json";
  std::ostringstream out, err;
  ContentTool tool(out, err);
  ASSERT_EQ(tool.Encrypt(plain, root / "item", kPassphrase), 0) << err.str();
  ASSERT_EQ(tool.Decrypt(root / "item", root / "item.json", kPassphrase), 0) << err.str();
  EXPECT_EQ(ReadText(root / "item.json"), ReadText(plain));

  // A wrong passphrase shows up as a padding error. It must leave no output file behind, so that
  // garbage is not taken for a decrypted text.
  EXPECT_EQ(tool.Decrypt(root / "item", root / "wrong.json", "another passphrase"), 1);
  EXPECT_NE(err.str().find("padding"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(root / "wrong.json"));
  EXPECT_EQ(tool.Encrypt(root / "missing", root / "out", kPassphrase), 1);
  // The stream still holds the earlier error, so the message is searched for rather than compared
  // as a whole.
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

// Passphrase sources in order of strength: a passphrase given directly or a PASSPHRASE entry beats
// the settings file, and the built-in default comes last. A null folder means there are no
// settings to read, which must not keep the PASSPHRASE entry from counting.
TEST(ContentToolPassphrase, OverrideThenSettingsThenDefault) {
  fs::path folder = fs::path(CUTLINE_BINARY_DIR) / "tests" / "content" / "passphrase";
  fs::create_directories(folder);
  WriteText(folder / "settings.json", R"({"passphrase": "fromsettings1"})");
  EXPECT_EQ(ContentTool::Passphrase(&folder, {}, std::string("given")), "given");
  EXPECT_EQ(ContentTool::Passphrase(&folder, {}, std::nullopt), "fromsettings1");
  EXPECT_EQ(ContentTool::Passphrase(&folder, {{"PASSPHRASE", "fromenv"}}, std::nullopt), "fromenv");
  EXPECT_EQ(ContentTool::Passphrase(nullptr, {}, std::nullopt), "pelmarq604718");
  EXPECT_EQ(ContentTool::Passphrase(nullptr, {{"PASSPHRASE", "fromenv"}}, std::nullopt), "fromenv");
}

}  // namespace
}  // namespace cutline
