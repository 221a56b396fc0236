/*
 * Plays the game from a text script on headless backends and answers in JSON lines. The
 * constructor points services_ at the driver's own members and registers the commands; Start must
 * come next, since it makes the runtime that the frame and script functions use. RunScript hands
 * each line to RunLine, which looks up the command and runs it. The input commands queue events in
 * input_ and then run frames for the game to react. A bad line travels back to RunScript as a
 * ScriptError, which ends the run.
 */
#include "engine/headless_driver.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/json_text.h"
#include "engine/node_dump.h"
#include "engine/scene_manager.h"

namespace cutline {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The entry's kind becomes a JSON key. Effects and music put their name under it and add a volume,
// music also a loop flag; musicVolume holds just the number, and other kinds hold true.
std::string SoundsJson(const std::vector<RecordingAudioBackend::Entry>& entries) {
  std::string out = "{\"sounds\":[";
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (i > 0) out += ',';
    out += "{\"time\":" + JsonNumber(e.time, 4) + ",\"" + e.kind + "\":";
    if (e.kind == "effect" || e.kind == "music") {
      out += JsonQuote(e.name) + ",\"volume\":" + JsonNumber(e.volume, 3);
      if (e.kind == "music") out += std::string(",\"loop\":") + (e.loop ? "true" : "false");
    } else if (e.kind == "musicVolume") {
      out += JsonNumber(e.volume, 3);
    } else {
      out += "true";
    }
    out += '}';
  }
  return out + "]}";
}

}  // namespace

std::string LocaleOfLanguage(std::string_view code) {
  if (code == "kr") return "ko_KR";
  if (code == "jp") return "ja_JP";
  if (code == "us") return "en_US";
  if (code == "cn") return "zh_Hans";
  if (code == "tw") return "zh_TW";
  return {};
}

// The initialisers read options_, not the options parameter, which has been moved from by then.
// This depends on options_ being declared before the members built from it.
HeadlessDriver::HeadlessDriver(HeadlessOptions options, std::ostream& out, std::ostream& errors)
    : options_(std::move(options)),
      out_(out),
      errors_(errors),
      resources_(options_.resources),
      input_(options_.screen),
      random_(options_.seed),
      device_(LocaleOfLanguage(options_.language)) {
  fonts_.SetLanguage(options_.language);
  services_.resources = &resources_;
  services_.fonts = &fonts_;
  services_.audio = &audio_;
  services_.random = &random_;
  services_.device = &device_;
  services_.renderer = &renderer_;
  services_.events = &input_;
  services_.log = [this](const std::string& message) { errors_ << "cutline: " << message << '\n'; };
  RegisterBuiltInCommands();
}

// Members go in reverse order of declaration, so runtime_ is destroyed before the backends that
// services_ points to. Keep it declared after them.
HeadlessDriver::~HeadlessDriver() = default;

// The order matters: the time source reads runtime_, so the runtime is made first, and setup runs
// before the scene loads so that its component types are registered by then.
void HeadlessDriver::Start(const std::function<void(Runtime&, HeadlessDriver&)>& setup) {
  runtime_ = std::make_unique<Runtime>(services_);
  audio_.SetTimeSource([this] { return runtime_->time().time; });
  if (setup) setup(*runtime_, *this);
  runtime_->scenes().LoadSceneNow(options_.firstScene);
}

void HeadlessDriver::Print(const std::string& jsonLine) {
  out_ << jsonLine << '\n' << std::flush;
}

// Checks for a quit before each frame, so it may run fewer frames than asked. The clock steps
// first, then the runtime advances by the same fixed frame length.
void HeadlessDriver::RunFrames(int frames) {
  for (int i = 0; i < frames && !runtime_->quitRequested(); ++i) {
    clock_.Step();
    runtime_->Frame(VirtualClock::kFrame);
  }
}

int HeadlessDriver::RunWithoutScript() {
  RunFrames(options_.framesWithoutScript);
  runtime_->Quit();
  return 0;
}

int HeadlessDriver::RunScript(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) {
    errors_ << "cutline: cannot read the script " << script.string() << '\n';
    return 1;
  }
  // Counts every line, blank ones and comments included, so that the number in an error message
  // matches the file.
  int number = 0;
  for (std::string line; std::getline(in, line) && !quitting_;) {
    ++number;
    // Scripts with Windows line endings would otherwise carry a carriage return into the last
    // argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      RunLine(line);
    } catch (const ScriptError& error) {
      errors_ << script.string() << ":" << number << ": " << error.what() << '\n';
      return 1;
    }
    if (runtime_->quitRequested()) break;
  }
  runtime_->Quit();
  return 0;
}

// Splits off the first word as the command name. The remainder is passed twice: as separate words,
// and as raw text with its inner and trailing spaces kept. Blank lines and lines whose first
// visible character is # do nothing.
void HeadlessDriver::RunLine(const std::string& line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line[start] == '#') return;
  size_t end = line.find_first_of(" \t", start);
  std::string name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string rest;
  if (end != std::string::npos) {
    size_t from = line.find_first_not_of(" \t", end);
    if (from != std::string::npos) rest = line.substr(from);
  }
  const ScriptCommandRegistry::Entry* entry = commands_.Find(name);
  if (!entry) throw ScriptError("unknown command '" + name + "'");
  ScriptContext context(*this, name, Words(rest), rest);
  entry->run(context);
}

// Each check guards the next one: the node must be found before its visibility can be asked. A
// hidden node is refused, so a script cannot tap what a player would not see.
Vec2 HeadlessDriver::CentreOf(ScriptContext& context, const std::string& path) {
  if (path.empty() || path.front() != '/') context.Fail("a node path starts with '/': " + path);
  Node* node = runtime_->Find(path);
  if (!node) context.Fail("no node at " + path);
  if (!node->visible()) context.Fail("the node at " + path + " is hidden");
  return node->worldRect().center();
}

void HeadlessDriver::RegisterBuiltInCommands() {
  using Phase = PointerInput::Phase;
  commands_.Add("tap", "tap PATH | tap X Y", [this](ScriptContext& c) {
    c.ExpectArgs(1, 2);
    // One argument is a node path and two are coordinates. Press and release are queued together,
    // so a tap takes a single frame.
    Vec2 at = c.args().size() == 1 ? CentreOf(c, c.args()[0]) : Vec2{c.Number(0), c.Number(1)};
    input_.Push(PointerInput{Phase::Press, at, 0});
    input_.Push(PointerInput{Phase::Release, at, 0});
    RunFrames(1);
  });
  commands_.Add("drag", "drag X Y DX DY", [this](ScriptContext& c) {
    c.ExpectArgs(4, 4);
    // Press, five equal moves on five frames, release: a finger's pace.
    constexpr int kSteps = 5;
    Vec2 at{c.Number(0), c.Number(1)};
    // For "drag 100 200 50 0" the step is (10, 0): the moves go to x = 110, 120, 130, 140 and 150,
    // the release comes at 150, and the whole drag takes seven frames.
    Vec2 step = Vec2{c.Number(2), c.Number(3)} * (1.0f / kSteps);
    input_.Push(PointerInput{Phase::Press, at, 0});
    RunFrames(1);
    for (int i = 0; i < kSteps; ++i) {
      at = at + step;
      input_.Push(PointerInput{Phase::Move, at, 0});
      RunFrames(1);
    }
    input_.Push(PointerInput{Phase::Release, at, 0});
    RunFrames(1);
  });
  commands_.Add("key", "key NAME", [this](ScriptContext& c) {
    c.ExpectArgs(1, 1);
    input_.Push(KeyInput{c.args()[0]});
    RunFrames(1);
  });
  commands_.Add("type", "type TEXT", [this](ScriptContext& c) {
    if (c.rest().empty()) c.Fail("expected type TEXT");
    // Uses the raw rest of the line rather than the words, so several spaces in a row survive.
    input_.Push(TextInput{c.rest()});
    RunFrames(1);
  });
  commands_.Add("wait", "wait SECONDS", [this](ScriptContext& c) {
    c.ExpectArgs(1, 1);
    float seconds = c.Number(0);
    if (seconds < 0) c.Fail("a wait cannot be negative");
    // Rounds up to whole frames at 60 a second. The small subtraction absorbs float error: 0.1 is
    // stored slightly too large and gives 6.00000009 frames, which would otherwise round up to 7
    // instead of 6.
    RunFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
  });
  commands_.Add("frames", "frames N", [this](ScriptContext& c) {
    c.ExpectArgs(1, 1);
    int frames = c.Integer(0);
    if (frames < 0) c.Fail("a frame count cannot be negative");
    RunFrames(frames);
  });
  commands_.Add("dump", "dump [PATH]", [this](ScriptContext& c) {
    c.ExpectArgs(0, 1);
    // Without a path, the root nodes are dumped in order inside one object that also names the
    // active scene.
    if (c.args().empty()) {
      std::string out =
          "{\"scene\":" + JsonQuote(runtime_->scenes().activeScene()) + ",\"nodes\":[";
      for (size_t i = 0; i < runtime_->roots().size(); ++i) {
        if (i > 0) out += ',';
        out += DumpNode(*runtime_->roots()[i]);
      }
      c.Print(out + "]}");
      return;
    }
    const std::string& path = c.args()[0];
    // front() has a character to read because Words yields no empty word. A path without a leading
    // slash is reported like a missing node.
    Node* node = path.front() == '/' ? runtime_->Find(path) : nullptr;
    if (!node) c.Fail("no node at " + path);
    c.Print(DumpNode(*node));
  });
  commands_.Add("sounds", "sounds", [this](ScriptContext& c) {
    c.ExpectArgs(0, 0);
    c.Print(SoundsJson(audio_.TakeEntries()));
  });
  commands_.Add("screenshot", "screenshot FILE.png", [this](ScriptContext& c) {
    c.ExpectArgs(1, 1);
    if (!screenshot_) c.Fail("this build draws no screenshots");
    // Brings the layout up to date first, since the picture is taken between frames.
    runtime_->ApplyLayout();
    std::string error = screenshot_(*runtime_, c.args()[0]);
    if (!error.empty()) c.Fail(error);
    c.Print("{\"screenshot\":" + JsonQuote(c.args()[0]) + "}");
  });
  commands_.Add("quit", "quit", [this](ScriptContext& c) {
    c.ExpectArgs(0, 0);
    // Only sets the flag; RunScript sees it before running another line and then quits the runtime
    // itself.
    quitting_ = true;
  });
}

}  // namespace cutline
