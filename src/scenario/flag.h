#pragma once

#include <string>
#include <string_view>

#include "content/command_table.h"
#include "engine/object.h"

namespace cutline {

class Item;

// One command of a cut or an item on its way to the flag checker: the
// command, its value exactly as written, and the cut or item carrying it.
class Flag : public Object {
 public:
  using FlagName = cutline::FlagName;

  Flag(FlagName name, std::string value, ObjectRef root)
      : name(name), value(std::move(value)), root(std::move(root)) {}

  // The command of a `flag` entry: exact and case-sensitive; any other
  // text, the empty text and " Stop" included, is NONE. The content
  // validator reads the same table.
  static FlagName FindFlagName(std::string_view jsonValue) {
    return CommandTable::FindFlagName(jsonValue);
  }

  // The root as an item; null when a cut (or nothing) carries the command.
  const Item* RootItem() const;

  FlagName name;
  std::string value;
  ObjectRef root;
};

}  // namespace cutline
