/*
 * Shows a notice on its event, waits, then passes the same question on to the evidence window and
 * hides itself.
 */
#include "hud/notice_slide_ui.h"

#include "hud/ui_sound.h"

namespace cutline {

void NoticeSlideUI::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_NOTICE_SLIDE, onEvent::Bind<&NoticeSlideUI::OnNoticeSlide>(this));
  node().SetActive(false);
}

void NoticeSlideUI::OnDestroy() {
  listeners_.OffAll();
}

void NoticeSlideUI::OnNoticeSlide(EVENT_TYPE, Object*, const EventArg& param) {
  PlayUiSound("ui_show_choice");
  node().SetActive(true);
  StartCoroutine(AskAfterNotice(param));
}

// Takes the question by value: the handler only holds a reference, which may no longer be valid
// after the wait.
Routine NoticeSlideUI::AskAfterNotice(EventArg question) {
  co_await Wait(kNoticeSeconds);
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_EVIDENCE_SELECT, this, question);
  node().SetActive(false);
}

}  // namespace cutline
