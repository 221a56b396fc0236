/*
 * Measures seconds from the clock's own construction and sleeps until a given moment on that same
 * scale.
 */
#include "platform/steady_clock.h"

#include <thread>

namespace cutline {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::WaitUntil(double seconds) {
  auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(seconds));
  // A moment already past returns at once, so a late frame is not delayed further.
  if (due > std::chrono::steady_clock::now()) std::this_thread::sleep_until(due);
}

}  // namespace cutline
