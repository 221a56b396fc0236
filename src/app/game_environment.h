#pragma once

#include <filesystem>
#include <memory>

#include "core/settings.h"
#include "platform/directory_resource_folder.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/services/service_factory.h"

namespace cutline {

class DeviceInfo;
struct GameOptions;
struct RuntimeServices;

// What a run of the game shares between the window and the headless forms:
// the build settings, the player's preference store, the outside services,
// and the process-wide bindings the session's components reach them by (the
// cipher passphrase, the preference access point, the language). Made
// before the runtime, outlives it. Throws with a message naming the problem
// when a setting, the store or a service cannot be used.
class GameEnvironment {
 public:
  explicit GameEnvironment(const GameOptions& options);
  ~GameEnvironment();
  GameEnvironment(const GameEnvironment&) = delete;
  GameEnvironment& operator=(const GameEnvironment&) = delete;

  const Settings& settings() const { return settings_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  PreferenceStore& preferences() { return *preferences_; }

  // Puts the store and the outside services into `services` and binds the
  // language to `device` (with the --lang override on top).
  void Bind(RuntimeServices& services, const DeviceInfo* device);

 private:
  std::filesystem::path dataFolder_;
  Settings settings_;
  std::unique_ptr<SqlitePreferenceStore> preferences_;
  OutsideServices outside_;
  std::string language_;
};

// The exit code of a finished run: 2 when the session could not load its
// content (told on standard error), else `ran`.
int SessionExitCode(int ran);

}  // namespace cutline
