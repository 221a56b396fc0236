#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/weak_ref.h"
#include "platform/input_event.h"

namespace cutline {

class EvidenceUI;
class HeadlessDriver;
class ItemAvatar;
class Node;
class Runtime;
class ScriptedInput;

// Plays on by itself, for smoke tests and benchmarks (--autoplay N). Each
// press goes where a player in a hurry would press: continue (or new game)
// on the title, the first choice once it takes touches, the next button once
// the line is written out, and otherwise the spots of the background on
// show, each in turn, dragging the background to bring those out of sight
// into view. It waits while the story is busy (a fade, an advertisement,
// choices coming in) and gives up, saying where, when the story stops
// moving.
class GameAutoplay : public Trackable {
 public:
  // Presses without the story moving on before the run counts as stuck.
  static constexpr int kStuckPresses = 60;
  // Game seconds with nothing to press before the same.
  static constexpr double kStuckSeconds = 30.0;
  // ... or, while the game plays something that takes no press (the
  // credits of the story's clear run a minute), for this long.
  static constexpr double kBusySeconds = 90.0;
  // The story gets this long to move on by itself (a timed cut) before the
  // background on show is searched.
  static constexpr double kLookSeconds = 2.0;
  // A drag pans the background; its glide settles in this time.
  static constexpr double kDragSettleSeconds = 0.8;

  explicit GameAutoplay(int presses) : left_(presses) {}

  // Call before every frame: feeds this frame's part of a press into
  // `input`, or starts the next press when one is due and at least
  // `spacing` game seconds have passed since the last.
  void Step(Runtime& runtime, ScriptedInput& input, double spacing);
  // Every press made, or stuck.
  bool finished() const { return (left_ == 0 && pending_.empty()) || !stuck_.empty(); }
  // Why it gave up; empty while it goes on.
  const std::string& stuck() const { return stuck_; }
  int presses() const { return made_; }

  // A headless run: presses as fast as the story lets it, then prints
  // {"autoplay": {"presses": N, "scene": ..., "chapterIndex": ..., "cutIndex": ...}}.
  // False when it got stuck (told on `errors`) or the game quit first.
  static bool RunHeadless(HeadlessDriver& driver, int presses, std::ostream& errors);

 private:
  using Batch = std::vector<InputEvent>;  // the events of one frame

  // Starts the next press, if anything can be pressed now.
  bool Press(Runtime& runtime);
  // Presses the node's centre, unless something in front would take the press.
  bool Tap(Runtime& runtime, const Node& target);
  // The first button on show in the screen's tree that takes the press.
  bool TapFirstButton(Runtime& runtime, const Node& screen);
  // The evidence window: its first button on show, or in a question the
  // next held evidence.
  bool PressEvidence(Runtime& runtime, const EvidenceUI& evidence);
  void Drag(Vec2 from, float dx);
  // The search of the background on show: a spot not yet touched in view,
  // else a drag towards one out of view, else the round starts again.
  bool Search(Runtime& runtime);
  // Chapter and cut, to tell whether the story moves on.
  std::string Position(Runtime& runtime) const;
  void Fail(Runtime& runtime, const std::string& why);

  int left_;
  int made_ = 0;
  std::deque<Batch> pending_;
  double readyAt_ = 0.0;
  double idleSince_ = -1.0;
  double quietSince_ = -1.0;  // since no line or choice shows
  std::string lastPosition_;
  int pressesHere_ = 0;
  bool listening_ = false;
  bool sceneLoaded_ = false;  // its components start in the next frame
  std::vector<WeakRef<ItemAvatar>> touched_;
  size_t evidencePicks_ = 0;
  bool busy_ = false;  // the game plays something that takes no press
  std::string stuck_;
};

}  // namespace cutline
