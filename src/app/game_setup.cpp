/*
 * Turns the parsed options into a running game and its exit code. Both forms create a
 * GameEnvironment, bind its services before the runtime uses them, register the same components,
 * apply the start warp and then run. The headless form lets a HeadlessDriver advance the frames
 * for autoplay or a script, while the window form builds the SDL backends itself and paces frames
 * by the clock. Standard exceptions end either form with a message and code 2.
 */
#include "app/game_setup.h"

#include <iostream>
#include <optional>

#include "app/game_autoplay.h"
#include "app/game_autoplay_input.h"
#include "app/game_environment.h"
#include "content/content_components.h"
#include "content/language.h"
#include "core/session_commands.h"
#include "core/utility.h"
#include "diagnostics/diagnostics_components.h"
#include "engine/component_registry.h"
#include "engine/draw_pass.h"
#include "engine/headless_driver.h"
#include "engine/input_router.h"
#include "engine/layout_error.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "frontend/frontend_components.h"
#include "frontend/splash_components.h"
#include "hud/hud_components.h"
#include "investigation/investigation_components.h"
#include "platform/environment.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/sdl/screenshot_path.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_device_info.h"
#include "platform/sdl/sdl_font_backend.h"
#include "platform/sdl/sdl_library_versions.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/seeded_random.h"
#include "platform/steady_clock.h"
#include "scenario/scenario_commands.h"
#include "scenario/scenario_components.h"
#include "scenes/scenes_components.h"
#include "stage/stage_components.h"

namespace cutline {

// The window form passes a null driver, so it gets the components without the script commands.
void RegisterGameLibraries(Runtime& runtime, HeadlessDriver* driver) {
  if (driver) RegisterSessionCommands(driver->commands());
  if (driver) RegisterScenarioCommands(driver->commands());
  if (driver) RegisterDiagnosticsCommands(driver->commands());
  ComponentRegistry& components = runtime.components();
  RegisterContentComponents(components);
  RegisterScenarioComponents(components);
  RegisterStageComponents(components);
  RegisterFrontendComponents(components);
  RegisterSplashComponents(components);
  RegisterHudComponents(components);
  RegisterHintComponents(components);
  RegisterInvestigationComponents(components);
  RegisterScenesComponents(components);
  RegisterDiagnosticsComponents(components);
}

std::string VersionText() {
  std::string text = std::string("cutline ") + CUTLINE_VERSION + "\n";
  text += OpenSslVersion() + "\n";
  text += SqliteVersion() + "\n";
  for (const auto& line : SdlLibraryVersions()) text += line + "\n";
  return text;
}

namespace {

// Screenshots of a headless run: the frame is drawn again by the SDL
// renderer onto an offscreen surface of the screen's size.
HeadlessDriver::ScreenshotMaker OffscreenScreenshots(const ResourceFolder& resources,
                                                     std::string language) {
  // The returned closure shares ownership of the fonts, so they outlive this function and serve
  // each later screenshot. `resources` is held by reference only, so the caller's folder must
  // exist whenever a screenshot is taken.
  auto fonts = std::make_shared<SdlFontBackend>(std::cerr);
  return [fonts, &resources, language](Runtime& runtime,
                                       const std::filesystem::path& file) -> std::string {
    try {
      Vec2 canvas = runtime.canvasSize();
      // The picture is 540 wide and keeps the canvas's proportions, with 0.5 added to round the
      // height: a 1080x1920 canvas gives 960, a 720x1281 one 960.75 and so 961.
      Size size{540, static_cast<int>(540.0f * canvas.y / canvas.x + 0.5f)};
      auto renderer = SdlRenderer::Offscreen(size, resources, *fonts, std::cerr);
      // Lines are measured with the fonts that draw them, then the run goes
      // on measuring as before.
      FontBackend* measuring = runtime.services().fonts;
      fonts->SetLanguage(language);
      runtime.services().fonts = fonts.get();
      DrawPass(runtime, *renderer).Draw();
      runtime.services().fonts = measuring;
      return renderer->SavePng(file);
    } catch (const std::exception& error) {
      return error.what();
    }
  };
}

}  // namespace

int RunHeadless(const GameOptions& options) {
  HeadlessOptions headless;
  headless.resources = options.resources;
  // This default reaches the driver and the screenshot fonts. The environment still sees an empty
  // language and sets no override.
  headless.language = options.language.empty() ? "us" : options.language;
  headless.firstScene = options.firstScene;
  try {
    // Declared before the driver and so destroyed after it: the driver's services point to the
    // store and services held here.
    GameEnvironment environment(options);
    HeadlessDriver driver(headless, std::cout, std::cerr);
    environment.Bind(driver.services(), driver.services().device);
    DirectoryResourceFolder screenshotResources(options.resources);
    driver.SetScreenshotMaker(OffscreenScreenshots(screenshotResources, headless.language));
    driver.Start([](Runtime& runtime, HeadlessDriver& d) { RegisterGameLibraries(runtime, &d); });
    auto frame = [&] { driver.RunFrames(1); };
    if (!ApplyStartWarp(driver.runtime(), options.warp, frame, std::cerr)) return 2;
    if (options.autoplay > 0) {
      // A stuck or quit autoplay gives 1, unless the content failed to load, which gives 2.
      if (!GameAutoplay::RunHeadless(driver, options.autoplay, std::cerr))
        return SessionExitCode(1);
      // With a script as well, the script goes on from where the autoplay left the game.
      if (options.script.empty()) return SessionExitCode(0);
    }
    int ran = options.script.empty() ? driver.RunWithoutScript() : driver.RunScript(options.script);
    return SessionExitCode(ran);
  } catch (const std::exception& error) {
    std::cerr << "cutline: cannot start: " << error.what() << '\n';
    return 2;
  }
}

// The services hold plain pointers to the locals made here, so the runtime is built after them
// and, by reverse destruction, goes before them.
int RunWindow(const GameOptions& options) {
  try {
    GameEnvironment environment(options);
    DirectoryResourceFolder resources(options.resources);
    SdlWindowConfig config = options.window;
    config.title = environment.settings().windowTitle();
    SdlWindow window(config);
    SdlFontBackend fonts(std::cerr);
    auto renderer = SdlRenderer::ForWindow(window, resources, fonts, std::cerr);
    SdlAudioBackend audio(resources, std::cerr);
    SdlDeviceInfo device(environment.dataFolder(), std::cerr);
    SteadyClock clock;
    // Seeds from the clock in nanoseconds, so 1.5 s enters the XOR as 1500000000.
    SeededRandom random(static_cast<uint64_t>(clock.Now() * 1e9) ^ 0x5eedULL);

    RuntimeServices services;
    services.resources = &resources;
    services.fonts = &fonts;
    services.audio = &audio;
    services.random = &random;
    services.device = &device;
    services.renderer = renderer.get();
    std::optional<GameAutoplayInput> autoplay;
    if (options.autoplay > 0) autoplay.emplace(window, options.autoplay, std::cerr);
    // The cast gives both branches one pointer type. With autoplay on, the runtime polls the
    // wrapper, which asks the window first.
    services.events = autoplay ? static_cast<EventSource*>(&*autoplay) : &window;
    environment.Bind(services, &device);
    // Must follow Bind, which sets the device and the override the language code comes from.
    fonts.SetLanguage(Language::GetLanguageCode());
    Runtime runtime(services);
    RegisterGameLibraries(runtime, nullptr);
    // F12 keeps the frame being drawn as a picture in the data folder.
    runtime.input().onKey.AddListener([&](const std::string& key) {
      if (key == "F12") renderer->CaptureFrame(NextScreenshotPath(environment.dataFolder()));
    });
    runtime.scenes().LoadSceneNow(options.firstScene);
    // The warp's frames pass zero elapsed seconds.
    auto frame = [&] { runtime.Frame(0); };
    if (!ApplyStartWarp(runtime, options.warp, frame, std::cerr)) return 2;

    // Read after the warp, so the time spent loading and warping does not count in the first
    // frame.
    double last = clock.Now();
    while (!runtime.quitRequested()) {
      double now = clock.Now();
      if (autoplay) autoplay->Step(runtime);
      runtime.Frame(now - last);
      last = now;
      // The deadline counts from the frame's start, not its end: at 60 frames a second, a frame
      // that took 10 ms waits about 6.7 ms more.
      clock.WaitUntil(now + 1.0 / runtime.targetFrameRate());
    }
    return SessionExitCode(0);
  } catch (const std::exception& error) {
    std::cerr << "cutline: " << error.what() << '\n';
    return 2;
  }
}

}  // namespace cutline
