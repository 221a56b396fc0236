#pragma once

#include <string>
#include <vector>

namespace cutline {

enum class Severity { Warning, Error };

// One problem the content validator found, at a place of a resource.
struct Finding {
  Severity severity = Severity::Error;
  std::string resource;  // "text/chapter2"
  std::string record;    // "cutList[14]"; empty for the whole resource
  std::string member;    // "select"; empty for the whole record
  std::string message;

  // "text/chapter2:cutList[14]:select: message" (empty parts left out).
  std::string Describe() const;
};

// The findings of one validation, in the order found.
class ValidationReport {
 public:
  void Add(Severity severity, std::string resource, std::string record, std::string member,
           std::string message);

  const std::vector<Finding>& findings() const { return findings_; }
  size_t Count(Severity severity) const;
  bool HasErrors() const { return Count(Severity::Error) > 0; }

 private:
  std::vector<Finding> findings_;
};

}  // namespace cutline
