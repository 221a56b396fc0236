#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace cutline {

// Where the outside services say why something did not work. The services
// never stop play for it: they report and carry on.
using ServiceLog = std::function<void(std::string_view message)>;

// Writes "cutline: <message>" lines to standard error.
ServiceLog StandardErrorLog();

// Says each distinct message once, so a failure that repeats every frame or
// every event does not flood the log.
class OnceLog {
 public:
  explicit OnceLog(ServiceLog log) : log_(std::move(log)) {}

  void Say(std::string_view message);

 private:
  ServiceLog log_;
  std::set<std::string, std::less<>> said_;
};

}  // namespace cutline
