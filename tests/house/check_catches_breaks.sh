#!/usr/bin/env bash
# The house-rule checker must notice each kind of broken rule.
set -u
checker=$(dirname "$0")/check_house_rules.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
expect_caught() {
  local file=$1 line=$2
  rm -rf "$tmp/src" && mkdir -p "$tmp/src/$(dirname "$file")"
  echo "$line" > "$tmp/src/$file"
  if "$checker" "$tmp" >/dev/null; then echo "not caught: $line in src/$file"; status=1; fi
}
expect_caught hud/x.cpp '#include <SDL2/SDL.h>'
expect_caught core/x.cpp '#include "SDL_ttf.h"'
expect_caught content/x.cpp '#include <sqlite3.h>'
expect_caught platform/prefs/x.cpp '#include <openssl/evp.h>'
expect_caught stage/x.cpp 'auto t = std::chrono::system_clock::now();'
expect_caught engine/x.cpp 'const char* home = getenv("HOME");'
rm -rf "$tmp/src" && mkdir -p "$tmp/src/platform/sdl"
echo '#include <SDL2/SDL.h>' > "$tmp/src/platform/sdl/x.cpp"
"$checker" "$tmp" >/dev/null || { echo "allowed include refused"; status=1; }
exit $status
