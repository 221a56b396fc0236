/*
 * Exercises the event bus: handlers registered under an event id, called in registration order,
 * and changed by a handler while a dispatch is still running. The bus tests mostly use listeners
 * that append their name to a shared log, so the order and number of calls are compared as one
 * list of strings. The remaining tests pin the numbers and names of event ids and the rules of the
 * argument that carries a value to the handlers.
 */
#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cutline {
namespace {

constexpr EVENT_TYPE kId = EVENT_TYPE::SHOW_TEXT_BOX;
constexpr EVENT_TYPE kOther = EVENT_TYPE::HIDE_TEXT_BOX;

// A component with two handlers that log their name and may run a hook.
class Listener : public Object {
 public:
  Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void OnFirst(EVENT_TYPE, Object*, const EventArg&) {
    log_.push_back(name_);
    if (hook) hook();
  }
  // The apostrophe tells this handler's entries from those of OnFirst in the same log.
  void OnSecond(EVENT_TYPE, Object*, const EventArg&) { log_.push_back(name_ + "'"); }

  onEvent First() { return onEvent::Bind<&Listener::OnFirst>(this); }
  onEvent Second() { return onEvent::Bind<&Listener::OnSecond>(this); }

  // Runs after the name is logged, so anything the hook triggers appears behind this listener's
  // own entry.
  std::function<void()> hook;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class EventManagerTest : public ::testing::Test {
 protected:
  std::vector<std::string> Dispatch(EVENT_TYPE id = kId) {
    // Cleared first, so the result holds the calls of this one dispatch only.
    log.clear();
    bus.dispatchEvent(id);
    return log;
  }

  EventManager bus;
  // Declared before the listeners, which keep a reference to it.
  std::vector<std::string> log;
  Listener a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};
};

using Log = std::vector<std::string>;

TEST_F(EventManagerTest, FirstBusIsTheInstanceAndALaterCopyIsNot) {
  // The fixture has already built its bus, which holds the instance; a second one does not take
  // over.
  EventManager later;
  EXPECT_EQ(&EventManager::getInstance(), &bus);
  EXPECT_TRUE(bus.IsInstance());
  EXPECT_FALSE(later.IsInstance());
}

TEST_F(EventManagerTest, ListenersCompareByOwnerAndHandler) {
  struct Derived : Listener {
    using Listener::Listener;
  } derived{"x", log};
  EXPECT_EQ(a.First(), a.First());
  EXPECT_NE(a.First(), a.Second());
  EXPECT_NE(a.First(), b.First());
  // Binding through a pointer to the derived type must equal binding through the base, or off()
  // could not find an entry that was registered the other way.
  EXPECT_EQ(onEvent::Bind<&Listener::OnFirst>(&derived), derived.First());
}

TEST_F(EventManagerTest, RegistrationAndRemoval) {
  // Nobody registered: nothing happens, off changes nothing.
  EXPECT_EQ(Dispatch(), Log{});
  bus.off(kId, a.First());
  EXPECT_FALSE(bus.HasList(kId));

  bus.on(kId, a.First());
  bus.on(kId, b.First());
  bus.on(kId, a.First());  // no duplicate check
  // Registered under another id, so c must stay out of the results for kId.
  bus.on(kOther, c.First());
  EXPECT_EQ(Dispatch(), (Log{"a", "b", "a"}));

  bus.off(kId, a.First());  // the first equal entry only
  EXPECT_EQ(Dispatch(), (Log{"b", "a"}));
  bus.off(kId, a.Second());  // not in the list
  EXPECT_EQ(Dispatch(), (Log{"b", "a"}));

  bus.off(kId, a.First());
  bus.off(kId, b.First());
  EXPECT_TRUE(bus.HasList(kId));  // the emptied list stays
  EXPECT_EQ(Dispatch(), Log{});

  // Drops the list that the two removals left empty; the one for kOther still has an entry and
  // goes on working.
  bus.removeRedundancies();
  EXPECT_FALSE(bus.HasList(kId));
  EXPECT_EQ(Dispatch(kOther), Log{"c"});

  bus.on(kId, d.First());
  // Without a listener, off() removes the whole list at once, so HasList turns false with no call
  // to removeRedundancies.
  bus.off(kId);
  EXPECT_FALSE(bus.HasList(kId));
  EXPECT_EQ(Dispatch(), Log{});
}

TEST_F(EventManagerTest, HandlerSeesIdSenderAndArgument) {
  struct Probe : Object {
    void On(EVENT_TYPE id, Object* from, const EventArg& param) {
      seen = id;
      sender = from;
      value = param.AsInt();
    }
    EVENT_TYPE seen{};
    Object* sender = nullptr;
    int value = 0;
  } probe;
  bus.on(EVENT_TYPE::JUMP_CUT, onEvent::Bind<&Probe::On>(&probe));
  bus.dispatchEvent(EVENT_TYPE::JUMP_CUT, &a, 42);
  EXPECT_EQ(probe.seen, EVENT_TYPE::JUMP_CUT);
  EXPECT_EQ(probe.sender, &a);
  EXPECT_EQ(probe.value, 42);
}

// Changes made by a's handler while the id [a, b, c, d] is being dispatched.
struct ReentrantCase {
  const char* name;
  std::function<void(EventManager&, Listener&, Listener&, Listener&, Listener&)> change;
  Log expected;
  Log next;  // the dispatch after it (the change is made only once)
};

TEST_F(EventManagerTest, ChangesDuringDispatch) {
  // The expected logs follow from a dispatch that walks the list by position and checks its
  // current length. In the second case a sits at 0 and removes itself, b slides from 1 to 0, and
  // the walk goes on at 1 with c, so b misses this round and is called in the next. An added entry
  // lands at the end, where the same walk still reaches it.
  const ReentrantCase cases[] = {
      {"added listener runs in the same dispatch",
       [](EventManager& bus, Listener& a, Listener&, Listener&, Listener&) {
         bus.on(kId, a.Second());
       },
       {"a", "b", "c", "d", "a'"},
       {"a", "b", "c", "d", "a'"}},
      {"removing itself skips the entry that moves into its place",
       [](EventManager& bus, Listener& a, Listener&, Listener&, Listener&) {
         bus.off(kId, a.First());
       },
       {"a", "c", "d"},
       {"b", "c", "d"}},
      {"removing an entry behind: it is not called",
       [](EventManager& bus, Listener&, Listener&, Listener& c, Listener&) {
         bus.off(kId, c.First());
       },
       {"a", "b", "d"},
       {"a", "b", "d"}},
      {"nested dispatch completes before the outer one moves on",
       [](EventManager& bus, Listener&, Listener&, Listener&, Listener&) {
         bus.dispatchEvent(kOther);
       },
       {"a", "d'", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"the whole list removed: the running dispatch finishes it",
       [](EventManager& bus, Listener&, Listener&, Listener&, Listener&) { bus.off(kId); },
       {"a", "b", "c", "d"},
       {}},
  };
  for (const ReentrantCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case has its own bus and log, so changes to the lists can't leak into the next case.
    EventManager local;
    Log seen;
    Listener la{"a", seen}, lb{"b", seen}, lc{"c", seen}, ld{"d", seen};
    bool once = true;
    la.hook = [&] {
      // Made in the first dispatch only, so the second one shows the lasting effect of the change
      // rather than a repeat of it.
      if (once) test.change(local, la, lb, lc, ld);
      once = false;
    };
    for (Listener* l : {&la, &lb, &lc, &ld}) local.on(kId, l->First());
    // Heard only in the nested case, where it logs d' between a and b.
    local.on(kOther, ld.Second());
    local.dispatchEvent(kId);
    EXPECT_EQ(seen, test.expected);
    seen.clear();
    local.dispatchEvent(kId);
    EXPECT_EQ(seen, test.next);
  }
}

TEST_F(EventManagerTest, RemoveRedundanciesKeepsLiveListsInOrder) {
  // b goes in before a, so the result shows registration order and not the order of the names.
  bus.on(kId, b.First());
  bus.on(kId, a.First());
  bus.on(kOther, c.First());
  bus.off(kOther, c.First());
  bus.removeRedundancies();
  EXPECT_FALSE(bus.HasList(kOther));
  // A list that survived the cleanup still takes new entries at its end.
  bus.on(kId, c.First());
  EXPECT_EQ(Dispatch(), (Log{"b", "a", "c"}));
}

TEST(EventType, NamesAndValues) {
  // Pins the numbers, so inserting or reordering an id between these points shows up here.
  EXPECT_EQ(static_cast<int32_t>(EVENT_TYPE::START_NEW_GAME), 0);
  EXPECT_EQ(static_cast<int32_t>(EVENT_TYPE::SHOW_TEXT_BOX), 13);
  EXPECT_EQ(static_cast<int32_t>(EVENT_TYPE::SHOW_EVIDENCE_SELECT), 98);
  EXPECT_EQ(static_cast<int32_t>(EVENT_TYPE::HIDE_HINT_BUTTON), 124);
  EXPECT_EQ(EventTypeName(EVENT_TYPE::CURSOR_MOVE), "CURSOR_MOVE");
  // A value without a name gives a placeholder instead of an error.
  EXPECT_EQ(EventTypeName(static_cast<EVENT_TYPE>(125)), "?");
  static_assert(sizeof(EVENT_TYPE) == 4);
}

TEST(EventArg, KindsAndAccessors) {
  struct Cut : Object {
    int index = 7;
  };
  struct Item : Object {};
  auto cut = std::make_shared<Cut>();
  EventArg byRef(cut);
  EXPECT_EQ(byRef.As<Cut>()->index, 7);
  // Asking for the wrong object type gives null, unlike the value accessors such as AsInt, which
  // throw.
  EXPECT_EQ(byRef.As<Item>(), nullptr);
  EXPECT_EQ(byRef.Share<Cut>(), cut);

  EXPECT_TRUE(EventArg().IsNone());
  EXPECT_EQ(EventArg(5).AsInt(), 5);
  EXPECT_TRUE(EventArg(true).AsBool());
  EXPECT_EQ(EventArg("-1").AsString(), "-1");  // text stays text, never a boolean
  EXPECT_EQ(EventArg(5).As<Cut>(), nullptr);

  IntList list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 4});
  EventArg shared(list);
  shared.AsList()->push_back(5);
  EXPECT_EQ(list->size(), 3u);  // by reference

  int runs = 0;
  Action action = MakeAction([&] { ++runs; });
  EventArg wrapped(action);
  (*wrapped.AsAction())();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(wrapped.AsAction(), action);

  // The second pair is the delta, which the next line reads back.
  EventArg pointer(PointerEvent{{1, 2}, {3, 4}, {5, 6}, 1});
  EXPECT_EQ(pointer.AsPointer().delta, (Vec2{3, 4}));

  try {
    // AsInt does not convert: even text made only of digits is refused. AsNumber is the accessor
    // that parses text.
    EventArg("12").AsInt();
    ADD_FAILURE() << "no error";
  } catch (const EventArgError& error) {
    EXPECT_STREQ(error.what(), "event argument is a string, not an integer");
  }
}

TEST(EventArg, NumbersCarriedBoxedOrAsTextAndHowTheyAreLogged) {
  EXPECT_EQ(EventArg(int32_t{-3}).AsNumber(), -3);
  EXPECT_EQ(EventArg(std::string("42")).AsNumber(), 42);
  EXPECT_EQ(EventArg(std::string("4x")).AsNumber(), std::nullopt);
  // A boolean is not taken for 1, and no argument is not taken for 0; both give no number.
  EXPECT_EQ(EventArg(true).AsNumber(), std::nullopt);
  EXPECT_EQ(EventArg().AsNumber(), std::nullopt);
  // Text is shown in quotes with its content, while an integer is described by its kind alone.
  EXPECT_EQ(EventArg(std::string("4x")).Describe(), "\"4x\"");
  EXPECT_EQ(EventArg(int32_t{7}).Describe(), "an integer");
}

}  // namespace
}  // namespace cutline
