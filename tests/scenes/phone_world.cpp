/*
 * Sets up a phone test session from plain C++ values. The constructor turns the test's interaction
 * spec into JSON, encrypts it and stores it in the world's folder under text/interaction, then
 * registers the content, frontend, HUD and scene components with the runtime. InteractionJson
 * walks the fixed table of list names and hands the records of each list to RecordJson; Numbered
 * makes simple records to fill such lists.
 */
#include "phone_world.h"

#include "content/content_components.h"
#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/component_registry.h"
#include "frontend/frontend_components.h"
#include "hud/hud_components.h"
#include "scenes/scenes_components.h"

namespace cutline::testing {

namespace {

// Only names in this table reach the JSON: a spec entry under another name, such as a misspelt
// list, is dropped without an error.
constexpr const char* kLists[] = {"callLog",      "memoList",  "todoList",     "chatRoomList",
                                  "chatLog",      "photoList", "talkDialogue", "internetList",
                                  "internetTalk", "mailList"};

std::string RecordJson(const ContentSpec& record) {
  std::string json =
      "{\"index\":" + std::to_string(record.index) + ",\"value\":" + std::to_string(record.value);
  // A head of "A" gives "head":"A","headus":"A"; JsonString supplies the quotes around the text.
  for (const auto& [member, text] :
       {std::pair{"head", &record.head}, std::pair{"body", &record.body},
        std::pair{"tag", &record.tag}}) {
    json += ",\"" + std::string(member) + "\":" + JsonString(*text);
    json += ",\"" + std::string(member) + "us\":" + JsonString(*text);
  }
  return json + "}";
}

std::string InteractionJson(const InteractionSpec& contents) {
  std::string json = "{";
  for (const char* list : kLists) {
    // A size of 1 means only the brace is there, so the first list gets no comma.
    json += (json.size() > 1 ? ",\"" : "\"") + std::string(list) + "\":[";
    if (auto found = contents.find(list); found != contents.end()) {
      for (size_t i = 0; i < found->second.size(); ++i) {
        json += (i ? "," : "") + RecordJson(found->second[i]);
      }
    }
    json += "]";
  }
  return json + "}";
}

}  // namespace

std::vector<ContentSpec> Numbered(int count, std::string_view prefix, int32_t value) {
  std::vector<ContentSpec> records;
  for (int i = 0; i < count; ++i) {
    records.push_back(
        {.index = i, .value = value, .head = std::string(prefix) + " " + std::to_string(i)});
  }
  return records;
}

PhoneWorld::PhoneWorld(const StoryContent& story, const InteractionSpec& contents)
    : ScreenWorld(story, Pictures::Any) {
  folder.AddSounds({"sfx_msg", "interaction_phone_vib", "interaction_phone_lock", "ipad_click"});
  folder.files["text/interaction"] = Utility::Encrypt(InteractionJson(contents), GameManager::pqy);
  RegisterContentComponents(runtime->components());
  RegisterFrontendComponents(runtime->components());
  RegisterHudComponents(runtime->components());
  RegisterScenesComponents(runtime->components());
}

}  // namespace cutline::testing
