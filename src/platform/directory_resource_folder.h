#pragma once

#include <filesystem>

#include "platform/resource_folder.h"

namespace cutline {

// A resource folder that is a directory on disk.
class DirectoryResourceFolder final : public ResourceFolder {
 public:
  explicit DirectoryResourceFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Describe(std::string_view path) const override;
  std::optional<std::string> ResolvePicture(std::string_view name) const override;
  std::optional<std::string> ResolveSound(std::string_view name) const override;
  std::optional<Size> PictureSize(std::string_view name) const override;

 private:
  // Relative names never leave the folder: absolute paths and ".." parts
  // resolve to nothing.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  std::optional<std::string> FirstExisting(std::string_view prefix, std::string_view name,
                                           std::initializer_list<std::string_view> extensions) const;

  std::filesystem::path root_;
};

// The natural size stated in a picture file's header: PNG's IHDR chunk, or
// the width and height (or viewBox) of an SVG's root element.
std::optional<Size> ReadPictureSize(std::string_view bytes);

}  // namespace cutline
