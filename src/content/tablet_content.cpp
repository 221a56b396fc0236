/*
 * Picks the text of a screen entry for the device language and looks up entries by position. The
 * accessors for the ten lists all go through CheckedAt, so a position outside the list gives null
 * and callers must test for it.
 */
#include "content/tablet_content.h"

#include "content/checked_at.h"
#include "content/language.h"

namespace cutline {

// The columns go in as default, jp, cn, tw, us. All are strings, so a swapped pair would still
// compile and show the wrong language.
const std::string& TabletContent::Head() const {
  return Language::Pick(head, headjp, headcn, headtw, headus);
}

const std::string& TabletContent::Body() const {
  return Language::Pick(body, bodyjp, bodycn, bodytw, bodyus);
}

const std::string& TabletContent::Tag() const {
  return Language::Pick(tag, tagjp, tagcn, tagtw, tagus);
}

// The pointer refers to an element of the stored list; don't keep it across SetTabletContentList,
// which replaces the lists.
const TabletContent* InteractionContentTable::GetCallLog(int index) const {
  return CheckedAt(tabletContents.callLog, index);
}
const TabletContent* InteractionContentTable::GetMemoList(int index) const {
  return CheckedAt(tabletContents.memoList, index);
}
const TabletContent* InteractionContentTable::GetTodoList(int index) const {
  return CheckedAt(tabletContents.todoList, index);
}
const TabletContent* InteractionContentTable::GetChatRoomList(int index) const {
  return CheckedAt(tabletContents.chatRoomList, index);
}
const TabletContent* InteractionContentTable::GetChatLog(int index) const {
  return CheckedAt(tabletContents.chatLog, index);
}
const TabletContent* InteractionContentTable::GetPhoto(int index) const {
  return CheckedAt(tabletContents.photoList, index);
}
const TabletContent* InteractionContentTable::GetTalkDialogue(int index) const {
  return CheckedAt(tabletContents.talkDialogue, index);
}
const TabletContent* InteractionContentTable::GetInternetList(int index) const {
  return CheckedAt(tabletContents.internetList, index);
}
const TabletContent* InteractionContentTable::GetInternetTalk(int index) const {
  return CheckedAt(tabletContents.internetTalk, index);
}
const TabletContent* InteractionContentTable::GetMail(int index) const {
  return CheckedAt(tabletContents.mailList, index);
}

}  // namespace cutline
