/*
 * Assembles what a run shares and puts it within reach of the session. The constructor loads the
 * settings first, because the outside services and the static configuration read from them. Bind
 * then lends the store and the services as raw pointers, and the destructor takes the process-wide
 * bindings back. SessionExitCode turns a failed content load into an exit code.
 */
#include "app/game_environment.h"

#include <iostream>

#include "app/game_setup.h"
#include "content/language.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "diagnostics/debug_panel_ui.h"
#include "engine/runtime.h"
#include "frontend/ad_network_manager.h"
#include "frontend/popup_rating.h"
#include "platform/environment.h"

namespace cutline {

namespace {

std::filesystem::path DataFolderOf(const GameOptions& options) {
  return options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
}

}  // namespace

GameEnvironment::GameEnvironment(const GameOptions& options)
    : dataFolder_(DataFolderOf(options)), language_(options.language) {
  DirectoryResourceFolder resources(options.resources);
  settings_ = Settings::Load(resources, EnvironmentWithPrefix(Settings::kEnvironmentPrefix),
                             options.settings);
  preferences_ = std::make_unique<SqlitePreferenceStore>(dataFolder_);
  // The lookup reads settings_, so the settings must be loaded before this call.
  outside_ = CreateOutsideServices([this](std::string_view name) { return settings_.Get(name); },
                                   dataFolder_, StandardErrorLog());
  GameManager::pqy = settings_.passphrase();
  PlayerPrefs::Bind(preferences_.get());
  AdNetworkManager::Configure(settings_);
  PopupRating::storeLink = settings_.storeLink();
  DebugPanelUI::Configure(settings_);
}

// The body runs before the members are destroyed, so PlayerPrefs lets go of the store while it
// still exists.
GameEnvironment::~GameEnvironment() {
  PlayerPrefs::Bind(nullptr);
  Language::UseDevice(nullptr);
  Language::ClearOverride();
}

void GameEnvironment::Bind(RuntimeServices& services, const DeviceInfo* device) {
  services.preferences = preferences_.get();
  services.ads = outside_.ads.get();
  services.reachability = outside_.reachability.get();
  services.analytics = outside_.analytics.get();
  services.storeLink = outside_.storeLink.get();
  Language::UseDevice(device);
  if (!language_.empty()) Language::SetOverride(language_);
}

int SessionExitCode(int ran) {
  // A failed load wins over the run's own code: ran = 0 still returns 2. A run without a
  // GameManager instance keeps its code.
  if (GameManager::HasInstance() && !GameManager::getInstance().tablesLoaded()) {
    const auto& problem = GameManager::getInstance().loadError();
    std::cerr << "cutline: cannot play: " << problem.value_or("the content did not load") << '\n';
    return 2;
  }
  return ran;
}

}  // namespace cutline
