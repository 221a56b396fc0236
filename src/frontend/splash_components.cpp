/*
 * Fills the registry that turns a class name in a layout into a component, and a method name in a
 * layout binding into a call. Each Register call ties a name to a type, and the chained Method
 * calls add the handlers that bindings may name on it. The compiler checks the member pointers but
 * not the strings, so a renamed class or method must keep its old string here or be renamed in the
 * layouts too.
 */
#include "frontend/splash_components.h"

#include "core/event_manager.h"
#include "core/game_manager.h"
#include "engine/component_registry.h"
#include "frontend/first_load.h"
#include "frontend/load_game_button.h"
#include "frontend/new_game_button.h"
#include "frontend/popup_button.h"
#include "frontend/popup_continue.h"
#include "frontend/popup_notice.h"
#include "frontend/popup_rating.h"
#include "frontend/popup_ui.h"
#include "frontend/select_chapter_button.h"
#include "frontend/select_chapter_popup.h"
#include "frontend/side_chapter_plane_ui.h"
#include "frontend/splash_scene.h"
#include "frontend/title_text_box.h"

namespace cutline {

void RegisterSplashComponents(ComponentRegistry& registry) {
  // The persistent session objects the first scene's layout holds, unless
  // their own library names them already.
  if (!registry.Find("EventManager")) registry.Register<EventManager>("EventManager");
  // Looked up separately from EventManager, so a registry that already holds only one of the two
  // still gets the other.
  if (!registry.Find("GameManager")) registry.Register<GameManager>("GameManager");
  // From here on nothing is looked up first: a second call with the same registry would register
  // these names again.
  registry.Register<FirstLoad>("FirstLoad");
  registry.Register<SplashScene>("SplashScene")
      .Method("OnMenuButtonEvent", &SplashScene::OnMenuButtonEvent)
      .Method("OnSideStoryButtonEvent", &SplashScene::OnSideStoryButtonEvent)
      .Method("StartSideChapterFromFirst", &SplashScene::StartSideChapterFromFirst)
      .Method("StartSideChapterFromSaved", &SplashScene::StartSideChapterFromSaved);
  registry.Register<NewGameButton>("NewGameButton")
      .Method("OnTouched", &NewGameButton::OnTouched)
      .Method("EraseAndStart", &NewGameButton::EraseAndStart)
      .Method("ClosePopup", &NewGameButton::ClosePopup);
  registry.Register<LoadGameButton>("LoadGameButton")
      .Method("OnTouched", &LoadGameButton::OnTouched);
  registry.Register<SelectChapterButton>("SelectChapterButton")
      .Method("OnSelectChapter", &SelectChapterButton::OnSelectChapter);
  registry.Register<SelectChapterPopup>("SelectChapterPopup")
      .Method("OnStartChapter", &SelectChapterPopup::OnStartChapter)
      .Method("OnClose", &SelectChapterPopup::OnClose);
  // These three get no Method entries, so layouts can place them and fill their fields, but a
  // binding finds no method name on them.
  registry.Register<TitleTextBox>("TitleTextBox");
  registry.Register<SideChapterPlaneUI>("SideChapterPlaneUI");
  registry.Register<PopupUI>("PopupUI");
  registry.Register<PopupButton>("PopupButton").Method("OnClick", &PopupButton::OnClick);
  registry.Register<PopupNotice>("PopupNotice").Method("OnClose", &PopupNotice::OnClose);
  registry.Register<PopupRating>("PopupRating")
      .Method("OnEventOk", &PopupRating::OnEventOk)
      .Method("OnEventNo", &PopupRating::OnEventNo)
      .Method("OnPopupClose", &PopupRating::OnPopupClose);
  registry.Register<PopupContinue>("PopupContinue")
      .Method("OnYes", &PopupContinue::OnYes)
      .Method("OnNo", &PopupContinue::OnNo);
}

}  // namespace cutline
