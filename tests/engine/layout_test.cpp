/*
 * Loads scenes and prefabs written as inline JSON into a TestRuntime and checks the nodes,
 * references, bound methods, error messages and animator states that result. A component type has
 * to be registered before a scene that names it is loaded. LoadSceneNow swaps the scene within the
 * call, and a bad layout surfaces as a LayoutError. LoadScene waits for the end of a frame and
 * reports a failure in t.errors instead.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/component_registry.h"
#include "engine/layout_error.h"
#include "engine/layout_reader.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "engine_test_support.h"

namespace cutline {
namespace {

// A game component as other libraries write them.
class Caller : public Behaviour {
 public:
  WeakRef<Text> label;
  std::vector<WeakRef<Node>> rows;
  int count = 3;
  std::vector<std::string> heard;
  void Hear(int value) { heard.push_back(std::to_string(value)); }
  // Each Read pairs a JSON key with a member. A key that no Read asks for is an error, as the
  // misspelt 'cuont' below shows, so a new field needs its line here before a layout can use it.
  // Leaving a key out is fine: the animator scenes give only the type.
  void Deserialize(LayoutReader& in) override {
    in.Read("label", label);
    in.Read("rows", rows);
    in.Read("count", count);
  }
};

// GoogleTest builds a new fixture for each test, so no scene or registration carries over in the
// runtime. Method makes Hear callable by name from onClick and from clip events.
struct LayoutFixture : ::testing::Test {
  TestRuntime t;
  LayoutFixture() {
    t.runtime.components().Register<Caller>("Caller").Method("Hear", &Caller::Hear);
  }

  std::string LoadError(const std::string& json) {
    try {
      t.runtime.layouts().AddScene("Broken", json);
      t.runtime.scenes().LoadSceneNow("Broken");
    } catch (const LayoutError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(LayoutFixture, ReadsFieldsResolvesReferencesAndBindsMethods) {
  // Host refers to Label, A and B although they come after it, so references are resolved once
  // those siblings exist. A relative path starts at the node that holds the component: from
  // /Canvas/Host, '../Label' climbs to Canvas and goes down to Label. The path names a node, and
  // the Text is then looked up on it.
  t.runtime.layouts().AddScene("Main", R"({"nodes": [{"name": "Canvas", "children": [
      {"name": "Host", "components": [{"type": "Caller", "label": "../Label", "rows": ["../A", "/Canvas/B"],
                                        "count": 7}]},
      {"name": "Label", "components": [{"type": "Text", "text": "hi"}]},
      {"name": "A"}, {"name": "B"},
      {"name": "Go", "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"node": "../Host", "method": "Hear", "argument": 5}]}]}]}]})");
  t.runtime.scenes().LoadSceneNow("Main");
  auto* caller = t.runtime.Find("/Canvas/Host")->GetComponent<Caller>();
  ASSERT_NE(caller, nullptr);
  EXPECT_EQ(caller->count, 7);
  EXPECT_EQ(caller->label->text(), "hi");
  ASSERT_EQ(caller->rows.size(), 2u);
  EXPECT_EQ(caller->rows[1].get(), t.runtime.Find("/Canvas/B"));
  t.runtime.Find("/Canvas/Go")->GetComponent<Button>()->Click();
  EXPECT_EQ(caller->heard, (std::vector<std::string>{"5"}));
}

TEST_F(LayoutFixture, ErrorsNameTheFileTheNodeAndTheField) {
  // Each message is matched as a substring, so the malformed JSON case can leave out the parser's
  // own wording. The missing prefab is reported under its own file name, not the scene's.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"nodes": [{"name": "C", "children": [{"name": "H", "components": [{"type": "Caller", "label": "../Nope"}]}]}]})",
       "scenes/Broken.json: /C/H: Caller.label: no node at '../Nope'"},
      {R"({"nodes": [{"name": "C", "children": [{"name": "H", "components": [{"type": "Caller", "label": "."}]}]}]})",
       "scenes/Broken.json: /C/H: Caller.label: node '.' has no cutline::Text"},
      {R"({"nodes": [{"name": "C", "components": [{"type": "Caller", "count": "many"}]}]})",
       "scenes/Broken.json: /C: Caller.count: expected a 32-bit integer"},
      {R"({"nodes": [{"name": "C", "components": [{"type": "Caller", "cuont": 2}]}]})",
       "scenes/Broken.json: /C: Caller: unknown field 'cuont'"},
      {R"({"nodes": [{"name": "C", "components": [{"type": "Nobody"}]}]})",
       "scenes/Broken.json: /C: unknown component type 'Nobody'"},
      {R"({"nodes": [{"name": "C", "components": [{"type": "Button", "onClick": [{"method": "Hear"}]}]}]})",
       "scenes/Broken.json: /C: Button.onClick[0]: node '.' has no component with a method 'Hear'"},
      {R"({"nodes": [{"name": "C", "prefab": "Missing"}]})",
       "prefabs/Missing.json: read: there is no resource folder"},
      {R"({"nodes": [)", "scenes/Broken.json: JSON:"},
  };
  for (const auto& c : cases) {
    // A runtime of its own keeps one case's failed load out of the next. It needs its own
    // registration, since the fixture registers only on t.
    TestRuntime fresh;
    fresh.runtime.components().Register<Caller>("Caller").Method("Hear", &Caller::Hear);
    // Stays empty when nothing is thrown, and then the search below fails the case.
    std::string message;
    try {
      fresh.runtime.layouts().AddScene("Broken", c.json);
      fresh.runtime.scenes().LoadSceneNow("Broken");
    } catch (const LayoutError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.message), std::string::npos) << "got: " << message;
    EXPECT_TRUE(fresh.runtime.roots().empty()) << "a failed load adds nothing";
  }
}

TEST_F(LayoutFixture, PrefabsInstantiateAndNestWithOverrides) {
  t.runtime.layouts().AddPrefab("Row", R"({"name": "Row", "rect": {"size": [300, 40]},
      "children": [{"name": "Body", "components": [{"type": "Text", "text": "row"}]}]})");
  // The entry's name replaces Row, and its rect is merged field by field: position comes from
  // here, while size stays 300 by 40 from the prefab.
  t.runtime.layouts().AddScene("List", R"({"nodes": [{"name": "List", "children": [
      {"prefab": "Row", "name": "First", "rect": {"position": [0, 10]}}]}]})");
  t.runtime.scenes().LoadSceneNow("List");
  Node* list = t.runtime.Find("/List");
  Node& second = t.runtime.Instantiate(t.runtime.layouts().GetPrefab("Row"), list);
  EXPECT_EQ(t.runtime.Find("/List/First/Body")->GetComponent<Text>()->text(), "row");
  EXPECT_EQ(t.runtime.Find("/List/First")->anchoredPosition(), (Vec2{0, 10}));
  EXPECT_EQ(t.runtime.Find("/List/First")->size(), (Vec2{300, 40}));
  EXPECT_EQ(second.parent(), list);
  EXPECT_EQ(list->childCount(), 2u);
}

TEST_F(LayoutFixture, SceneLoadsReplaceAllButPersistentRootsAtTheEndOfTheFrame) {
  t.runtime.layouts().AddScene("Splash", R"({"nodes": [{"name": "Title"}, {"name": "Manager"}]})");
  t.runtime.layouts().AddScene("Game", R"({"nodes": [{"name": "Canvas", "children": [{"name": "Box",
      "components": [{"type": "Caller", "label": "/Manager/Label"}]}]}]})");
  t.runtime.scenes().LoadSceneNow("Splash");
  Node* manager = t.runtime.Find("/Manager");
  // The Game scene refers to /Manager/Label, which neither layout contains, so this child has to
  // exist and its root has to persist before Game loads.
  manager->CreateChild("Label").AddComponent<Text>().SetText("kept");
  t.runtime.DontDestroyOnLoad(*manager);
  // Only requests the change; the swap comes at the end of the frame that runs below.
  t.runtime.scenes().LoadScene("Game");
  EXPECT_NE(t.runtime.Find("/Title"), nullptr) << "nothing changes before the end of the frame";
  t.Frames(1);
  EXPECT_EQ(t.runtime.Find("/Title"), nullptr);
  EXPECT_EQ(t.runtime.Find("/Manager"), manager);
  auto* caller = t.runtime.Find("/Canvas/Box")->GetComponent<Caller>();
  EXPECT_EQ(caller->label->text(), "kept") << "absolute paths reach persistent roots";
  EXPECT_EQ(t.runtime.scenes().activeScene(), "Game");

  t.runtime.scenes().LoadScene("Nowhere");
  t.Frames(1);
  EXPECT_NE(t.runtime.Find("/Canvas/Box"), nullptr)
      << "a scene that cannot load leaves the current one";
  ASSERT_FALSE(t.errors.empty());
  EXPECT_NE(t.errors.back().find("scene 'Nowhere' not loaded"), std::string::npos);
}

// The single-instance pattern other libraries build on: a later copy
// destroys itself when it wakes, before it ever starts.
class Single : public Behaviour {
 public:
  static inline Single* instance = nullptr;
  static inline int starts = 0;
  // The check matters because a rejected copy is destroyed too: without it, that copy would clear
  // the pointer to the instance that stays.
  ~Single() override {
    if (instance == this) instance = nullptr;
  }

 protected:
  void Awake() override {
    // Returning before the assignment leaves instance pointing at the first copy. Destroying the
    // node removes the copy's whole Core root, not just this component.
    if (instance) {
      runtime().Destroy(node());
      return;
    }
    instance = this;
    runtime().DontDestroyOnLoad(node());
  }
  void Start() override { ++starts; }
};

TEST_F(LayoutFixture, ALaterCopyOfASingleInstanceDestroysItself) {
  t.runtime.components().Register<Single>("Single");
  t.runtime.layouts().AddScene(
      "A", R"({"nodes": [{"name": "Core", "components": [{"type": "Single"}]}]})");
  t.runtime.scenes().LoadSceneNow("A");
  Single* first = Single::instance;
  t.runtime.scenes().LoadScene("A");
  // The first frame ends with the swap, which wakes the copy. The second is the one in which a
  // surviving copy would get its Start and raise starts to 2.
  t.Frames(2);
  EXPECT_EQ(Single::instance, first);
  EXPECT_EQ(Single::starts, 1);
  int cores = 0;
  for (const auto& root : t.runtime.roots()) cores += root->name() == "Core";
  EXPECT_EQ(cores, 1);
}

TEST_F(LayoutFixture, AnimatorTriggersWaitToBeUsedAndIntegersChooseStates) {
  // Three ways to change state are set up: the ring trigger, the end of Ring's clip through
  // exitTime, and mode equal to 2 from any state. A call without a node goes to the animator's own
  // node, where Caller has Hear.
  t.runtime.layouts().AddScene("Anim", R"({"nodes": [{"name": "Phone", "components": [
      {"type": "Caller"},
      {"type": "Animator", "default": "Idle", "parameters": {"triggers": ["ring"], "integers": {"mode": 0}},
       "states": [{"name": "Idle"},
                  {"name": "Ring", "clip": {"length": 0.5, "tracks": [{"property": "position",
                      "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [10, 0]}]}],
                      "events": [{"time": 0.25, "calls": [{"method": "Hear", "argument": 1}]}]}},
                  {"name": "Talk"}],
       "transitions": [{"from": "Idle", "to": "Ring", "trigger": "ring"},
                       {"from": "Ring", "to": "Idle", "exitTime": true},
                       {"from": "any", "to": "Talk", "integer": "mode", "equals": 2}]}]}]})");
  t.runtime.scenes().LoadSceneNow("Anim");
  Node& phone = *t.runtime.Find("/Phone");
  auto& animator = *phone.GetComponent<Animator>();
  auto& caller = *phone.GetComponent<Caller>();
  t.Frames(1);
  EXPECT_EQ(animator.currentState(), "Idle");

  animator.SetTrigger("ring");
  animator.ResetTrigger("ring");
  t.Frames(2);
  EXPECT_EQ(animator.currentState(), "Idle") << "a reset trigger is gone";

  animator.SetTrigger("ring");
  animator.Update(0);
  EXPECT_EQ(animator.currentState(), "Ring") << "Update(0) brings it up to date at once";
  EXPECT_FALSE(animator.IsTriggerSet("ring")) << "the transition used the trigger";
  // Fifteen frames of 1/60 s are 0.25 s, half of the 0.5 s clip: x is halfway from 0 to 10, and
  // the event at 0.25 s has been called. The 16 frames further down bring it to about 0.517 s,
  // past the end.
  t.Frames(15);
  EXPECT_NEAR(phone.anchoredPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(caller.heard, (std::vector<std::string>{"1"}));
  t.Frames(16);
  EXPECT_EQ(animator.currentState(), "Idle") << "the end of the clip leads back";

  animator.SetInteger("mode", 2);
  t.Frames(1);
  EXPECT_EQ(animator.currentState(), "Talk");
  animator.SetTrigger("nothing");
  EXPECT_FALSE(t.errors.empty()) << "an unknown trigger is reported";
}

TEST_F(LayoutFixture, AnAnimatorEventOnAFrameBoundaryIsCalledOnce) {
  // Three frames of 1/60 s end a hair before 0.05 s: the event falls in the
  // third frame's slack and must not come again in the fourth.
  t.runtime.layouts().AddScene("Anim", R"({"nodes": [{"name": "Bell", "components": [
      {"type": "Caller"},
      {"type": "Animator", "default": "Ring",
       "states": [{"name": "Ring", "clip": {"length": 0.2,
           "events": [{"time": 0.05, "calls": [{"method": "Hear", "argument": 1}]}]}}]}]}]})");
  t.runtime.scenes().LoadSceneNow("Anim");
  Node& bell = *t.runtime.Find("/Bell");
  auto& animator = *bell.GetComponent<Animator>();
  // Six steps make 0.1 s, only half the clip, so a second entry in heard could only be the same
  // event repeated.
  for (int frame = 0; frame < 6; ++frame) animator.Update(1.0 / 60.0);
  EXPECT_EQ(bell.GetComponent<Caller>()->heard, (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace cutline
