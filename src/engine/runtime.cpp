/*
 * Owns the node tree and drives everything that happens in a frame. Frame advances the clocks,
 * reads input, runs fixed steps, then updates, routines, tweens and animators, and ends with
 * destruction, scene changes, layout and drawing; while paused only input and that last group run.
 * Component callbacks go through Call, and flags on each component record which of them it has
 * had. Callbacks may change the tree at any moment, so loops over components work on weak
 * snapshots, and destruction is queued until FlushDestroyed.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <iostream>

#include "engine/animator.h"
#include "engine/component_registry.h"
#include "engine/draw_pass.h"
#include "engine/engine_components.h"
#include "engine/input_router.h"
#include "engine/layout_error.h"
#include "engine/layout_library.h"
#include "engine/layout_loader.h"
#include "engine/overlap_tracker.h"
#include "engine/scene_manager.h"
#include "engine/tween_manager.h"
#include "engine/vertical_layout_group.h"
#include "platform/input_event.h"

namespace cutline {

namespace {
// Game time is a sum of frame steps: allow for its rounding when the
// accumulator meets a whole fixed step.
constexpr double kStepTolerance = 1e-9;
// Fixed steps one frame may run before the rest is dropped.
constexpr int kMaxFixedStepsPerFrame = 15;

// Lists a node before its children and siblings in order, which sets the order in which components
// get their callbacks.
void CollectPreOrder(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (const auto& child : node.children()) CollectPreOrder(*child, out);
}
}  // namespace

Runtime::Runtime(RuntimeServices services) : services_(std::move(services)) {
  routines_ =
      std::make_unique<RoutineScheduler>(time_, [this](const std::string& m) { LogError(m); });
  components_ = std::make_unique<ComponentRegistry>();
  layouts_ = std::make_unique<LayoutLibrary>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  tweens_ = std::make_unique<TweenManager>(*this);
  input_ = std::make_unique<InputRouter>(*this);
  overlaps_ = std::make_unique<OverlapTracker>(*this);
  RegisterEngineComponents(*components_);
  if (services_.events) SetScreenSize(services_.events->ScreenSize());
}

Runtime::~Runtime() {
  std::vector<Node*> all;
  for (const auto& root : roots_) all.push_back(root.get());
  // Going through Destroy and FlushDestroyed gives components their OnDisable and OnDestroy while
  // the runtime's services still exist; clearing roots_ alone would skip those callbacks.
  for (Node* root : all) Destroy(*root);
  FlushDestroyed();
  tweens_.reset();
  roots_.clear();
}

void Runtime::LogError(const std::string& message) {
  if (services_.log) {
    services_.log(message);
  } else {
    std::cerr << "cutline: " << message << '\n';
  }
}

// An exception from a component's callback is logged with its place in the tree and goes no
// further, so one failing component does not keep the others from running.
template <class F>
void Runtime::Call(Behaviour& component, const char* what, F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogError(std::string(what) + " of " + components_->NameOf(component) + " at " +
             component.node().path() + " failed: " + error.what());
  } catch (...) {
    LogError(std::string(what) + " of " + components_->NameOf(component) + " at " +
             component.node().path() + " failed");
  }
}

// ---- the tree ----

Node& Runtime::CreateNode(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(*this, std::move(name));
  if (parent) {
    Node& ref = *node;
    parent->Adopt(std::move(node), parent->childCount());
    return ref;
  }
  return AdoptRoot(std::move(node));
}

Node& Runtime::AdoptRoot(std::unique_ptr<Node> root) {
  root->parent_ = nullptr;
  root->inWorld_ = true;
  roots_.push_back(std::move(root));
  return *roots_.back();
}

std::unique_ptr<Node> Runtime::ReleaseRoot(Node& root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& n) { return n.get() == &root; });
  // A node that is not a root yields null and nothing changes. Otherwise the caller becomes the
  // owner, and the flags that hold only for a root in the world are cleared.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  roots_.erase(it);
  out->inWorld_ = false;
  out->persistent_ = false;
  return out;
}

Node* Runtime::Find(std::string_view path) const {
  if (path.empty() || path.front() != '/') return nullptr;
  std::string_view rest = path.substr(1);
  size_t slash = rest.find('/');
  // For "/UI/Box" the root name is "UI" and the rest "Box"; for "/UI" the rest is empty. The first
  // root with that name decides the result, even if a later one of the same name has the path.
  std::string_view rootName = rest.substr(0, slash);
  std::string_view below =
      slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  for (const auto& root : roots_) {
    if (root->name() == rootName) return root->Find(below);
  }
  return nullptr;
}

void Runtime::DontDestroyOnLoad(Node& node) {
  Node* root = &node;
  if (node.parent()) {
    // The persistent flag is read from the root alone, so a nested node is first detached to
    // become a root itself. Its former ancestors are not made persistent.
    node.SetParent(nullptr, true);
  }
  root->persistent_ = true;
}

bool Runtime::IsPersistent(const Node& node) const {
  const Node* root = &node;
  while (root->parent()) root = root->parent();
  return root->persistent_;
}

Node& Runtime::Instantiate(const Prefab& prefab, Node* parent) {
  LayoutLoader loader(*this, prefab);
  std::unique_ptr<Node> built = loader.BuildPrefab();
  Node& node = *built;
  if (parent) {
    parent->Adopt(std::move(built), parent->childCount());
  } else {
    AdoptRoot(std::move(built));
  }
  try {
    // The copy must be in the tree before this, since paths are looked up from the roots.
    // Refreshing comes afterwards, so Awake runs with references already resolved.
    loader.Resolve([this](std::string_view path) { return Find(path); });
  } catch (const LayoutError&) {
    node.Release();  // no callback ran yet: freeing it undoes the copy
    throw;
  }
  RefreshSubtree(node);
  return node;
}

// ---- lifecycle ----

void Runtime::Refresh(Behaviour& component) {
  // Brings one component's callbacks in line with its current state. Calling it again without a
  // change does nothing, because awoken_ and enableCalled_ remember what was already delivered.
  Node& node = *component.node_;
  if (!component.awoken_ && !component.destroyed_ && node.visible()) {
    component.awoken_ = true;
    Call(component, "Awake", [&] { component.Awake(); });
  }
  // Worked out after Awake, which may itself have disabled, hidden or destroyed the component;
  // OnEnable is then skipped.
  bool wanted = component.awoken_ && component.enabled_ && !component.destroyed_ && node.visible();
  if (wanted && !component.enableCalled_) {
    // Set before the callback runs, so a nested Refresh from inside OnEnable does not call it a
    // second time.
    component.enableCalled_ = true;
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      startQueue_.emplace_back(&component);
    }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
  } else if (!wanted && component.enableCalled_) {
    component.enableCalled_ = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void Runtime::RefreshMany(const std::vector<Node*>& subtrees) {
  std::vector<Node*> nodes;
  for (Node* subtree : subtrees) CollectPreOrder(*subtree, nodes);
  std::vector<WeakRef<Behaviour>> components;
  for (Node* node : nodes) {
    for (const auto& component : node->components_) components.emplace_back(component.get());
  }
  // A first pass wakes every visible component of all the subtrees before the second enables any,
  // so an OnEnable can rely on its neighbours having had their Awake.
  for (const auto& ref : components) {
    Behaviour* component = ref.get();
    if (component && !component->awoken_ && !component->destroyed_ && component->node_->visible()) {
      component->awoken_ = true;
      Call(*component, "Awake", [&] { component->Awake(); });
    }
  }
  for (const auto& ref : components) {
    if (Behaviour* component = ref.get()) Refresh(*component);
  }
}

void Runtime::RunPendingStarts() {
  // A Start can enable further components, which queue up anew; the loop goes on until none are
  // left, so they too start before the coming step or update.
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (const auto& ref : queue) {
      Behaviour* component = ref.get();
      if (!component) continue;
      // Cleared even when Start is skipped below, so that a component disabled before its Start is
      // queued again the next time it is enabled.
      component->startQueued_ = false;
      if (component->started_ || !component->enableCalled_ || component->destroyed_) continue;
      component->started_ = true;
      Call(*component, "Start", [&] { component->Start(); });
    }
  }
}

std::vector<Behaviour*> Runtime::LiveComponents() const {
  std::vector<Behaviour*> out;
  std::vector<const Node*> stack;
  // Pushing in reverse makes the stack hand nodes out in tree order: for roots A and B, B goes in
  // first and A comes out first. An inactive or dying node drops its whole subtree.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    if (!node->activeSelf_ || node->destroyPending_) continue;
    for (const auto& component : node->components_) {
      if (component->enableCalled_ && component->started_ && !component->destroyed_) {
        out.push_back(component.get());
      }
    }
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) {
      stack.push_back(it->get());
    }
  }
  return out;
}

void Runtime::FixedStep() {
  RunPendingStarts();
  // Counted before any callback, so a routine started in FixedUpdate during step 5 that waits for
  // a fixed step records 5 and resumes in step 6, not at the end of this one.
  time_.fixedStepCount++;
  time_.fixedTime += GameTime::kFixedStep;
  std::vector<WeakRef<Behaviour>> live;
  for (Behaviour* component : LiveComponents()) live.emplace_back(component);
  // The list is fixed before the first call. Components added meanwhile wait for the next step,
  // and the flags are tested again because an earlier callback may have disabled or destroyed a
  // later component.
  for (const auto& ref : live) {
    Behaviour* component = ref.get();
    if (component && component->enableCalled_ && !component->destroyed_) {
      Call(*component, "FixedUpdate", [&] { component->FixedUpdate(); });
    }
  }
  overlaps_->Step();
  routines_->ResumeAfterFixedStep();
}

void Runtime::UpdatePhase() {
  RunPendingStarts();
  std::vector<WeakRef<Behaviour>> live;
  for (Behaviour* component : LiveComponents()) live.emplace_back(component);
  for (const auto& ref : live) {
    Behaviour* component = ref.get();
    if (component && component->enableCalled_ && !component->destroyed_) {
      Call(*component, "Update", [&] { component->Update(); });
    }
  }
}

void Runtime::AnimatorPhase(double deltaSeconds) {
  std::vector<WeakRef<Behaviour>> animators(animators_.begin(), animators_.end());
  for (const auto& ref : animators) {
    // The cast is unchecked, so animators_ must hold nothing but Animator components.
    auto* animator = static_cast<Animator*>(ref.get());
    if (animator && animator->isActiveAndEnabled()) {
      Call(*animator, "animation", [&] { animator->Update(deltaSeconds); });
    }
  }
}

void Runtime::Destroy(Node& node) {
  if (node.destroyPending_) return;
  std::vector<Node*> nodes;
  CollectPreOrder(node, nodes);
  // Only marks the subtree and queues its top node; memory is freed in FlushDestroyed. References
  // held by running callbacks therefore stay usable until then, while the marks already keep these
  // components out of further updates.
  for (Node* n : nodes) {
    n->destroyPending_ = true;
    for (const auto& component : n->components_) component->destroyed_ = true;
  }
  destroyQueue_.emplace_back(&node);
}

void Runtime::Destroy(Behaviour& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  destroyComponentQueue_.emplace_back(&component);
}

void Runtime::FlushDestroyed() {
  // OnDisable and OnDestroy may destroy more objects. Those land in the emptied queues and are
  // handled by another round.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    auto nodes = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();

    std::vector<WeakRef<Behaviour>> dying;
    for (const auto& ref : components) dying.push_back(ref);
    std::vector<Node*> subtree;
    for (const auto& ref : nodes) {
      if (Node* node = ref.get()) CollectPreOrder(*node, subtree);
    }
    for (Node* node : subtree) {
      for (const auto& component : node->components_) dying.emplace_back(component.get());
    }
    // Every dying component hears OnDisable before any hears OnDestroy. One that is listed twice,
    // by itself and through its node, is called once because the flag is cleared first.
    for (const auto& ref : dying) {
      Behaviour* component = ref.get();
      if (component && component->enableCalled_) {
        component->enableCalled_ = false;
        Call(*component, "OnDisable", [&] { component->OnDisable(); });
      }
    }
    for (const auto& ref : dying) {
      Behaviour* component = ref.get();
      if (!component) continue;
      component->StopAllCoroutines();
      // A component that never woke gets no OnDestroy, so the two callbacks come in pairs.
      if (component->awoken_) {
        component->awoken_ = false;
        Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
      }
    }
    for (const auto& ref : components) {
      Behaviour* component = ref.get();
      if (!component) continue;
      auto& list = component->node_->components_;
      std::erase_if(list, [component](const auto& c) { return c.get() == component; });
    }
    // If both a parent and its child were queued, freeing the parent first takes the child along,
    // and the child's weak reference is then null.
    for (const auto& ref : nodes) {
      if (Node* node = ref.get()) node->Release();
    }
  }
}

// ---- the loop ----

void Runtime::SetScreenSize(Size screen) {
  // A screen without area keeps the last canvas size and avoids a division by zero. Otherwise the
  // width is fixed and the height follows the screen's shape: 1000 by 2000 gives a canvas twice as
  // high as wide.
  if (screen.width <= 0 || screen.height <= 0) return;
  canvasSize_ = {kCanvasWidth, kCanvasWidth * static_cast<float>(screen.height) /
                                   static_cast<float>(screen.width)};
}

void Runtime::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Runtime::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  std::vector<WeakRef<Behaviour>> all;
  std::vector<Node*> nodes;
  for (const auto& root : roots_) CollectPreOrder(*root, nodes);
  for (Node* node : nodes) {
    for (const auto& component : node->components_) all.emplace_back(component.get());
  }
  for (const auto& ref : all) {
    Behaviour* component = ref.get();
    if (component && component->awoken_ && !component->destroyed_) {
      Call(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
  }
}

void Runtime::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  std::vector<Node*> nodes;
  for (const auto& root : roots_) CollectPreOrder(*root, nodes);
  std::vector<WeakRef<Behaviour>> all;
  for (Node* node : nodes) {
    for (const auto& component : node->components_) all.emplace_back(component.get());
  }
  for (const auto& ref : all) {
    Behaviour* component = ref.get();
    if (component && component->awoken_ && !component->destroyed_) {
      Call(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
  }
}

void Runtime::PollInput() {
  EventSource* events = services_.events;
  if (!events) return;
  SetScreenSize(events->ScreenSize());
  InputEvent event;
  // The queue is emptied even while paused: focus and quit events still take effect, and the
  // others are dropped rather than delivered late.
  while (events->Poll(event)) {
    if (auto* focus = std::get_if<FocusInput>(&event)) {
      SetPaused(!focus->focused);
    } else if (std::holds_alternative<QuitInput>(event)) {
      Quit();
    } else if (!paused_) {
      input_->Handle(event);
    }
  }
}

void Runtime::Frame(double deltaSeconds) {
  double step = std::clamp(deltaSeconds, 0.0, kMaxFrameTime);
  if (!paused_) {
    time_.frameCount++;
    time_.deltaTime = step;
    time_.time += step;
    accumulator_ += step;
  }
  PollInput();
  // Tested again because PollInput may have changed the paused state since the clocks were
  // advanced.
  if (!paused_) {
    int steps = 0;
    // Time left over carries into later frames: an accumulator worth 2.5 fixed steps runs two and
    // keeps half a step.
    while (accumulator_ + kStepTolerance >= GameTime::kFixedStep) {
      accumulator_ -= GameTime::kFixedStep;
      // The sixteenth step is not run; the whole backlog is thrown away instead, so a slow frame
      // cannot cause ever more work in the next ones.
      if (++steps > kMaxFixedStepsPerFrame) {
        accumulator_ = 0.0;
        break;
      }
      FixedStep();
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    UpdatePhase();
    routines_->ResumeAfterUpdate();
    tweens_->Update(step);
    AnimatorPhase(step);
  }
  FlushDestroyed();
  scenes_->ProcessPending();
  // Flushed a second time so that nodes destroyed while the scene change was processed are gone
  // before layout and drawing.
  FlushDestroyed();
  ApplyLayout();
  if (services_.renderer) DrawPass(*this, *services_.renderer).Draw();
}

namespace {
// Children first, so that a group that fits its height to its content is
// sized before its own parent arranges it.
void ArrangeVisible(Node& node) {
  if (!node.activeSelf() || node.destroyed()) return;
  for (size_t i = 0; i < node.childCount(); ++i) ArrangeVisible(*node.child(i));
  for (const auto& component : node.components()) {
    if (component->Is(Behaviour::kLayoutGroup) && component->isActiveAndEnabled()) {
      // The kLayoutGroup flag is what justifies this unchecked cast; a component of another type
      // must not report it.
      static_cast<VerticalLayoutGroup*>(component.get())->Arrange();
    }
  }
}
}  // namespace

void Runtime::ApplyLayout() {
  // Runs after the last flush and right before drawing, so this frame's changes to the tree are
  // arranged before they are shown, even while paused.
  for (const auto& root : roots_) ArrangeVisible(*root);
}

}  // namespace cutline
