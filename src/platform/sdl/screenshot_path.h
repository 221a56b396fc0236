#pragma once

#include <filesystem>

namespace cutline {

// Where the windowed game saves the screenshot the player takes with F12:
// "<data folder>/screenshots/cutline-20261229-213005.png" by the local time,
// with "-2", "-3" ... added when that name is taken. Makes the folder.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& dataFolder);

}  // namespace cutline
