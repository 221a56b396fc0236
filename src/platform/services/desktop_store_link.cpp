/*
 * Checks a store link and hands it to a launcher, by default one that starts xdg-open. Open first
 * asks Refusal, and only a link that passes reaches the launcher; either kind of failure is logged
 * and returned as false. The default launcher forks twice, so the game waits only for a
 * short-lived middle process and not for the browser.
 */
#include "platform/services/desktop_store_link.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace cutline {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Relative PATH entries are skipped: they would make the program depend on
// the directory the game was started from.
std::optional<std::string> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view directories = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = directories.find(':');
    std::string_view directory = directories.substr(0, colon);
    if (directory.starts_with('/')) {
      std::string candidate = std::string(directory) + "/" + std::string(program);
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    // Without another colon this was the last entry. The check comes before remove_prefix, since
    // colon + 1 would wrap to 0 for npos and the loop would not end.
    if (colon == std::string_view::npos) return std::nullopt;
    directories.remove_prefix(colon + 1);
  }
}

}  // namespace

bool LaunchWithXdgOpen(const std::string& url, std::string& why) {
  auto program = FindOnPath("xdg-open");
  if (!program) {
    why = "xdg-open was not found on PATH";
    return false;
  }
  // O_CLOEXEC closes this descriptor in the opener at execv, while the copies made by dup2 stay
  // open as its standard streams.
  int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (devNull < 0) {
    why = std::string("cannot open /dev/null: ") + std::strerror(errno);
    return false;
  }
  // Everything the child needs is made before fork: after it only
  // async-signal-safe calls are allowed.
  std::string name = "xdg-open";
  // execv takes pointers to mutable characters, so argv points into these local strings, which
  // must outlive the fork.
  std::string argument = url;
  std::vector<char*> argv{name.data(), argument.data(), nullptr};
  pid_t child = ::fork();
  if (child == 0) {
    // The middle process exits at once, so the opener is never left a
    // zombie of ours and the game never waits for the browser.
    pid_t opener = ::fork();
    if (opener == 0) {
      ::dup2(devNull, STDIN_FILENO);
      ::dup2(devNull, STDOUT_FILENO);
      ::execv(program->c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  // Saved at once, because close may overwrite the errno that fork left.
  int forkError = errno;
  ::close(devNull);
  if (child < 0) {
    why = std::string("cannot start xdg-open: ") + std::strerror(forkError);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait; retrying makes sure the middle process is reaped.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The middle process exits with 1 when its own fork failed, which is how that failure gets back
  // here.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "cannot start xdg-open";
    return false;
  }
  return true;
}

DesktopStoreLink::DesktopStoreLink(ServiceLog log, UrlLauncher launcher)
    : log_(std::move(log)), launcher_(std::move(launcher)) {}

std::optional<std::string> DesktopStoreLink::Refusal(std::string_view url) {
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f)
      return "the store link has a space, a control character or a non-ASCII byte";
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return "the store link \"" + std::string(url) + "\" is not an http:// or https:// link";
  if (rest.empty() || rest.front() == '/')
    return "the store link \"" + std::string(url) + "\" has no host";
  return std::nullopt;
}

bool DesktopStoreLink::Open(std::string_view url) {
  if (auto refusal = Refusal(url)) {
    log_.Say(*refusal);
    return false;
  }
  std::string why;
  if (!launcher_(std::string(url), why)) {
    log_.Say("cannot open the store link: " + why);
    return false;
  }
  return true;
}

}  // namespace cutline
