/*
 * Builds a timestamped name in the screenshots folder and tries numbered variants until one is not
 * in use; the caller gets a path, and no image file is created.
 */
#include "platform/sdl/screenshot_path.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace cutline {

std::filesystem::path NextScreenshotPath(const std::filesystem::path& dataFolder) {
  std::filesystem::path folder = dataFolder / "screenshots";
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

  std::string base = std::string("cutline-") + stamp;
  std::filesystem::path candidate = folder / (base + ".png");
  // Two shots within one second share the stamp, so the second gets "-2". A check that fails reads
  // as not existing and ends the loop.
  for (int n = 2; std::filesystem::exists(candidate, error); ++n) {
    candidate = folder / (base + "-" + std::to_string(n) + ".png");
  }
  return candidate;
}

}  // namespace cutline
