/*
 * Turns a test's story into the JSON texts the game loads and serves them from a map in memory.
 * The constructor enciphers the fixture texts, the chapters and the item list with one passphrase,
 * and leaves the sheets, the scene and the sound stubs plain. Lookups go to the map on each call,
 * so files added after construction are found too.
 */
#include "story_content.h"

#include <stdexcept>

#include "core/utility.h"
#include "platform/directory_resource_folder.h"

namespace cutline::testing {

namespace {

constexpr std::string_view kPassphrase = "pelmarq604718";

// Builds a JSON object by appending. An empty text_ means no member has been written, which
// decides between an opening brace and a comma: Raw("index", "0") then Add("text", "Hi") and Close
// give {"index":0,"text":"Hi"}.
class Members {
 public:
  // An empty text leaves the member out altogether; use Raw where an empty column must appear.
  Members& Add(std::string_view name, std::string_view text) {
    if (text.empty()) return *this;
    return Raw(name, JsonString(text));
  }
  // The value goes in as it stands, so it must already be valid JSON.
  Members& Raw(std::string_view name, const std::string& json) {
    text_ += (text_.empty() ? "{" : ",") + JsonString(name) + ":" + json;
    return *this;
  }
  std::string Close() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

// The index is the cut's place in its chapter, so a test cannot set it and reordering cuts
// renumbers them.
std::string CutJson(const CutSpec& cut, size_t position) {
  return Members()
      .Raw("index", std::to_string(position))
      .Add("background", cut.background)
      .Add("character", cut.character)
      .Add("emotion", cut.emotion)
      .Add("focus", cut.focus)
      .Add("photo", cut.photo)
      .Add("text", cut.text)
      .Add("hint", cut.hint)
      .Add("flag", cut.flag)
      .Add("value", cut.value)
      .Add("select", cut.select)
      .Add("track", cut.track)
      .Add("us", cut.text)
      .Close();
}

std::string ItemJson(const ItemSpec& item) {
  return Members()
      .Raw("index", std::to_string(item.index))
      .Add("text", item.text)
      .Add("photo", item.photo)
      .Add("flag", item.flag)
      .Add("value", item.value)
      .Add("sfx", item.sfx)
      .Add("us", item.text)
      .Close();
}

// The callback gets the entry and its position. No entries give an empty array, such as
// {"itemList":[]}.
template <class T, class F>
std::string JsonList(std::string_view member, const std::vector<T>& entries, F&& json) {
  std::string list;
  for (size_t i = 0; i < entries.size(); ++i) list += (i ? "," : "") + json(entries[i], i);
  return "{" + JsonString(member) + ":[" + list + "]}";
}

// The fixture's file at `path`, which must be there.
std::string FixtureFile(const std::string& path) {
  const DirectoryResourceFolder shared(CUTLINE_SOURCE_DIR "/tests/fixtures/content");
  std::optional<std::string> bytes = shared.Read(path);
  if (!bytes) throw std::runtime_error("fixture content lacks " + path);
  return *bytes;
}

}  // namespace

// Escapes quotes, backslashes and newlines; other bytes pass unchanged, which keeps UTF-8 text
// whole.
std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return quoted + "\"";
}

// Appends after the cuts already there; chapterIndex counts from 0 to 5, and a count of zero adds
// nothing.
void StoryContent::Fill(int chapterIndex, int count, const std::string& background) {
  for (int i = 0; i < count; ++i) {
    chapters[chapterIndex].push_back({.background = background, .text = "..."});
  }
}

StoryFolder::StoryFolder(const StoryContent& story, const std::vector<std::string>& sounds) {
  for (std::string name : {"localized", "evidence", "interaction"}) {
    // The enciphered texts are keyed without an extension, while the sheets below keep theirs.
    files["text/" + name] = Utility::Encrypt(FixtureFile("text/" + name + ".json"), kPassphrase);
  }
  for (std::string name : {"CharacterDB", "LocalizedImageDataDB"}) {
    files["sheets/" + name + ".json"] = FixtureFile("sheets/" + name + ".json");
  }
  for (int chapter = 0; chapter < 6; ++chapter) {
    std::vector<CutSpec> cuts = story.chapters[chapter];
    if (cuts.empty()) cuts.push_back({.background = "5", .text = "..."});
    // File names count from 1, so chapters[0] becomes text/chapter1.
    files["text/chapter" + std::to_string(chapter + 1)] = Utility::Encrypt(
        JsonList("cutList", cuts, [](const CutSpec& cut, size_t i) { return CutJson(cut, i); }),
        kPassphrase);
  }
  files["text/item"] =
      Utility::Encrypt(JsonList("itemList", story.items,
                                [](const ItemSpec& item, size_t) { return ItemJson(item); }),
                       kPassphrase);
  AddSounds(sounds);
  files["scenes/Game.json"] =
      R"({"nodes": [{"name": "Game", "components": [{"type": "CutBuilder"}]}]})";
}

void StoryFolder::AddSounds(const std::vector<std::string>& names) {
  // The contents are a stub; ResolveSound checks that the path exists and does not look at the
  // bytes.
  for (const std::string& name : names) files["sounds/" + name + ".wav"] = "RIFF";
}

void StoryFolder::AddTexts(const std::vector<LocalizedText>& texts) {
  // Starts from the fixture again and not from the current file, so a second call replaces the
  // texts of the first.
  std::string json = FixtureFile("text/localized.json");
  // The first bracket in the fixture must be the one that opens its list of texts. Each added row
  // ends in a comma, so the fixture's own rows have to follow.
  const size_t list = json.find('[');
  if (list == std::string::npos) throw std::runtime_error("fixture texts without a list");
  std::string added;
  for (const LocalizedText& text : texts) {
    // Every column is written, an empty one too.
    added += Members()
                 .Raw("KEY", JsonString(text.key))
                 .Raw("US", JsonString(text.us))
                 .Raw("KR", JsonString(text.kr))
                 .Raw("JP", JsonString(text.us))
                 .Raw("CN", JsonString(text.cn.empty() ? text.us : text.cn))
                 .Raw("TW", JsonString(text.tw.empty() ? text.us : text.tw))
                 .Close() +
             ",";
  }
  json.insert(list + 1, added);
  files["text/localized"] = Utility::Encrypt(json, kPassphrase);
}

std::optional<std::string> StoryFolder::Read(std::string_view path) const {
  auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> StoryFolder::List(std::string_view folder) const {
  std::vector<std::string> inside;
  const std::string prefix = std::string(folder) + "/";
  for (const auto& [path, bytes] : files) {
    // Takes direct children and skips deeper paths: "sounds" lists sounds/exit_door.wav but not
    // sounds/music/6.wav.
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
      inside.push_back(path);
    }
  }
  return inside;
}

// The name may hold a folder: "music/6" resolves to sounds/music/6.wav.
std::optional<std::string> StoryFolder::ResolveSound(std::string_view name) const {
  std::string path = "sounds/" + std::string(name) + ".wav";
  if (files.contains(path)) return path;
  return std::nullopt;
}

}  // namespace cutline::testing
