/*
 * Writes prefixed problem lines to a stream and flushes each; a set of keys mutes repeats.
 */
#include "platform/sdl/sdl_problem_log.h"

#include <ostream>

namespace cutline {

SdlProblemLog::SdlProblemLog(std::ostream& out) : out_(out) {}

void SdlProblemLog::ReportOnce(std::string_view key, std::string_view message) {
  // emplace reports false for a known key.
  if (!reported_.emplace(key).second) return;
  Tell(message);
}

void SdlProblemLog::Tell(std::string_view message) {
  out_ << "cutline: " << message << std::endl;
}

}  // namespace cutline
