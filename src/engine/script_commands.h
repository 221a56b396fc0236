#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cutline {

class HeadlessDriver;
class Runtime;

// A script line that cannot be run; the driver adds the file and line.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

// What a script command gets: its words, the driver (to step frames and
// feed input) and a way to print its JSON line.
class ScriptContext {
 public:
  ScriptContext(HeadlessDriver& driver, std::string name, std::vector<std::string> args,
                std::string rest)
      : driver_(driver), name_(std::move(name)), args_(std::move(args)), rest_(std::move(rest)) {}

  HeadlessDriver& driver() const { return driver_; }
  Runtime& runtime() const;
  const std::string& name() const { return name_; }
  // The words after the command's name.
  const std::vector<std::string>& args() const { return args_; }
  // Everything after the command's name, as written (for `type TEXT`).
  const std::string& rest() const { return rest_; }

  // Checks the number of words, failing with the usage otherwise.
  void ExpectArgs(size_t minimum, size_t maximum) const;
  float Number(size_t index) const;
  int Integer(size_t index) const;
  // Prints one JSON line on the driver's output.
  void Print(const std::string& jsonLine) const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  HeadlessDriver& driver_;
  std::string name_;
  std::vector<std::string> args_;
  std::string rest_;
};

// The commands a headless script may use, by name. The driver adds its
// own; libraries add theirs (the game's `record`, `prefs`, `new-game` ...)
// through a registration function the app calls.
class ScriptCommandRegistry {
 public:
  using Command = std::function<void(ScriptContext&)>;
  struct Entry {
    std::string usage;  // "tap PATH | tap X Y"
    Command run;
  };

  // Throws std::invalid_argument when the name is taken.
  void Add(std::string name, std::string usage, Command command);
  const Entry* Find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Entry, std::less<>> commands_;
};

}  // namespace cutline
