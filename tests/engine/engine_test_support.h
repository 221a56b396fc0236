#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/headless/fixed_advance_font_backend.h"
#include "platform/headless/virtual_clock.h"

namespace cutline {

// A runtime with headless fonts, stepped one 1/60 s frame at a time, that
// keeps its error lines.
struct TestRuntime {
  FixedAdvanceFontBackend fonts;
  std::vector<std::string> errors;
  Runtime runtime{Services()};

  RuntimeServices Services() {
    RuntimeServices services;
    services.fonts = &fonts;
    services.log = [this](const std::string& m) { errors.push_back(m); };
    return services;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(VirtualClock::kFrame);
  }
};

// Writes down the callbacks it gets, as "name:Callback".
struct CallLog {
  std::vector<std::string> lines;
};

class Recorder : public Behaviour {
 public:
  Recorder(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Update() override {
    if (updates++ == 0) Note("Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log_.lines.push_back(name_ + ":" + what); }
  CallLog& log_;
  std::string name_;
};

}  // namespace cutline
