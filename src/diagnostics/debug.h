#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// The logging facade a tester's build offers to code under investigation:
// every call ends up as one line of the game's own log (the running
// session's error log, standard error before a session exists). The game
// itself does not call it.
//
// Formats name their arguments by position, "{0}", "{1}"; "{{" and "}}"
// stand for braces. A place without an argument is left as written, so a
// wrong format never stops the caller.
class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    Log(Format(format, {Text(args)...}));
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    LogWarning(Format(format, {Text(args)...}));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Format(format, {Text(args)...}));
  }

  // The game draws no debugging shapes over the canvas; a line or ray is
  // written to the log in layout units instead.
  static void DrawLine(Vec2 start, Vec2 end, Color color = {});
  static void DrawRay(Vec2 start, Vec2 direction, Color color = {});
  // Marks the place in the log; play goes on, as there is no debugger to
  // hand control to.
  static void Break();
  static constexpr bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }

  // A false condition is logged as an error. With a message nothing is
  // checked at all: callers that pass one get no report (kept as testers'
  // builds have always had it; the game makes no such call).
  static void Assert(bool condition);
  static void Assert(bool condition, std::string_view message);

  static std::string Format(std::string_view format, const std::vector<std::string>& arguments);

 private:
  template <class T>
  static std::string Text(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
  static void Write(std::string_view line);
};

}  // namespace cutline
