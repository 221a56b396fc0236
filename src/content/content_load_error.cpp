/*
 * Composes the message of a failed content load and keeps its parts for callers that report them
 * separately. One constructor takes any step; the other is for mapping failures and adds the place
 * in the record.
 */
#include "content/content_load_error.h"

namespace cutline {

std::string_view LoadStepName(LoadStep step) {
  switch (step) {
    case LoadStep::Read:
      return "read";
    case LoadStep::Base64:
      return "Base64";
    case LoadStep::Decipher:
      return "decipher";
    case LoadStep::Json:
      return "JSON";
    case LoadStep::Mapping:
      return "mapping";
  }
  return "load";
}

// The base class is initialised first, so the message is complete before `resource` is moved from.
ContentLoadError::ContentLoadError(std::string resource, LoadStep step, const std::string& detail)
    : std::runtime_error(resource + ": " + std::string(LoadStepName(step)) + ": " + detail),
      resource_(std::move(resource)),
      step_(step),
      detail_(detail) {}

namespace {

// "cutList[14]" and "index" give "cutList[14].index"; an empty side drops out together with the
// dot.
std::string Place(const std::string& record, const std::string& member) {
  if (record.empty()) return member;
  return member.empty() ? record : record + "." + member;
}

}  // namespace

ContentLoadError::ContentLoadError(std::string resource, std::string record, std::string member,
                                   const std::string& detail)
    : std::runtime_error(resource + ": mapping: " + Place(record, member) + ": " + detail),
      resource_(std::move(resource)),
      step_(LoadStep::Mapping),
      detail_(detail),
      record_(std::move(record)),
      member_(std::move(member)) {}

}  // namespace cutline
