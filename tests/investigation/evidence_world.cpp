/*
 * Builds the world in which the evidence tests run: an evidence table, a window with its slots and
 * detail page, and the button. The JSON helpers generate the table and the node trees, and the
 * constructor puts the table, sounds and saved record in place before the world starts and the
 * nodes are added. The accessors then find parts by their path below /Canvas/Evidence, so node
 * names here and paths in the tests must change together.
 */
#include "evidence_world.h"

#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/component_registry.h"
#include "engine/text.h"
#include "investigation/evidence_button.h"
#include "investigation/evidence_slot.h"
#include "investigation/evidence_ui.h"
#include "investigation/investigation_components.h"

namespace cutline::testing {

namespace {

// The numbers that have a record. Leaving one out makes a question about it one without a record,
// as the tests do with 12.
constexpr int32_t kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 19, 31, 32, 33, 34, 36, 41, 42, 43, 44};

std::string EvidenceJson() {
  std::string list;
  for (int32_t n : kNumbers) {
    const std::string number = std::to_string(n);
    // Numbers below 8 jump to 10 + n, so 6 gives cut 16; the others get 0.
    const std::string jump = std::to_string(n < 8 ? 10 + n : 0);
    list += (list.empty() ? "" : ",") + std::string("{\"index\":") + number + ",\"name\":\"이름 " +
            number + "\",\"nameus\":\"Name " + number + "\",\"namejp\":\"名前 " + number +
            "\",\"info\":\"설명 " + number + "\",\"infous\":\"Info " + number +
            "\",\"question\":\"질문 " + number + "?\",\"questionus\":\"Question " + number +
            "?\",\"jump\":" + jump + "}";
  }
  return "{\"evidenceList\":[" + list + "]}";
}

// Pictures exist for 0 to 7 only, fewer than the table has numbers. The variants include one in
// another folder, so that lookup by name can be tested.
std::string SlotJson(std::string_view name) {
  return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "Image"},
      {"type": "EvidenceSlot", "contentImage": ".", "transparent": "ev/empty",
       "spriteList": ["ev/e0", "ev/e1", "ev/e2", "ev/e3", "ev/e4", "ev/e5", "ev/e6", "ev/e7"],
       "localizedSpriteList": ["ev/e2_jp", "other/e3_jp", "ev/e3_us"]}]})";
}

std::string WindowJson() {
  std::string slots;
  for (size_t i = 0; i < EvidenceWorld::kSlots; ++i) {
    // The names Slot0, Slot1 and so on are what slot() looks up.
    slots += (i ? "," : "") + SlotJson("Slot" + std::to_string(i));
  }
  return R"({"name": "Evidence", "components": [{"type": "EvidenceUI", "UIHead": "Head",
      "slots": "Slots", "detail": "Detail", "closeButton": "Close", "confirmButton": "Confirm",
      "submitButton": "Submit", "cancelButton": "Cancel"}],
    "children": [
      {"name": "Head", "components": [{"type": "Text"}]},
      {"name": "Slots", "children": [)" +
         slots + R"(]},
      {"name": "Detail", "components": [{"type": "EvidenceDetail", "head": "Name",
          "body": "Info", "slot": "Picture"}],
       "children": [{"name": "Name", "components": [{"type": "Text"}]},
                    {"name": "Info", "components": [{"type": "Text"}]},)" +
         SlotJson("Picture") + R"(]},
      {"name": "Close"}, {"name": "Confirm"}, {"name": "Submit"}, {"name": "Cancel"}]})";
}

constexpr const char* kButton =
    R"({"name": "EvidenceButton", "components": [{"type": "EvidenceButton"}]})";

}  // namespace

// The story is made by a function called on the spot, because the base class needs it before this
// body runs. Chapters 1 and 3 get enough cuts for the jumps to 16 and 111.
EvidenceWorld::EvidenceWorld(int chapterIndex, const std::vector<int32_t>& held)
    : ScreenWorld([] {
        StoryContent story;
        story.Fill(1, 30);
        story.Fill(3, 120);
        return story;
      }()) {
  // The table is stored encrypted with GameManager::pqy, not as plain JSON.
  folder.files["text/evidence"] = Utility::Encrypt(EvidenceJson(), GameManager::pqy);
  folder.AddSounds({"ui_evidence_get3", "common_popup", "common_btn", "common_btn_2"});
  // The held evidence enters through the saved record, so it must be written before Start.
  SaveRecord(UserData(chapterIndex, 0, UserData::kDefaultSuspicionPoint, 0, held));
  RegisterInvestigationComponents(runtime->components());
  Start(false);
  window_ = Add(WindowJson()).GetComponent<EvidenceUI>();
  button_ = Add(kButton).GetComponent<EvidenceButton>();
  Frames(1);
  // Forgets what the start and the first frame left behind, so that tests begin with empty
  // records.
  Clear();
}

Node& EvidenceWorld::part(std::string_view path) const {
  return Find("/Canvas/Evidence/" + std::string(path));
}

// Returns a reference to the label's own string, so a later event can change what it shows.
const std::string& EvidenceWorld::Label(std::string_view path) const {
  return Get<Text>("/Canvas/Evidence/" + std::string(path)).text();
}

EvidenceSlot& EvidenceWorld::slot(size_t i) const {
  return Get<EvidenceSlot>("/Canvas/Evidence/Slots/Slot" + std::to_string(i));
}

// Calls the click handler directly, without any hit test, which lets tests touch slots that are
// not visible.
void EvidenceWorld::Touch(size_t i) {
  slot(i).OnPointerClick({});
}

}  // namespace cutline::testing
