/*
 * Compares what a second copy of a manager does when it is added to a scene: a MonoSingleton takes
 * its whole node down, while the event bus removes only itself and leaves its neighbours. In both
 * cases the first instance stays in charge.
 */
#include "core/mono_singleton.h"

#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime.h"

namespace cutline {
namespace {

class AdManager : public MonoSingleton<AdManager> {
 public:
  // Static, so the test sets it back to 0 before counting.
  static inline int wakes = 0;

 protected:
  void SingletonAwake() override { ++wakes; }
};

class Helper : public Behaviour {};

TEST(MonoSingleton, ALaterCopyRemovesItsWholeNode) {
  Runtime runtime;
  AdManager::wakes = 0;
  EXPECT_EQ(AdManager::Instance(), nullptr);
  Node& first = runtime.CreateNode("Managers");
  AdManager& instance = first.AddComponent<AdManager>();
  EXPECT_EQ(AdManager::Instance(), &instance);
  EXPECT_TRUE(runtime.IsPersistent(first));

  Node& later = runtime.CreateNode("SceneCopy");
  later.AddComponent<Helper>();
  later.AddComponent<AdManager>();
  EXPECT_TRUE(later.destroyed());
  EXPECT_EQ(AdManager::Instance(), &instance);
  // The refused copy never reaches SingletonAwake, so setup done there runs once.
  EXPECT_EQ(AdManager::wakes, 1);

  runtime.Destroy(first);
  // The instance is checked after a frame, which lets the destruction finish.
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(AdManager::Instance(), nullptr);
}

TEST(EventManagerComponent, ALaterBusRemovesOnlyItself) {
  Runtime runtime;
  Node& first = runtime.CreateNode("Managers");
  EventManager& bus = first.AddComponent<EventManager>();
  EXPECT_TRUE(runtime.IsPersistent(first));

  Node& later = runtime.CreateNode("SceneCopy");
  later.AddComponent<Helper>();
  EventManager& copy = later.AddComponent<EventManager>();
  EXPECT_TRUE(copy.destroyed());
  EXPECT_FALSE(later.destroyed());
  // The copy is only marked until this frame drops it from the node.
  runtime.Frame(1.0 / 60);
  EXPECT_NE(later.GetComponent<Helper>(), nullptr);
  EXPECT_EQ(later.GetComponent<EventManager>(), nullptr);
  EXPECT_EQ(&EventManager::getInstance(), &bus);
}

}  // namespace
}  // namespace cutline
