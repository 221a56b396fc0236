#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/reachability.h"

namespace cutline {

// The address an http reachability check asks. Only plain http:// is
// spoken: the probe is a socket of our own and carries no TLS, so an
// https:// address is refused rather than asked in the clear.
struct HttpUrl {
  std::string host;  // a name, an IPv4 address, or an IPv6 address without brackets
  int port = 80;
  std::string path = "/";  // with the query, if any

  // "host:port" as the Host header and messages write it.
  std::string Authority() const;
};

// Reads "http://host[:port][/path]". Nothing when the text is not such a
// URL; `error` then says what is wrong with it.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error);

struct ProbeResult {
  ReachabilityStatus status = ReachabilityStatus::Error;
  std::string detail;
};

// One GET of `url`, given at most `timeoutMs` in all. Verified when the
// answer's status is 200 and its body contains `expect` (any body when
// `expect` is empty). The probe gives up early, as Offline, once `cancelFd`
// becomes readable (-1: never).
ProbeResult ProbeHttp(const HttpUrl& url, std::string_view expect, int timeoutMs, int cancelFd);

}  // namespace cutline
