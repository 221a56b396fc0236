/*
 * Prints service messages to standard error, and filters out repeats for each OnceLog separately.
 */
#include "platform/services/service_log.h"

#include <cstdio>

namespace cutline {

ServiceLog StandardErrorLog() {
  return [](std::string_view message) {
    std::fprintf(stderr, "cutline: %.*s\n", static_cast<int>(message.size()), message.data());
  };
}

void OnceLog::Say(std::string_view message) {
  // An empty log function is allowed and makes Say do nothing.
  if (!log_ || said_.contains(message)) return;
  said_.emplace(message);
  log_(message);
}

}  // namespace cutline
