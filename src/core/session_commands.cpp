#include "core/session_commands.h"

#include <string>

#include "core/cipher_error.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "core/record_json.h"
#include "core/utility.h"
#include "engine/json_text.h"
#include "engine/script_commands.h"

namespace cutline {

namespace {

bool IsRecordKey(std::string_view key) {
  return key == GameManager::kDataKey || key == GameManager::kLastSelectPointKey ||
         key.starts_with(GameManager::kCaptureKey);
}

// A stored record as its JSON, or a string saying why it cannot be read.
std::string DecipheredRecord(const std::string& stored) {
  try {
    std::string text = Utility::Decrypt(stored, GameManager::pqy);
    RecordJson::Read(text);  // shown only when it is a record the game can read
    return text;
  } catch (const std::exception& error) {
    return JsonQuote(std::string("unreadable record: ") + error.what());
  }
}

void PrintRecord(ScriptContext& context) {
  context.ExpectArgs(0, 0);
  if (!GameManager::HasInstance()) context.Fail("no game session is running");
  const UserData& record = GameManager::getInstance().GetLocalDataHandler().GetUserData();
  context.Print("{\"record\":" + RecordJson::Write(record) + "}");
}

void PrintPreferences(ScriptContext& context) {
  context.ExpectArgs(0, 0);
  const PreferenceStore& store = PlayerPrefs::Store();
  // A key holds a string or an integer; a string read of an integer key
  // gives the default, which no stored text can equal.
  static const std::string kNotText("\x01");
  std::string line = "{\"prefs\":{";
  bool first = true;
  for (const std::string& key : store.Keys()) {
    if (!first) line += ',';
    first = false;
    line += JsonQuote(key) + ':';
    std::string text = store.GetString(key, kNotText);
    if (text == kNotText) {
      line += std::to_string(store.GetInt(key));
    } else if (IsRecordKey(key) && !text.empty()) {
      line += DecipheredRecord(text);
    } else {
      line += JsonQuote(text);
    }
  }
  context.Print(line + "}}");
}

}  // namespace

void RegisterSessionCommands(ScriptCommandRegistry& commands) {
  commands.Add("record", "record", PrintRecord);
  commands.Add("prefs", "prefs", PrintPreferences);
}

}  // namespace cutline
