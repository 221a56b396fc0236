#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_folder.h"

namespace cutline::testing {

// A folder where every picture exists (at 120 x 80), over one that holds
// the rest: the screens are tested by the names they pick.
class AnyPictureFolder final : public ResourceFolder {
 public:
  explicit AnyPictureFolder(const ResourceFolder& inner) : inner_(inner) {}

  std::optional<std::string> Read(std::string_view path) const override {
    return inner_.Read(path);
  }
  bool Exists(std::string_view path) const override { return inner_.Exists(path); }
  std::vector<std::string> List(std::string_view folder) const override {
    return inner_.List(folder);
  }
  std::string Describe(std::string_view path) const override { return inner_.Describe(path); }
  std::optional<std::string> ResolvePicture(std::string_view name) const override {
    return "pictures/" + std::string(name) + ".svg";
  }
  std::optional<std::string> ResolveSound(std::string_view name) const override {
    return inner_.ResolveSound(name);
  }
  std::optional<Size> PictureSize(std::string_view) const override { return Size{120, 80}; }

 private:
  const ResourceFolder& inner_;
};

}  // namespace cutline::testing
