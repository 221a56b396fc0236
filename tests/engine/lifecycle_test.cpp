/*
 * Checks the order and timing of component callbacks and coroutines by running frames of 1/60 s
 * and comparing what was recorded. Recorder components write their callbacks into a CallLog, while
 * the routine tests use counters and time stamps. Fixed steps are 0.02 s of game time, so they do
 * not line up with frames, and several expected counts follow from that.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace cutline {
namespace {

using Lines = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the frame, and
// both Starts come before either Update, so the child has started by the time the parent first
// updates.
TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeTheFirstUpdateParentsFirst) {
  CallLog log;  // outlives the runtime, which calls back as it goes
  TestRuntime t;
  Node& parent = t.runtime.CreateNode("Parent");
  parent.AddComponent<Recorder>(log, "parent");
  Node& child = parent.CreateChild("Child");
  child.AddComponent<Recorder>(log, "child");
  EXPECT_EQ(log.lines, (Lines{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));
  t.Frames(1);
  EXPECT_EQ(log.lines, (Lines{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable",
                              "parent:Start", "child:Start", "parent:Update", "child:Update"}));
}

TEST(Lifecycle, HiddenNodesWaitForTheirAwakeAndToggleEnableDisable) {
  CallLog log;  // outlives the runtime, which calls back as it goes
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Node");
  // Hidden before the component is added, so AddComponent leaves Awake to the first
  // SetActive(true).
  node.SetActive(false);
  auto& recorder = node.AddComponent<Recorder>(log, "r");
  t.Frames(2);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(recorder.updates, 0);
  node.SetActive(true);
  // Going off and on again repeats OnEnable but not Awake, and Start still waits for the frame.
  node.SetActive(false);
  node.SetActive(true);
  t.Frames(1);
  EXPECT_EQ(log.lines,
            (Lines{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start", "r:Update"}));
  recorder.SetEnabled(false);
  t.Frames(3);
  EXPECT_EQ(recorder.updates, 1) << "a disabled component is not updated";
}

TEST(Lifecycle, DestroyTakesEffectAtOnceAndFreesAtTheEndOfTheFrame) {
  CallLog log;  // outlives the runtime, which calls back as it goes
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Node");
  node.CreateChild("Child").AddComponent<Recorder>(log, "child");
  auto& recorder = node.AddComponent<Recorder>(log, "r");
  WeakRef<Node> ref = &node;
  // node and recorder can still be read until the frame ends. Then the memory goes and the WeakRef
  // turns false, so neither may be touched after Frames.
  t.runtime.Destroy(node);
  EXPECT_TRUE(node.destroyed());
  EXPECT_EQ(node.GetComponent<Recorder>(), nullptr) << "a destroyed component is not found";
  EXPECT_EQ(recorder.updates, 0);
  EXPECT_TRUE(ref);
  t.Frames(1);
  EXPECT_FALSE(ref);
  // OnDisable reaches the whole subtree before the first OnDestroy, parent before child in both,
  // although the child's component was added first.
  EXPECT_EQ(log.lines, (Lines{"child:Awake", "child:OnEnable", "r:Awake", "r:OnEnable",
                              "r:OnDisable", "child:OnDisable", "r:OnDestroy", "child:OnDestroy"}));
}

TEST(Lifecycle, FixedUpdateRunsFiftyTimesASecondOfGameTime) {
  CallLog log;  // outlives the runtime, which calls back as it goes
  TestRuntime t;
  auto& recorder = t.runtime.CreateNode("Node").AddComponent<Recorder>(log, "r");
  t.Frames(60);
  EXPECT_EQ(recorder.fixedUpdates, 50);
  EXPECT_EQ(recorder.updates, 60);
  EXPECT_NEAR(t.runtime.time().time, 1.0, 1e-9);
}

TEST(Lifecycle, PausedLoopStopsGameTime) {
  CallLog log;  // outlives the runtime, which calls back as it goes
  TestRuntime t;
  auto& recorder = t.runtime.CreateNode("Node").AddComponent<Recorder>(log, "r");
  t.Frames(3);
  t.runtime.SetPaused(true);
  t.Frames(30);
  EXPECT_EQ(recorder.updates, 3);
  EXPECT_NEAR(t.runtime.time().time, 3.0 / 60.0, 1e-9);
}

// ---- routines ----

class Waiter : public Behaviour {
 public:
  std::vector<double> resumedAt;
  std::vector<uint64_t> resumedAfterStep;

  Routine WaitSeconds(double seconds) {
    co_await Wait(seconds);
    resumedAt.push_back(runtime().time().time);
  }
  Routine WaitOneFixedStep() {
    // Read as soon as the routine is started, since it runs at once up to its first wait.
    uint64_t before = runtime().time().fixedStepCount;
    co_await WaitFixed();
    resumedAfterStep.push_back(runtime().time().fixedStepCount - before);
  }
  // Never returns, and counts before it waits, so the counter is 1 directly after the start. The
  // routine keeps a bare pointer, so the int must live as long as the routine runs.
  Routine Frames(int* counter) {
    for (;;) {
      ++*counter;
      co_await NextFrame();
    }
  }
};

TEST(Routines, ASecondsWaitResumesOnTheFirstFrameAtOrAfterItsTime) {
  TestRuntime t;
  auto& waiter = t.runtime.CreateNode("Host").AddComponent<Waiter>();
  waiter.StartCoroutine(waiter.WaitSeconds(0.4));
  // The wait of 0.4 s is 24 frames long; after 23 only about 0.383 s have passed.
  t.Frames(23);
  EXPECT_TRUE(waiter.resumedAt.empty());
  t.Frames(1);
  ASSERT_EQ(waiter.resumedAt.size(), 1u);
  EXPECT_NEAR(waiter.resumedAt[0], 0.4, 1e-9);

  // A wait shorter than a frame still waits for the next one.
  waiter.StartCoroutine(waiter.WaitSeconds(0.0));
  EXPECT_EQ(waiter.resumedAt.size(), 1u);
  t.Frames(1);
  EXPECT_EQ(waiter.resumedAt.size(), 2u);
}

TEST(Routines, AFixedWaitResumesAfterTheNextFixedStep) {
  TestRuntime t;
  auto& waiter = t.runtime.CreateNode("Host").AddComponent<Waiter>();
  waiter.StartCoroutine(waiter.WaitOneFixedStep());
  t.Frames(1);  // 1/60 s: no fixed step yet
  EXPECT_TRUE(waiter.resumedAfterStep.empty());
  // Two frames make about 0.033 s, past one step of 0.02 s but short of a second.
  t.Frames(1);
  EXPECT_EQ(waiter.resumedAfterStep, (std::vector<uint64_t>{1}));
}

TEST(Routines, StopEndsOneAndHostDestructionEndsAll) {
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Host");
  auto& waiter = node.AddComponent<Waiter>();
  int a = 0;
  int b = 0;
  RoutineHandle first = waiter.StartCoroutine(waiter.Frames(&a));
  waiter.StartCoroutine(waiter.Frames(&b));
  EXPECT_EQ(a, 1) << "a routine runs up to its first wait at once";
  t.Frames(2);
  // a counted 1 at the start and 2 more in frames, so it stays at 3, while b goes on to 1 + 4 = 5.
  waiter.StopCoroutine(first);
  EXPECT_FALSE(waiter.IsRunning(first));
  t.Frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  node.SetActive(false);
  t.Frames(1);
  EXPECT_EQ(b, 6) << "hiding the host does not stop its routines";
  t.runtime.Destroy(node);
  t.Frames(3);
  EXPECT_EQ(t.runtime.routines().runningCount(), 0u);
}

class Thrower : public Behaviour {
 public:
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  }

 protected:
  void Update() override { throw std::runtime_error("bad update"); }
};

TEST(Routines, AFailureEndsOnlyThatStepAndIsLogged) {
  TestRuntime t;
  auto& thrower = t.runtime.CreateNode("Bad").AddComponent<Thrower>();
  thrower.StartCoroutine(thrower.Fail());
  // The update's error is logged first because a routine waiting on NextFrame resumes after the
  // updates of the same frame.
  t.Frames(2);
  ASSERT_GE(t.errors.size(), 2u);
  EXPECT_NE(t.errors[0].find(
                "Update of cutline::(anonymous namespace)::Thrower at /Bad failed: bad update"),
            std::string::npos)
      << t.errors[0];
  EXPECT_NE(t.errors[1].find("broken step"), std::string::npos);
  EXPECT_EQ(t.runtime.routines().runningCount(), 0u);
}

// A host that is not a node: it owns routines across scene changes.
TEST(Routines, AHostOutsideTheTreeKeepsItsRoutinesUntilItGoes) {
  TestRuntime t;
  int ticks = 0;
  {
    // The inner scope ends the host while the runtime lives on, so the later frames can show that
    // its routine went with it.
    RoutineHost session(&t.runtime.routines());
    struct Ticker {
      static Routine Run(int* ticks) {
        for (;;) {
          co_await Wait(0.1);
          ++*ticks;
        }
      }
    };
    session.StartCoroutine(Ticker::Run(&ticks));
    // Twelve frames are 0.2 s, which is two waits of 0.1 s.
    t.Frames(12);
    EXPECT_EQ(ticks, 2);
  }
  t.Frames(12);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace cutline
