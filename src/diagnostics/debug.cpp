/*
 * Builds lines of text from messages, exceptions, shapes and failed conditions and sends them
 * through Write. Write picks the destination at each call, so lines move from standard error to
 * the session's log once a GameManager exists. The formatting helpers only build strings and touch
 * no shared state.
 */
#include "diagnostics/debug.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "core/game_manager.h"
#include "engine/runtime.h"

namespace cutline {

namespace {

std::string Point(Vec2 point) {
  std::ostringstream text;
  text << '(' << point.x << ", " << point.y << ')';
  return text.str();
}

// Adding 0.5 before the cast rounds to the nearest step: a component of 0.5 becomes 128, written
// as 80.
std::string Hex(Color color) {
  auto byte = [](float component) {
    float clamped = component < 0.0f ? 0.0f : (component > 1.0f ? 1.0f : component);
    return static_cast<unsigned>(clamped * 255.0f + 0.5f);
  };
  // One '#', eight digits and the terminator fill the 10 characters exactly; the clamp keeps each
  // component to two digits.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
                byte(color.a));
  return text;
}

}  // namespace

void Debug::Write(std::string_view line) {
  // The session's log is where a headless run and a test collect the lines.
  if (GameManager::HasInstance()) {
    GameManager::getInstance().runtime().LogError(std::string(line));
  } else {
    std::cerr << "cutline: " << line << '\n';
  }
}

void Debug::Log(std::string_view message) {
  Write(message);
}

void Debug::LogWarning(std::string_view message) {
  Write(message);
}

void Debug::LogError(std::string_view message) {
  Write(message);
}

void Debug::LogException(const std::exception& exception) {
  Write(exception.what());
}

void Debug::DrawLine(Vec2 start, Vec2 end, Color color) {
  Write("line " + Point(start) + " to " + Point(end) + " " + Hex(color));
}

void Debug::DrawRay(Vec2 start, Vec2 direction, Color color) {
  Write("ray " + Point(start) + " along " + Point(direction) + " " + Hex(color));
}

void Debug::Break() {
  Write("break");
}

void Debug::Assert(bool condition) {
  if (!condition) Write("assertion failed");
}

void Debug::Assert(bool, std::string_view) {}

// A single pass from left to right writes to a separate text, so braces inside an inserted
// argument are not interpreted again. With the argument x, "{{{0}}}" becomes "{x}".
std::string Debug::Format(std::string_view format, const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Doubled braces are tested before placeholders; otherwise "{{0}}" would insert the argument
    // instead of giving "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      text += c;
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = format.find('}', i + 1);
      if (close != std::string_view::npos) {
        const char* first = format.data() + i + 1;
        const char* last = format.data() + close;
        size_t index = 0;
        auto [end, error] = std::from_chars(first, last, index);
        // The digits must fill the whole space between the braces, so "{}", "{ 0}", "{0:x}" and an
        // index past the list fall through and are copied as written.
        if (error == std::errc() && end == last && first != last && index < arguments.size()) {
          text += arguments[index];
          // The loop's increment then steps past the closing brace.
          i = close;
          continue;
        }
      }
    }
    text += c;
  }
  return text;
}

}  // namespace cutline
