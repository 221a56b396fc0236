#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cutline {

// One named value of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

// The analytics and social SDKs' event log (the first-launch event). An
// event's own number (the "value to sum" of such SDKs) travels as the
// parameter "value". Logging never interrupts play: a backend that cannot
// record an event says why and carries on.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace cutline
