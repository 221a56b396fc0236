#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace cutline {

// The step of loading a content resource that failed.
enum class LoadStep { Read, Base64, Decipher, Json, Mapping };

std::string_view LoadStepName(LoadStep step);

// A content resource that cannot be loaded: the game cannot be played
// without it. what() reads "text/chapter3: JSON: ..." and never carries the
// passphrase.
class ContentLoadError : public std::runtime_error {
 public:
  ContentLoadError(std::string resource, LoadStep step, const std::string& detail);
  // A mapping failure at a member: record "cutList[14]", member "index".
  ContentLoadError(std::string resource, std::string record, std::string member,
                   const std::string& detail);

  const std::string& resource() const { return resource_; }
  LoadStep step() const { return step_; }
  // The cause without the resource and step (and without the place).
  const std::string& detail() const { return detail_; }
  const std::string& record() const { return record_; }
  const std::string& member() const { return member_; }

 private:
  std::string resource_;
  LoadStep step_;
  std::string detail_;
  std::string record_;
  std::string member_;
};

}  // namespace cutline
