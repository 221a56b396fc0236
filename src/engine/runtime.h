#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_time.h"
#include "engine/layout_library.h"  // Prefab, for Instantiate
#include "engine/node.h"
#include "engine/routine.h"
#include "platform/geometry.h"

namespace cutline {

class AdMediation;
class Analytics;
class Animator;
class AudioBackend;
class ComponentRegistry;
class DeviceInfo;
class EventSource;
class FontBackend;
class InputRouter;
class LayoutLibrary;
class OverlapTracker;
class PreferenceStore;
class Random;
class Reachability;
class Renderer;
class ResourceFolder;
class SceneManager;
class StoreLink;
class TweenManager;

// The platform pieces a runtime uses; any may be null (a unit test needs
// none). They must outlive the runtime.
struct RuntimeServices {
  ResourceFolder* resources = nullptr;
  FontBackend* fonts = nullptr;
  AudioBackend* audio = nullptr;
  Random* random = nullptr;
  PreferenceStore* preferences = nullptr;
  DeviceInfo* device = nullptr;
  Renderer* renderer = nullptr;
  EventSource* events = nullptr;
  // The outside services: ad mediation, connectivity, analytics, store link.
  AdMediation* ads = nullptr;
  Reachability* reachability = nullptr;
  Analytics* analytics = nullptr;
  StoreLink* storeLink = nullptr;
  // Where error lines go; standard error when empty.
  std::function<void(const std::string&)> log;
};

// The scene framework of the game: the node tree, the frame loop and the
// managers every component reaches through it (scenes, layouts, routines,
// tweens, input). One per game (tests make their own).
//
// A frame, in order: input; fixed steps of 0.02 s of game time as the
// accumulated frame time allows (each: pending Starts, FixedUpdate, hit-area
// overlaps, then routines waiting for a fixed step); pending Starts and
// Update; routines waiting for time or a frame; tweens, then animators; then
// the end of the frame: destroyed nodes are freed, a requested scene is
// loaded, layout groups arrange their children, and the tree is drawn.
class Runtime {
 public:
  static constexpr float kCanvasWidth = 640.0f;
  // A longer frame (a stall, a debugger) counts as this long.
  static constexpr double kMaxFrameTime = 0.25;

  explicit Runtime(RuntimeServices services = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  RuntimeServices& services() { return services_; }
  ComponentRegistry& components() { return *components_; }
  LayoutLibrary& layouts() { return *layouts_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  InputRouter& input() { return *input_; }
  OverlapTracker& overlaps() { return *overlaps_; }
  const GameTime& time() const { return time_; }

  // --- the tree ---
  // A new root (no parent) or a new last child of `parent`.
  Node& CreateNode(std::string name, Node* parent = nullptr);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  // An absolute path: "/Canvas/NextButton".
  Node* Find(std::string_view path) const;
  // Marks the node and its subtree, or one component, as destroyed at once;
  // they are freed at the end of the frame (see Behaviour).
  void Destroy(Node& node);
  void Destroy(Behaviour& component);
  // Keeps the node's root across scene loads.
  void DontDestroyOnLoad(Node& node);
  bool IsPersistent(const Node& node) const;
  // A copy of the prefab as the last child of `parent` (a root when null).
  // Throws LayoutError naming the prefab and node when it cannot be made;
  // nothing is added then.
  Node& Instantiate(const Prefab& prefab, Node* parent = nullptr);

  // --- the canvas ---
  // 640 wide; the height follows the screen's aspect.
  Vec2 canvasSize() const { return canvasSize_; }
  void SetScreenSize(Size screen);

  // --- the loop ---
  void Frame(double deltaSeconds);
  // Arranges layout groups now (the frame does it before drawing).
  void ApplyLayout();
  bool paused() const { return paused_; }
  void SetPaused(bool paused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond);

  void LogError(const std::string& message);

 private:
  friend class Node;
  friend class Behaviour;
  friend class Animator;
  friend class LayoutLoader;
  friend class SceneManager;

  // Lifecycle.
  void Refresh(Behaviour& component);
  void RefreshSubtree(Node& node) { RefreshMany({&node}); }
  // Awake for every component of the subtrees that needs it, then OnEnable
  // and OnDisable as their visibility asks.
  void RefreshMany(const std::vector<Node*>& subtrees);
  void RunPendingStarts();
  void FixedStep();
  void UpdatePhase();
  void AnimatorPhase(double deltaSeconds);
  void FlushDestroyed();
  void PollInput();
  template <class F>
  void Call(Behaviour& component, const char* what, F&& callback);
  std::vector<Behaviour*> LiveComponents() const;

  // Roots.
  Node& AdoptRoot(std::unique_ptr<Node> root);
  std::unique_ptr<Node> ReleaseRoot(Node& root);

  RuntimeServices services_;
  GameTime time_;
  double accumulator_ = 0.0;
  Vec2 canvasSize_{kCanvasWidth, kCanvasWidth * 16.0f / 9.0f};
  bool paused_ = false;
  bool quitRequested_ = false;
  int targetFrameRate_ = 60;

  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<ComponentRegistry> components_;
  std::unique_ptr<LayoutLibrary> layouts_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<OverlapTracker> overlaps_;
  std::vector<Animator*> animators_;
  std::vector<WeakRef<Behaviour>> startQueue_;
  std::vector<WeakRef<Node>> destroyQueue_;
  std::vector<WeakRef<Behaviour>> destroyComponentQueue_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace cutline
