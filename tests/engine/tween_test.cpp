/*
 * Checks easing curves, single tweens and sequences by playing them for a known number of 1/60 s
 * frames and reading the animated value. Tweens are set up by chained calls and then advance as
 * the runtime runs its frames. Values halfway through are checked on linear tweens, where they are
 * plain averages of start and end.
 */
#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/tween_manager.h"
#include "engine_test_support.h"

namespace cutline {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  const Ease all[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                      Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                      Ease::OutBack,  Ease::InOutBack, Ease::InCirc,     Ease::OutCirc,
                      Ease::InOutCirc};
  for (Ease ease : all) {
    // Zero may be off by rounding, but one must be exact, or a finished tween could stop just
    // short of its end value.
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "out-back overshoots before settling";
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
}

TEST(Tweens, ReachTheirEndValueAfterDelayPlusDurationAndCallBackOnce) {
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Bubble");
  int completed = 0;
  Tween tween = t.runtime.tweens()
                    .Scale(node, {1, 1}, 0.2)
                    .SetEase(Ease::OutBack)
                    .SetDelay(0.1)
                    .OnComplete([&] { ++completed; });
  node.SetLocalScale({0, 0});
  t.Frames(6);  // 0.1 s: the delay is over, nothing moved yet
  EXPECT_EQ(node.localScale(), (Vec2{0, 0}));
  // Now at 17 frames, about 0.283 s, just short of the 0.1 s delay plus 0.2 s duration; the 18th
  // frame gets there.
  t.Frames(11);
  EXPECT_TRUE(tween.IsPlaying());
  t.Frames(1);  // 0.3 s
  EXPECT_EQ(node.localScale(), (Vec2{1, 1}));
  EXPECT_FALSE(tween.IsPlaying());
  t.Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST(Tweens, FromModeShowsTheStartAtOnceAndEndsOnTheCurrentValue) {
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Panel");
  auto& image = node.AddComponent<Image>();
  image.SetAlpha(0.8f);
  // From swaps the roles: 0 becomes the start and the current 0.8 the end. After 15 of the 30
  // frames alpha is therefore 0.4.
  t.runtime.tweens().Fade(image, 0.0f, 0.5).SetEase(Ease::Linear).From();
  EXPECT_EQ(image.alpha(), 0.0f);
  t.Frames(15);
  EXPECT_NEAR(image.alpha(), 0.4f, 1e-5f);
  t.Frames(15);
  EXPECT_EQ(image.alpha(), 0.8f);
}

TEST(Tweens, KilledWithTheirTargetAndOnRequest) {
  TestRuntime t;
  Node& doomed = t.runtime.CreateNode("Doomed");
  Node& kept = t.runtime.CreateNode("Kept");
  bool called = false;
  Tween a = t.runtime.tweens().Move(doomed, {100, 0}, 1.0).OnComplete([&] { called = true; });
  Tween b = t.runtime.tweens().Move(kept, {100, 0}, 1.0).SetEase(Ease::Linear);
  t.Frames(3);
  t.runtime.Destroy(doomed);
  t.Frames(1);
  EXPECT_FALSE(a.IsPlaying());
  b.Kill(true);
  EXPECT_EQ(kept.anchoredPosition(), (Vec2{100, 0}));
  // Runs past the full second the dead tween would have needed, so a late callback would show.
  t.Frames(60);
  EXPECT_FALSE(called) << "a tween that died with its target does not complete";
  EXPECT_EQ(t.runtime.tweens().playingCount(), 0u);
}

TEST(Sequences, PlayTweensIntervalsAndCallbacksInTimelineOrder) {
  TestRuntime t;
  Node& node = t.runtime.CreateNode("Text");
  auto& label = node.AddComponent<Image>();
  label.SetAlpha(0.0f);
  std::vector<std::string> events;
  Sequence sequence = t.runtime.tweens().CreateSequence(&node);
  // The fade-in takes 0 to 0.5 s and the callback comes at 2.5 s. Join starts together with the
  // tween appended before it, so fade-out and scale share 2.5 to 3 s, and the last interval ends
  // at 4 s.
  sequence.Append(t.runtime.tweens().Fade(label, 1.0f, 0.5).SetEase(Ease::Linear))
      .AppendInterval(2.0)
      .AppendCallback([&] { events.push_back("held"); })
      .Append(t.runtime.tweens().Fade(label, 0.0f, 0.5).SetEase(Ease::Linear))
      .Join(t.runtime.tweens().Scale(node, {2, 2}, 0.5).SetEase(Ease::Linear))
      .AppendInterval(1.0)
      .OnComplete([&] { events.push_back("done"); });
  EXPECT_DOUBLE_EQ(sequence.duration(), 4.0);
  t.Frames(30);
  EXPECT_EQ(label.alpha(), 1.0f);
  t.Frames(120);  // 2.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"held"}));
  t.Frames(15);
  // Halfway from 1 to 0: the fade-out takes its start value when its turn comes, as alpha was
  // still 0 when it was created.
  EXPECT_NEAR(label.alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(node.localScale().x, 1.5f, 1e-5f);
  t.Frames(15);
  EXPECT_EQ(label.alpha(), 0.0f);
  // Nothing moves after 3 s, but the closing interval keeps the sequence playing until 4 s.
  EXPECT_TRUE(sequence.IsPlaying());
  t.Frames(60);
  EXPECT_EQ(events, (std::vector<std::string>{"held", "done"}));
  EXPECT_FALSE(sequence.IsPlaying());
}

}  // namespace
}  // namespace cutline
