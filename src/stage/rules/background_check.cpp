#include "stage/rules/background_check.h"

#include <simdjson.h>

#include <algorithm>
#include <string>

#include "content/code_references.h"
#include "content/content_loader.h"
#include "content/validation_report.h"
#include "core/number_text.h"
#include "platform/resource_folder.h"

namespace cutline {

namespace {

constexpr std::string_view kGameScene = "scenes/Game.json";

// Looks for the BackgroundBuilder through a layout and the prefabs it
// places, as the layout loader builds them.
class BuilderSearch {
 public:
  explicit BuilderSearch(const ResourceFolder& folder) : folder_(folder) {}

  // The length of the builder's background list in the layout at `path`.
  std::optional<size_t> InLayout(const std::string& path) {
    std::optional<std::string> text = folder_.Read(path);
    if (!text) return std::nullopt;
    // Each layout needs its own parser: the elements of the one being
    // searched must outlive the parse of the prefabs it places.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // A layout that does not parse is the layout loader's to report.
    if (parser.parse(simdjson::padded_string(*text)).get(root) != simdjson::SUCCESS) {
      return std::nullopt;
    }
    return InElement(root);
  }

 private:
  std::optional<size_t> InElement(simdjson::dom::element element) {
    if (simdjson::dom::array array; element.get_array().get(array) == simdjson::SUCCESS) {
      for (simdjson::dom::element entry : array) {
        if (auto found = InElement(entry)) return found;
      }
      return std::nullopt;
    }
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    std::string_view text;
    if (object["type"].get_string().get(text) == simdjson::SUCCESS && text == "BackgroundBuilder") {
      simdjson::dom::array list;
      // No list, or one the loader refuses: the scene has no backgrounds.
      if (object["backgroundTemplateList"].get_array().get(list) != simdjson::SUCCESS) return 0;
      return list.size();
    }
    if (object["prefab"].get_string().get(text) == simdjson::SUCCESS) {
      std::string name(text);
      // A prefab that contains itself is the layout loader's to report.
      if (std::ranges::find(open_, name) != open_.end()) return std::nullopt;
      open_.push_back(name);
      auto found = InLayout("prefabs/" + name + ".json");
      open_.pop_back();
      return found;
    }
    for (auto field : object) {
      if (auto found = InElement(field.value)) return found;
    }
    return std::nullopt;
  }

  const ResourceFolder& folder_;
  std::vector<std::string> open_;  // the prefabs being searched, outermost first
};

}  // namespace

void BackgroundCheck::Register() {
  CodeReferences::AddChapterCheck(&BackgroundCheck::Run);
}

void BackgroundCheck::Run(const ResourceFolder& folder,
                          const std::vector<std::optional<Chapter>>& chapters,
                          ValidationReport& report) {
  std::optional<size_t> count = BuilderSearch(folder).InLayout(std::string(kGameScene));
  if (!count) return;
  for (size_t c = 0; c < chapters.size(); ++c) {
    if (!chapters[c]) continue;
    std::string resource = ContentLoader::TextPath("chapter" + std::to_string(c + 1));
    const std::vector<Cut>& cuts = chapters[c]->cutList;
    for (size_t i = 0; i < cuts.size(); ++i) {
      // A background that is no number is the validator's to report.
      std::optional<int32_t> number = ParseInt32(cuts[i].background);
      if (!number || (*number >= 0 && static_cast<size_t>(*number) < *count)) continue;
      report.Add(Severity::Error, resource, "cutList[" + std::to_string(i) + "]", "background",
                 "no background " + std::to_string(*number) + ": the game scene lists " +
                     std::to_string(*count));
    }
  }
}

}  // namespace cutline
