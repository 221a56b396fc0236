/*
 * Gives script commands checked access to their words and keeps the table they are looked up in.
 * Bad input of any kind ends in Fail, whose ScriptError starts with the command's name.
 */
#include "engine/script_commands.h"

#include <charconv>
#include <cmath>

#include "engine/headless_driver.h"

namespace cutline {

Runtime& ScriptContext::runtime() const {
  return driver_.runtime();
}

void ScriptContext::ExpectArgs(size_t minimum, size_t maximum) const {
  if (args_.size() < minimum || args_.size() > maximum) {
    // The entry can be null when the context's name isn't registered; the name then stands in for
    // the usage.
    const ScriptCommandRegistry::Entry* entry = driver_.commands().Find(name_);
    Fail("expected " + (entry ? entry->usage : name_));
  }
}

// Call ExpectArgs first: an index past the words throws std::out_of_range from at(), not
// ScriptError.
float ScriptContext::Number(size_t index) const {
  const std::string& word = args_.at(index);
  float value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed, so "1.5x" fails at the x. from_chars also accepts "inf" and
  // "nan", which isfinite turns away.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail("'" + word + "' is not a number");
  }
  return value;
}

int ScriptContext::Integer(size_t index) const {
  const std::string& word = args_.at(index);
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // "12.5" stops at the point and fails; a value too large for int sets error.
  if (error != std::errc{} || end != word.data() + word.size())
    Fail("'" + word + "' is not an integer");
  return value;
}

void ScriptContext::Print(const std::string& jsonLine) const {
  driver_.Print(jsonLine);
}

void ScriptContext::Fail(const std::string& message) const {
  throw ScriptError(name_ + ": " + message);
}

void ScriptCommandRegistry::Add(std::string name, std::string usage, Command command) {
  if (commands_.count(name))
    throw std::invalid_argument("script command '" + name + "' is added twice");
  commands_.emplace(std::move(name), Entry{std::move(usage), std::move(command)});
}

const ScriptCommandRegistry::Entry* ScriptCommandRegistry::Find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

// Sorted by name, because the map is, whatever the order of Add calls.
std::vector<std::string> ScriptCommandRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : commands_) out.push_back(name);
  return out;
}

}  // namespace cutline
