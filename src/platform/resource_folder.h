#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// The game's read-only resource folder. Names are relative paths with "/"
// separators; pictures and sounds are named without extension and resolved
// here, so content never depends on the file format.
//   text/<name>          enciphered content files
//   sheets/<name>.json   sheet records
//   scenes/<name>.json, prefabs/<name>.json   layouts
//   pictures/<name>.svg|.png, sounds/<name>.ogg|.wav
//   settings.json
class ResourceFolder {
 public:
  virtual ~ResourceFolder() = default;

  // The bytes of a file, or nothing when it cannot be read.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  virtual bool Exists(std::string_view path) const = 0;
  // The relative paths of the files directly inside a folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  // Where a path lives, for messages ("/usr/share/cutline/demo/text/item").
  virtual std::string Describe(std::string_view path) const = 0;

  // "pictures/<name>.svg" or ".png", whichever exists (SVG first).
  virtual std::optional<std::string> ResolvePicture(std::string_view name) const = 0;
  // "sounds/<name>.ogg" or ".wav", whichever exists (OGG first).
  virtual std::optional<std::string> ResolveSound(std::string_view name) const = 0;
  // The natural size of a picture in pixels (= layout units), read from the
  // file's header without decoding it.
  virtual std::optional<Size> PictureSize(std::string_view name) const = 0;
};

}  // namespace cutline
