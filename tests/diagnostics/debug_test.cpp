/*
 * Checks the Debug facade: how it fills numbered places in a format string, and what line each
 * kind of call leaves in the running session's log. The second test needs a started ScenarioWorld,
 * since its errors list is where the lines arrive, in call order.
 */
#include "diagnostics/debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "scenario_world.h"

namespace cutline {
namespace {

using ::testing::ElementsAre;
using testing::ScenarioWorld;

TEST(Debug, FormatsPlaceArgumentsByPosition) {
  struct Case {
    const char* format;
    std::vector<std::string> arguments;
    const char* text;
  };
  const Case cases[] = {
      {"cut {0} of chapter {1}", {"7", "2"}, "cut 7 of chapter 2"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      // Places without an argument, or that are no place at all, stay.
      {"{2} and {0}", {"x"}, "{2} and x"},
      {"{x} {} {-1} {0", {"x"}, "{x} {} {-1} {0"},
      {"closing } alone", {}, "closing } alone"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Debug::Format(c.format, c.arguments), c.text) << c.format;
  }
}

TEST(Debug, WritesEveryKindOfCallToTheSessionsLog) {
  ScenarioWorld world({});
  world.Start(false);
  world.errors.clear();
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogErrorFormat("cut {0} has {1} choices", 12, 3.5);
  Debug::LogException(std::runtime_error("thrown"));
  // Colour parts from 0 to 1 become two hex digits each, so {1, 0, 0, 1} reads #ff0000ff. The ray
  // gives no colour and is logged as white.
  Debug::DrawLine({0, 0}, {10, 20.5f}, {1, 0, 0, 1});
  Debug::DrawRay({1, 2}, {0, 1});
  // Of the three Assert calls just the first logs a line: the second holds, and the form with a
  // message stays silent even on false.
  Debug::Assert(false);
  Debug::Assert(true);
  Debug::Assert(false, "a message turns the check off");
  EXPECT_THAT(world.errors, ElementsAre("plain", "careful", "cut 12 has 3.5 choices", "thrown",
                                        "line (0, 0) to (10, 20.5) #ff0000ff",
                                        "ray (1, 2) along (0, 1) #ffffffff", "assertion failed"));
}

}  // namespace
}  // namespace cutline
