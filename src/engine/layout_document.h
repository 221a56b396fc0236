#pragma once

// Internal to the layout code: the parsed form of one layout file.

#include <simdjson.h>

#include <string>

namespace cutline {

struct LayoutDocument {
  std::string file;  // "prefabs/Choice.json", for messages
  bool scene = false;
  simdjson::dom::document json;

  simdjson::dom::element root() const { return json.root(); }
};

}  // namespace cutline
