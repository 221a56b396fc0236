#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"

namespace cutline {

// One entry of a phone, tablet or laptop screen: a call, memo, chat bubble,
// album photo, mail ... The screen that shows it decides what `value` means.
class TabletContent : public Object {
 public:
  int32_t index = 0;
  int32_t value = 0;
  std::string head;
  std::string body;
  std::string tag;
  std::string headjp;
  std::string bodyjp;
  std::string tagjp;
  std::string headcn;
  std::string bodycn;
  std::string tagcn;
  std::string headtw;
  std::string bodytw;
  std::string tagtw;
  std::string headus;
  std::string bodyus;
  std::string tagus;

  // In the device language; an empty column stays empty.
  const std::string& Head() const;
  const std::string& Body() const;
  const std::string& Tag() const;
};

// The shape of the "interaction" resource: the ten lists of the screens.
struct TabletContentList {
  std::vector<TabletContent> callLog;
  std::vector<TabletContent> memoList;
  std::vector<TabletContent> todoList;
  std::vector<TabletContent> chatRoomList;
  std::vector<TabletContent> chatLog;
  std::vector<TabletContent> photoList;
  std::vector<TabletContent> talkDialogue;
  std::vector<TabletContent> internetList;
  std::vector<TabletContent> internetTalk;
  std::vector<TabletContent> mailList;
};

// The contents of the phone, tablet and laptop scenes. Each accessor gives
// the entry at a position of its list (the record's place in the file, not
// its `index`), or null outside the list.
class InteractionContentTable {
 public:
  TabletContentList tabletContents;

  void SetTabletContentList(TabletContentList list) { tabletContents = std::move(list); }

  const TabletContent* GetCallLog(int index) const;
  const TabletContent* GetMemoList(int index) const;
  const TabletContent* GetTodoList(int index) const;
  const TabletContent* GetChatRoomList(int index) const;
  const TabletContent* GetChatLog(int index) const;
  const TabletContent* GetPhoto(int index) const;
  const TabletContent* GetTalkDialogue(int index) const;
  const TabletContent* GetInternetList(int index) const;
  const TabletContent* GetInternetTalk(int index) const;
  const TabletContent* GetMail(int index) const;
};

}  // namespace cutline
