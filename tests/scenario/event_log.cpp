/*
 * Turns each dispatched event into one line of text that tests can compare, and plays the part of
 * the next button. The log subscribes to every id and describes the argument by its kind; objects
 * are told apart by their type and actions by comparison with the shared ones. TapActions keeps
 * its own list from the enroll and clear events, and Tap runs a copy of it.
 */
#include "event_log.h"

#include <algorithm>

#include "content/chapter.h"
#include "content/item.h"
#include "hud/text_box_content.h"
#include "scenario/character_model.h"
#include "scenario/cut_builder.h"
#include "scenario/flag.h"
#include "scenario/pagination.h"

namespace cutline::testing {

namespace {

std::string Quote(const std::string& text) {
  return "\"" + text + "\"";
}

// Identifies an action by equality with the shared ones, read at each call, since HideCallback can
// be replaced. An unset shared action is passed over, or a null argument would take its name.
// Actions made for a single command, such as a jump's, come out as plain "action".
std::string ActionName(const Action& action) {
  const std::pair<const Action*, const char*> named[] = {
      {&Pagination::Skip, "Skip"},     {&Pagination::Refresh, "Refresh"},
      {&Pagination::Next, "Next"},     {&Pagination::ItemNext, "ItemNext"},
      {&Pagination::Stop, "Stop"},     {&Pagination::Idle, "Idle"},
      {&Pagination::Jumped, "Jumped"}, {&CutBuilder::HideCallback, "HideCallback"},
  };
  for (const auto& [shared, name] : named) {
    if (*shared && *shared == action) return name;
  }
  return "action";
}

// A name without an entry in the command table comes out as NONE, just as NONE itself does.
std::string CommandName(FlagName name) {
  for (const Command& command : CommandTable::Commands()) {
    if (command.name == name) return std::string(command.text);
  }
  return "NONE";
}

std::string RootName(const ObjectRef& root) {
  if (const auto* cut = dynamic_cast<const Cut*>(root.get())) {
    return "cut " + std::to_string(cut->index);
  }
  if (const auto* item = dynamic_cast<const Item*>(root.get())) {
    return "item " + std::to_string(item->index);
  }
  return "none";
}

std::string DescribeObject(const EventArg& param) {
  if (const auto* flag = param.As<Flag>()) {
    return CommandName(flag->name) + " " + Quote(flag->value) + " " + RootName(flag->root);
  }
  if (const auto* model = param.As<CharacterModel>()) {
    return "model " + std::to_string(model->spriteIndex) + " " +
           std::to_string(model->emotionIndex);
  }
  if (const auto* content = param.As<TextBoxContent>()) {
    return "text " + Quote(content->character) + " " + Quote(content->text);
  }
  if (param.As<Cut>() || param.As<Item>()) return RootName(param.Share<Object>());
  return "object";
}

}  // namespace

EventLog::EventLog() {
  // Covers all ids as long as they run without gaps from 0 to kEventTypeCount - 1.
  for (int32_t id = 0; id < kEventTypeCount; ++id) {
    listeners_.On(static_cast<EVENT_TYPE>(id), onEvent::Bind<&EventLog::OnEvent>(this));
  }
}

std::string EventLog::Describe(const EventArg& param) {
  switch (param.kind()) {
    // No argument gives an empty text, so the line is the bare event name; an empty string
    // argument still shows as a pair of quotes.
    case EventArg::Kind::None:
      return {};
    case EventArg::Kind::Int:
      return std::to_string(param.AsInt());
    case EventArg::Kind::Bool:
      return param.AsBool() ? "true" : "false";
    case EventArg::Kind::String:
      return Quote(param.AsString());
    case EventArg::Kind::List: {
      std::string list;
      for (int32_t value : *param.AsList())
        list += (list.empty() ? "" : ",") + std::to_string(value);
      return "[" + list + "]";
    }
    case EventArg::Kind::Action:
      return ActionName(param.AsAction());
    case EventArg::Kind::Pointer:
      return "pointer";
    case EventArg::Kind::Object:
      return DescribeObject(param);
  }
  return {};
}

// The argument is turned into text at once, so later changes to the object do not alter the line.
void EventLog::OnEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param) {
  std::string line(EventTypeName(eventType));
  std::string argument = Describe(param);
  if (!argument.empty()) line += " " + argument;
  entries_.push_back({eventType, std::move(line), sender});
}

std::vector<std::string> EventLog::Take() {
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) lines.push_back(entry.line);
  entries_.clear();
  return lines;
}

std::vector<std::string> EventLog::Lines(std::initializer_list<EVENT_TYPE> ids) const {
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) {
    if (std::ranges::find(ids, entry.id) != ids.end()) lines.push_back(entry.line);
  }
  return lines;
}

TapActions::TapActions() {
  listeners_.On(EVENT_TYPE::ENROLL_TOUCH_EVENT, onEvent::Bind<&TapActions::OnEnroll>(this));
  listeners_.On(EVENT_TYPE::CLEAR_TOUCH_EVENT, onEvent::Bind<&TapActions::OnClear>(this));
}

void TapActions::OnEnroll(EVENT_TYPE, Object*, const EventArg& param) {
  const Action& action = param.AsAction();
  // The older entry is removed and the new one goes to the end: Next, Idle and then Next leave
  // Idle, Next. Other actions may stand in the list twice.
  if (action == Pagination::Next || action == Pagination::ItemNext) std::erase(enrolled_, action);
  enrolled_.push_back(action);
}

void TapActions::OnClear(EVENT_TYPE, Object*, const EventArg&) {
  enrolled_.clear();
}

bool TapActions::Tap() {
  if (Pagination::locked) return false;  // as the next button, during a passage
  // Running an action may build the next step, which clears the list.
  std::vector<Action> actions = enrolled_;
  for (const Action& action : actions) (*action)();
  // The copy is asked, because the list itself may have been cleared or refilled by the actions.
  return !actions.empty();
}

}  // namespace cutline::testing
