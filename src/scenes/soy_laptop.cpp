/*
 * Runs the laptop as four screens of which SetState shows one, with depth telling OnBack which
 * level to climb out of. Awake subscribes, locks and fills the lists, then Start hides the laptop
 * through the bus, so later openings do no filling. Methods that open something set both the
 * visible nodes and the depth, and the two must change together or back leads to the wrong place.
 * Finds go to the story through HandOverItem, and scrollFlag silences the scroll reports once one
 * is made or when the opened mail has none.
 */
#include "scenes/soy_laptop.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "content/checked_at.h"
#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/input_field.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "hud/ui_sound.h"
#include "scenes/chat_log.h"
#include "scenes/laptop_layer.h"
#include "scenes/laptop_login.h"
#include "scenes/scene_story.h"
#include "scenes/tablet_content_figure.h"

namespace cutline {

namespace {

constexpr const char* kClick = "interaction_laptop_click";
// Must equal the number of STATE values, which double as indices into Screen. SetState indexes
// Screen up to this count without a check of its own, hence the size test in Deserialize.
constexpr int kStateCount = 4;

const InteractionContentTable& Contents() {
  return GameManager::getInstance().GetTableHandler().GetInteractionContentTable();
}

}  // namespace

void SoyLaptop::Deserialize(LayoutReader& reader) {
  reader.Read("passwordInput", passwordInput);
  reader.Read("Screen", Screen);
  if (Screen.size() != static_cast<size_t>(kStateCount)) {
    reader.Fail("Screen", "needs one screen for each of LOCK, MAIN, INTERNET and MAIL");
  }
  reader.Read("internetLists", internetLists);
  reader.Read("internetDetail", internetDetail);
  reader.Read("mailScrollRect", mailScrollRect);
  reader.Read("internetTalkParent", internetTalkParent);
  reader.Read("detailBackground", detailBackground);
  reader.Read("chatLogTemplates", chatLogTemplates);
  reader.Read("mailViewList", mailViewList);
  if (mailViewList.size() != static_cast<size_t>(kMailViewCount)) {
    reader.Fail("mailViewList", "needs the five mail list views");
  }
  reader.Read("mailDetail", mailDetail);
  reader.Read("mailHeadText", mailHeadText);
  reader.Read("lapTopLoginAnimator", lapTopLoginAnimator);
}

void SoyLaptop::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_SOY_LAPTOP, onEvent::Bind<&SoyLaptop::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_SOY_LAPTOP, onEvent::Bind<&SoyLaptop::OnHide>(this));
  BoundPasswordInput(passwordInput.get());
  SetState(STATE::LOCK);
  FillLists();
  SetMailView(0);
}

// Hiding goes out as an event rather than a direct call, so it arrives at OnHide by the listener
// bound in Awake, and anything else listening for the closing hears it too.
void SoyLaptop::Start() {
  ShowMailDetail(-1);
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_SOY_LAPTOP, this);
}

void SoyLaptop::OnDestroy() {
  listeners_.OffAll();
}

// The screen is left as it was at closing; the password field takes the focus only if that screen
// is the lock.
void SoyLaptop::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
  if (currentState == STATE::LOCK && passwordInput) passwordInput->Focus();
}

void SoyLaptop::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void SoyLaptop::FillLists() {
  const InteractionContentTable& contents = Contents();
  // Rows whose records the contents lack stay as the layout drew them; the
  // gaps are told in one line.
  std::vector<std::string> gaps;
  if (internetLists) {
    if (auto missing =
            FillRows(*internetLists, 0, &InteractionContentTable::GetInternetList, false)) {
      gaps.push_back("internet list record " + std::to_string(*missing));
    }
  }
  for (int jsonIndex = 0; jsonIndex < kInternetTalkCount && internetTalkParent; ++jsonIndex) {
    if (contents.GetInternetTalk(jsonIndex) == nullptr) {
      gaps.push_back("internet talk entry " + std::to_string(jsonIndex));
      break;
    }
    // A bubble that cannot be built ends the conversation at that point, but the exception is
    // caught here so that the mail lists and detail pages below are still filled.
    try {
      CreateChatLog(jsonIndex, *internetTalkParent);
    } catch (const std::exception& error) {
      runtime().LogError(node().path() + ": " + error.what());
      break;
    }
  }
  for (int view = 0; view < kMailViewCount; ++view) {
    Node* viewNode = mailViewList[view].get();
    // View 2 has first record -1 and is skipped on purpose, so it adds nothing to the gaps.
    if (viewNode == nullptr || kMailViewFirstRecord[view] < 0) continue;
    if (auto missing = FillRows(*viewNode, kMailViewFirstRecord[view],
                                &InteractionContentTable::GetMail, true)) {
      gaps.push_back("mail record " + std::to_string(*missing) + " (mail view " +
                     std::to_string(view) + ")");
    }
  }
  // Detail pages follow the records from 4 on: page 0 shows record 4 and page 3 record 7. The
  // first missing record ends the loop, since it is reported once and later pages keep their
  // layout content.
  for (size_t page = 0; page < mailDetail.size(); ++page) {
    const int record = kMailDetailFirstRecord + static_cast<int>(page);
    const TabletContent* entry = contents.GetMail(record);
    if (entry == nullptr) {
      gaps.push_back("mail record " + std::to_string(record) + " (detail page " +
                     std::to_string(page) + ")");
      break;
    }
    if (TabletContentFigure* figure = mailDetail[page].get()) figure->Init(*entry, false);
  }
  if (gaps.empty()) return;
  std::string line = node().path() + ": the interaction contents have no ";
  for (size_t i = 0; i < gaps.size(); ++i) line += (i ? ", " : "") + gaps[i];
  runtime().LogError(line);
}

// Rows take consecutive records in the order the search returns them, so the order of rows in the
// layout decides which record each shows. The member pointer lets one loop serve both internet and
// mail records. Rows filled before a gap stay filled.
std::optional<int> SoyLaptop::FillRows(Node& list, int firstRecord, RecordAt recordAt,
                                       bool shorten) {
  int record = firstRecord;
  for (TabletContentFigure* row : list.GetComponentsInChildren<TabletContentFigure>(true)) {
    const TabletContent* entry = (Contents().*recordAt)(record);
    if (entry == nullptr) return record;
    if (shorten) {
      row->Init(*entry, kMailHeadMax);
    } else {
      row->Init(*entry, false);
    }
    ++record;
  }
  return std::nullopt;
}

void SoyLaptop::CreateChatLog(int jsonIndex, Node& parent) {
  const TabletContent* entry = Contents().GetInternetTalk(jsonIndex);
  if (entry == nullptr) {
    throw std::out_of_range("the internet conversation has no entry " + std::to_string(jsonIndex));
  }
  ChatLog::Create(runtime(), chatLogTemplates, *entry, parent, true, 1.0f);
}

// Any screen but the lock starts at depth 1, whatever was open before. The internet app is also
// put back to its list, because its detail page may still be showing and would not match that
// depth.
void SoyLaptop::SetState(STATE state) {
  currentState = state;
  for (int i = 0; i < kStateCount; ++i) SetActive(Screen[i], i == static_cast<int>(state));
  if (state == STATE::LOCK) {
    depth = 0;
    return;
  }
  depth = 1;
  if (state == STATE::INTERNET) ShowInternetList();
}

void SoyLaptop::ShowInternetList() {
  SetActive(internetLists, true);
  SetActive(internetDetail, false);
}

void SoyLaptop::OnEnterPassword() {
  if (CheckPassword(passwordInput.get(), lapTopLoginAnimator.get(), kPassword)) {
    SetState(STATE::MAIN);
  }
}

void SoyLaptop::OnAppTouched(int state) {
  if (state < 0 || state >= kStateCount) {
    runtime().LogError(node().path() + ": no laptop screen " + std::to_string(state));
    return;
  }
  PlayUiSound(kClick);
  SetState(static_cast<STATE>(state));
}

// A closed row hands over its item and leaves list and depth alone. An open one clears scrollFlag,
// so each visit to the page can report its end once.
void SoyLaptop::OnInternetListClicked(bool enterable) {
  PlayUiSound(kClick);
  if (!enterable) {
    HandOverItem(*this, kClosedRowItem);
    return;
  }
  SetActive(internetLists, false);
  SetActive(internetDetail, true);
  depth = 2;
  scrollFlag = false;
}

// View 0 leaves the depth untouched: Awake selects it while the laptop is locked at depth 0, and
// OnBack sets the depth itself afterwards. Any other view counts as one level deeper.
void SoyLaptop::SetMailView(int viewIndex) {
  if (viewIndex < 0 || viewIndex >= kMailViewCount) {
    runtime().LogError(node().path() + ": no mail view " + std::to_string(viewIndex));
    return;
  }
  for (int i = 0; i < kMailViewCount; ++i) SetActive(mailViewList[i], i == viewIndex);
  if (Text* heading = mailHeadText.get()) {
    heading->SetText(GameManager::getInstance().GetTableHandler().GetTextByKey(
        "SOY_MAIL_" + std::to_string(viewIndex)));
  }
  if (viewIndex != 0) depth = 2;
}

// Index -1 closes the pages and returns before the click, scrollFlag and depth, so Start can use
// it silently and OnBack has to lower the depth itself. For a real page scrollFlag is worked out
// anew: page 1 gives true and stays silent, page 3 gives false and may report.
void SoyLaptop::ShowMailDetail(int index) {
  if (index < -1 || index >= static_cast<int>(mailDetail.size())) {
    runtime().LogError(node().path() + ": no mail page " + std::to_string(index));
    return;
  }
  SetActive(detailBackground, index != -1);
  for (size_t page = 0; page < mailDetail.size(); ++page) {
    if (TabletContentFigure* figure = mailDetail[page].get()) {
      figure->node().SetActive(static_cast<int>(page) == index);
    }
  }
  if (index < 0) return;
  PlayUiSound(kClick);
  // Only these two pages have something to find at their end.
  scrollFlag = index != kFirstScrollPage && index != kSecondScrollPage;
  // The pages share one scroll view, so it must be pointed at the first child of the page just
  // opened; a page without children leaves the previous content in place.
  TabletContentFigure* page = mailDetail[index].get();
  if (mailScrollRect && page != nullptr && !page->node().children().empty()) {
    mailScrollRect->SetContent(page->node().children().front().get());
  }
  depth = 3;
  if (index == kOpenedMailPage) HandOverItem(*this, kOpenedMailItem);
}

// Both bounds are exclusive: a height of 0.1 reports, while 0.05 and 0.2 do not.
void SoyLaptop::OnScroll(Vec2 position) {
  if (scrollFlag || position.y <= kNearBottomLow || position.y >= kNearBottomHigh) return;
  int item = 0;
  if (currentState == STATE::MAIL) {
    if (MailPageShown(kFirstScrollPage)) {
      item = kFirstScrollPageItem;
    } else if (MailPageShown(kSecondScrollPage)) {
      item = kSecondScrollPageItem;
    }
  } else if (currentState == STATE::INTERNET) {
    item = kInternetPageItem;
  }
  // Returning before the flag is set keeps the report available for a page that does have an item.
  if (item == 0) return;
  HandOverItem(*this, item);
  scrollFlag = true;
}

bool SoyLaptop::MailPageShown(int page) const {
  const WeakRef<TabletContentFigure>* figure = CheckedAt(mailDetail, page);
  return figure != nullptr && *figure && (*figure)->node().activeSelf();
}

void SoyLaptop::OnBack() {
  PlayUiSound(kClick);
  switch (depth) {
    case 1:
      // SetState puts MAIN at depth 1, so the zero must be written after it. Leaving the mail app
      // thus ends at MAIN with depth 0, and the next back falls to the default case and closes the
      // laptop.
      SetState(currentState == STATE::MAIN ? STATE::LOCK : STATE::MAIN);
      depth = 0;
      break;
    case 2:
      if (currentState == STATE::MAIL) {
        SetMailView(0);
      } else if (currentState == STATE::INTERNET) {
        ShowInternetList();
      }
      depth = 1;
      break;
    case 3:
      ShowMailDetail(-1);
      depth = 2;
      break;
    default:
      node().SetActive(false);
      break;
  }
}

}  // namespace cutline
