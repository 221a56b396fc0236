/*
 * Runs a real Runtime over fixture content, with the preferences, screen, random source and error
 * log supplied by the test world itself. A test loads a JSON layout, which becomes a prefab and
 * then a live node, steps time in fixed frames, and reads back what happened as short event lines.
 * Files and pictures set by a test are layered over the fixture folder. Some state is global, so
 * the world sets it up on construction and puts it back on destruction. The JSON helpers at the
 * end build the layouts that tests load.
 */
#include "stage_world.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "core/utility.h"
#include "engine/layout_library.h"
#include "scenario/cut_builder.h"
#include "scenario/pagination.h"
#include "stage/stage_components.h"

namespace cutline::testing {

namespace {

// Gives the indices 0 to 420, which covers the numbers that the item rule tests look up, the
// highest being 414.
constexpr int kItemCount = 421;

std::string ItemsJson() {
  std::string json = "{\"itemList\":[";
  for (int i = 0; i < kItemCount; ++i) {
    if (i > 0) json += ',';
    std::string text = "\"item " + std::to_string(i) + "\"";
    json += "{\"index\":" + std::to_string(i) + ",\"text\":" + text + ",\"us\":" + text + "}";
  }
  return json + "]}";
}

// The text is appended directly to the event's name, so each form brings its own leading space and
// an event without a parameter adds nothing. A list of 3 and 5 becomes " [3,5]".
std::string Describe(const EventArg& param) {
  switch (param.kind()) {
    case EventArg::Kind::None:
      return "";
    case EventArg::Kind::Int:
      return " " + std::to_string(param.AsInt());
    case EventArg::Kind::Bool:
      return param.AsBool() ? " true" : " false";
    case EventArg::Kind::String:
      return " \"" + param.AsString() + "\"";
    case EventArg::Kind::List: {
      std::string list;
      for (int32_t n : *param.AsList()) list += (list.empty() ? "" : ",") + std::to_string(n);
      return " [" + list + "]";
    }
    case EventArg::Kind::Action:
      return " action";
    case EventArg::Kind::Pointer: {
      const PointerEvent& e = param.AsPointer();
      // The cast cuts off the fraction, so a movement of 5.9 is logged as 5.
      return " (" + std::to_string(static_cast<int>(e.delta.x)) + "," +
             std::to_string(static_cast<int>(e.delta.y)) + ")";
    }
    case EventArg::Kind::Object:
      return " object";
  }
  return "";
}

}  // namespace

// ---- StageFolder ----

StageFolder::StageFolder()
    : base_(CUTLINE_FIXTURE_CONTENT_DIR), items_(Utility::Encrypt(ItemsJson(), GameManager::pqy)) {}

// The generated item table comes first, then files set by the test, then the fixture folder. A
// test can therefore replace a fixture file but not the item table.
std::optional<std::string> StageFolder::Read(std::string_view path) const {
  if (path == "text/item") return items_;
  if (auto found = files.find(path); found != files.end()) return found->second;
  return base_.Read(path);
}

// Has to accept the same three sources as Read.
bool StageFolder::Exists(std::string_view path) const {
  return path == "text/item" || files.contains(path) || base_.Exists(path);
}

std::vector<std::string> StageFolder::List(std::string_view folder) const {
  std::vector<std::string> names = base_.List(folder);
  const std::string prefix = std::string(folder) + "/";
  for (const auto& [path, text] : files) {
    // Keeps direct children only: for the folder "a", "a/b" is listed, but "a/b/c" has another
    // slash after the prefix and is left out.
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
      names.push_back(path);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Only pictures registered by the test exist; the fixture folder is not asked.
std::optional<std::string> StageFolder::ResolvePicture(std::string_view name) const {
  if (!pictures.contains(name)) return std::nullopt;
  return "pictures/" + std::string(name) + ".svg";
}

std::optional<Size> StageFolder::PictureSize(std::string_view name) const {
  auto found = pictures.find(name);
  if (found == pictures.end()) return std::nullopt;
  return found->second;
}

// ---- BusLog ----

void BusLog::Listen(std::initializer_list<EVENT_TYPE> ids) {
  for (EVENT_TYPE id : ids) listeners_.On(id, onEvent::Bind<&BusLog::OnEvent>(this));
}

// Has to run while the event manager still exists, which is why the world's destructor calls it
// first.
void BusLog::Stop() {
  listeners_.OffAll();
}

// The parameter is turned into text at once, so the log does not depend on it staying alive.
void BusLog::OnEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param) {
  entries_.push_back({eventType, std::string(EventTypeName(eventType)) + Describe(param), sender});
}

// Also empties the log, so calling it and ignoring the result is the way to start a fresh count.
std::vector<std::string> BusLog::Take() {
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) lines.push_back(entry.line);
  entries_.clear();
  return lines;
}

int BusLog::Count(EVENT_TYPE id) const {
  return static_cast<int>(
      std::ranges::count_if(entries_, [id](const Entry& entry) { return entry.id == id; }));
}

// ---- StageWorld ----

StageWorld::StageWorld(Size screenSize)
    : screen(screenSize), previousStore_(PlayerPrefs::Bind(&store)) {
  // These two are global and could still hold what an earlier test left.
  Pagination::locked = false;
  CutBuilder::HideCallback = nullptr;
  RuntimeServices services;
  // The runtime receives plain pointers to members of this world, so it has to be destroyed before
  // they are.
  services.resources = &folder;
  services.preferences = &store;
  services.events = &screen;
  services.random = &random;
  services.log = [this](const std::string& line) { errors.push_back(line); };
  runtime = std::make_unique<Runtime>(services);
  // Component types must be known before a layout that names them is instantiated.
  RegisterStageComponents(runtime->components());
  Node& session = runtime->CreateNode("Session");
  session.AddComponent<EventManager>();
  session.AddComponent<GameManager>();
  Frames(1);
}

StageWorld::~StageWorld() {
  log.Stop();
  // The runtime goes before the old preferences are bound again, so anything written during its
  // teardown lands in the test's own store.
  runtime.reset();
  PlayerPrefs::Bind(previousStore_);
  CutBuilder::HideCallback = nullptr;
  Pagination::locked = false;
}

void StageWorld::AddPrefab(std::string name, std::string_view json) {
  runtime->layouts().AddPrefab(std::move(name), json);
}

Node& StageWorld::Load(std::string_view json) {
  // The counter gives each loaded layout its own prefab name, so a test can load several.
  const Prefab& prefab = runtime->layouts().AddPrefab("Loaded" + std::to_string(loaded_++), json);
  Node& root = runtime->Instantiate(prefab);
  Frames(1);
  return root;
}

void StageWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime->Frame(GameTime::kFixedStep);
}

// Returns the live record by reference, so a change made by a test applies to the running game
// directly.
UserData& StageWorld::record() const {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

// Hands over the messages and leaves the list empty, so the next call returns only newer ones.
std::vector<std::string> StageWorld::TakeErrors() {
  return std::exchange(errors, {});
}

}  // namespace cutline::testing

namespace cutline::testing {

namespace {

std::string Number(float value) {
  std::string text = std::to_string(value);
  // The decimal point stops the trimming: 100 goes from "100.000000" to "100." and then to "100",
  // and 12.5 ends as "12.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
  return joined;
}

}  // namespace

// The children are finished JSON objects. The extra text follows the division number directly, so
// it must be empty or start with a comma.
std::string BackgroundJson(const std::string& name, int width, int division,
                           const std::vector<std::string>& children, const std::string& extra) {
  return R"({"name": ")" + name + R"(", "rect": {"size": [)" + std::to_string(width) +
         R"(, 1136]}, "components": [{"type": "Image"}, {"type": "BackgroundAvatar", "division": )" +
         std::to_string(division) + extra + R"(}], "children": [)" + Join(children) + "]}";
}

// Here the comma is already written before the fields, so they must hold at least one member and
// must not start with a comma.
std::string SpotJson(const std::string& name, const std::string& fields, Vec2 position, Vec2 size) {
  return R"({"name": ")" + name + R"(", "rect": {"position": [)" + Number(position.x) + ", " +
         Number(position.y) + R"(], "size": [)" + Number(size.x) + ", " + Number(size.y) +
         R"(]}, "components": [{"type": "Image"}, {"type": "ItemAvatar", )" + fields + "}]}";
}

// Takes bare prefab names and adds the quotes itself.
std::string StageJson(const std::vector<std::string>& templates) {
  std::vector<std::string> quoted;
  for (const std::string& name : templates) quoted.push_back("\"" + name + "\"");
  return R"({"name": "Stage", "rect": {"stretch": true}, "components": [{"type": "BackgroundBuilder", "backgroundTemplateList": [)" +
         Join(quoted) + "]}]}";
}

}  // namespace cutline::testing
