/*
 * Warns about item numbers that a spot could take on but that have no item record. Run gathers the
 * numbers of the spots in the layouts, follows the hand-overs of the item tables from there until
 * no new number turns up, and looks each number up in the items. Register has to be called for the
 * content checks to include it.
 */
#include "stage/rules/item_rule_check.h"

#include <simdjson.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/code_references.h"
#include "content/find_by_index.h"
#include "content/item.h"
#include "content/validation_report.h"
#include "platform/resource_folder.h"
#include "stage/rules/item_avatar_rules.h"

namespace cutline {

namespace {

constexpr std::string_view kLayoutFolders[] = {"scenes", "prefabs"};
constexpr std::string_view kItems = "text/item";

// Where a spot's item number first came from, for the message.
struct Reach {
  // Layout and start number are copied along each hand-over while `last` is replaced, so a message
  // names the origin and the final step, not the steps between.
  std::string layout;
  int32_t start = 0;
  std::optional<ItemHandover> last;  // none for the spot's own number
};

// Every ItemAvatar component of a layout tree, wherever it is nested.
void CollectSpots(simdjson::dom::element element, std::vector<int32_t>& numbers) {
  if (simdjson::dom::object object; element.get_object().get(object) == simdjson::SUCCESS) {
    std::string_view type;
    if (object["type"].get_string().get(type) == simdjson::SUCCESS && type == "ItemAvatar") {
      int64_t number = 0;  // the component's own default
      // A missing or non-integer number counts as 0, and item 0 is then checked like the others.
      if (object["spriteIndex"].get_int64().get(number) != simdjson::SUCCESS) number = 0;
      numbers.push_back(static_cast<int32_t>(number));
    }
    for (auto field : object) CollectSpots(field.value, numbers);
  } else if (simdjson::dom::array array; element.get_array().get(array) == simdjson::SUCCESS) {
    for (simdjson::dom::element entry : array) CollectSpots(entry, numbers);
  }
}

std::string Describe(const Reach& reach, int32_t number) {
  std::string where = "a spot of " + reach.layout + " (item " + std::to_string(reach.start) + ")";
  if (!reach.last) return "no item " + std::to_string(number) + " for " + where;
  return "no item " + std::to_string(number) + ": " + reach.last->Describe() + ", which " + where +
         " can reach";
}

}  // namespace

void ItemRuleCheck::Register() {
  CodeReferences::AddContentCheck(&ItemRuleCheck::Run);
}

void ItemRuleCheck::Run(const ResourceFolder& folder, const std::vector<Item>& items,
                        ValidationReport& report) {
  // A multimap, because one number can lead to several: 230 can become 281 or 231.
  std::multimap<int32_t, ItemHandover> handovers;
  for (const ItemHandover& handover : ItemAvatarRules::Handovers()) {
    handovers.emplace(handover.from, handover);
  }
  // Also serves as the record of visited numbers.
  std::map<int32_t, Reach> reached;
  std::deque<int32_t> open;
  // One parser is enough here: the spots are copied out as plain numbers before the next parse
  // invalidates the elements.
  simdjson::dom::parser parser;
  for (std::string_view layouts : kLayoutFolders) {
    for (const std::string& path : folder.List(layouts)) {
      std::optional<std::string> text = folder.Read(path);
      if (!path.ends_with(".json") || !text) continue;
      simdjson::dom::element root;
      // A layout that does not parse is the layout loader's to report.
      if (parser.parse(simdjson::padded_string(*text)).get(root) != simdjson::SUCCESS) continue;
      std::vector<int32_t> spots;
      CollectSpots(root, spots);
      for (int32_t number : spots) {
        // Only the first spot with a number is kept, so later layouts with the same number add
        // neither a message nor work.
        if (reached.emplace(number, Reach{path, number, std::nullopt}).second) {
          open.push_back(number);
        }
      }
    }
  }
  // Ends even if hand-overs form a circle, since a number is queued only when it is first reached.
  while (!open.empty()) {
    const int32_t from = open.front();
    open.pop_front();
    auto [first, last] = handovers.equal_range(from);
    for (auto entry = first; entry != last; ++entry) {
      const ItemHandover& handover = entry->second;
      Reach reach = reached.at(from);
      reach.last = handover;
      if (reached.emplace(handover.to, std::move(reach)).second) open.push_back(handover.to);
    }
  }
  // Each missing number is reported once, in ascending order.
  for (const auto& [number, reach] : reached) {
    if (FindByIndex(items, number) == nullptr) {
      report.Add(Severity::Warning, std::string(kItems), "", "itemList", Describe(reach, number));
    }
  }
}

}  // namespace cutline
