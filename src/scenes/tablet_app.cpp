/*
 * Places one home-screen app icon in a three-column grid, picks its picture and announces touches.
 * Init must run first, because OnTouched sends the index it stores. A picture number outside the
 * icon list is logged and the old picture stays.
 */
#include "scenes/tablet_app.h"

#include "content/checked_at.h"
#include "content/language.h"
#include "core/event_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace cutline {

void TabletApp::Deserialize(LayoutReader& reader) {
  reader.Pictures("iconSpriteList", iconSpriteList);
  reader.Read("icon", icon);
  reader.Read("appName", appName);
}

int TabletApp::MessengerIcon(std::string_view languageCode) {
  if (languageCode == "kr") return 5;
  if (languageCode == "jp" || languageCode == "tw") return 7;
  if (languageCode == "cn") return 8;
  return 9;
}

void TabletApp::Init(int appIndex) {
  index = appIndex;
  if (!icon) return;
  const int column = index % 3;
  const int row = index / 3;
  RectTransform& rect = icon->node().rectTransform();
  // The pivot runs opposite to the column: app 5 is column 2, row 1, so its pivot is (0, 0.5) and
  // its position (-71, 0).
  rect.pivot = {1.0f - 0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
  rect.anchoredPosition = {-kGridStep * static_cast<float>(column - 1),
                           kGridStep * static_cast<float>(row - 1)};
  // Only the messenger's picture depends on the language; other apps use their own number.
  const int picture = index == kMessengerApp ? MessengerIcon(Language::GetLanguageCode()) : index;
  if (const std::string* name = CheckedAt(iconSpriteList, picture)) {
    icon->SetPicture(*name);
  } else {
    runtime().LogError(node().path() + ": app " + std::to_string(index) + " has no icon " +
                       std::to_string(picture));
  }
}

void TabletApp::OnTouched() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::ON_APP_LAUNCHED, this, index);
}

}  // namespace cutline
