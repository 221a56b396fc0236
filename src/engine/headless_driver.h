#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/script_commands.h"
#include "platform/directory_resource_folder.h"
#include "platform/headless/fixed_advance_font_backend.h"
#include "platform/headless/fixed_device_info.h"
#include "platform/headless/null_renderer.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/virtual_clock.h"
#include "platform/seeded_random.h"

namespace cutline {

struct HeadlessOptions {
  std::filesystem::path resources;
  std::string language = "us";  // kr, jp, us, cn, tw
  std::string firstScene = "First";
  uint64_t seed = 1;
  Size screen{540, 960};
  // Frames run without a script before the run ends (unless the game quits).
  int framesWithoutScript = 60 * 60;
};

// Runs the game without a window, for tests and automation: headless
// backends, a clock that advances exactly one frame per step, input from a
// script of one command a line (see RegisterBuiltInCommands), output as
// JSON lines. The app fills in what it has (preference store, outside
// services, a screenshot maker), registers the libraries' components and
// commands in `setup`, and calls Run.
class HeadlessDriver {
 public:
  // Draws the current frame into a PNG file; the error text, or empty.
  using ScreenshotMaker = std::function<std::string(Runtime&, const std::filesystem::path&)>;

  HeadlessDriver(HeadlessOptions options, std::ostream& out, std::ostream& errors);
  ~HeadlessDriver();

  // The services the runtime will be made with; add to them before Start.
  RuntimeServices& services() { return services_; }
  ScriptCommandRegistry& commands() { return commands_; }
  void SetScreenshotMaker(ScreenshotMaker maker) { screenshot_ = std::move(maker); }

  // Makes the runtime, lets `setup` register components and commands, and
  // loads the first scene. Throws LayoutError when the scene cannot load.
  void Start(const std::function<void(Runtime&, HeadlessDriver&)>& setup);
  // Runs a script (or, with no script, frames until the game quits or the
  // frame budget ends). 0 when it ran through, 1 at a bad line (told on the
  // error stream with the file and line number).
  int RunScript(const std::filesystem::path& script);
  int RunWithoutScript();

  Runtime& runtime() { return *runtime_; }
  ScriptedInput& input() { return input_; }
  RecordingAudioBackend& audio() { return audio_; }
  const VirtualClock& clock() const { return clock_; }
  void RunFrames(int frames);
  void Print(const std::string& jsonLine);
  bool quitting() const { return quitting_; }

 private:
  void RegisterBuiltInCommands();
  void RunLine(const std::string& line);
  Vec2 CentreOf(ScriptContext& context, const std::string& path);

  HeadlessOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
  DirectoryResourceFolder resources_;
  FixedAdvanceFontBackend fonts_;
  RecordingAudioBackend audio_;
  NullRenderer renderer_;
  VirtualClock clock_;
  ScriptedInput input_;
  SeededRandom random_;
  FixedDeviceInfo device_;
  RuntimeServices services_;
  ScriptCommandRegistry commands_;
  ScreenshotMaker screenshot_;
  std::unique_ptr<Runtime> runtime_;
  bool quitting_ = false;
};

// The locale a language code stands for ("kr" → "ko_KR"); empty for an
// unknown code.
std::string LocaleOfLanguage(std::string_view code);

}  // namespace cutline
