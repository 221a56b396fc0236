#!/usr/bin/env bash
# Fails when a source file breaks the layering rules of the house:
# SDL only in src/platform/sdl, sqlite3 only in src/platform/prefs, OpenSSL only
# in src/core, and no direct OS, clock or randomness calls outside src/platform
# (a headless run with a fixed seed must repeat exactly).
set -uo pipefail
root=${1:?usage: check_house_rules.sh SOURCE_ROOT}
cd "$root" || exit 2

status=0
report() {
  echo "house rule broken: $1"
  printf '%s\n' "$2" | sed 's/^/  /'
  status=1
}

sources() { find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null; }

hits=$(sources | grep -v '^src/platform/sdl/' | xargs -r grep -n -E '^\s*#\s*include\s*[<"](SDL2?/|SDL[_.a-zA-Z]*\.h)' 2>/dev/null)
[ -n "$hits" ] && report "SDL headers outside src/platform/sdl/" "$hits"

hits=$(sources | grep -v '^src/platform/prefs/' | xargs -r grep -n -E '^\s*#\s*include\s*[<"]sqlite3' 2>/dev/null)
[ -n "$hits" ] && report "sqlite3.h outside src/platform/prefs/" "$hits"

hits=$(sources | grep -v '^src/core/' | xargs -r grep -n -E '^\s*#\s*include\s*[<"]openssl/' 2>/dev/null)
[ -n "$hits" ] && report "OpenSSL headers outside src/core/" "$hits"

calls='\b(fopen|getenv|setenv|srand|std::rand|random_device|system_clock|sleep_for|sleep_until|std::time|time\(nullptr\)|time\(NULL\))\b'
hits=$(find src -type f \( -name '*.h' -o -name '*.cpp' \) | grep -v '^src/platform/' \
       | xargs -r grep -n -E "$calls" 2>/dev/null | grep -v '^\S*:\s*//')
[ -n "$hits" ] && report "OS, clock or randomness calls outside src/platform/ (use the platform interfaces)" "$hits"

[ $status -eq 0 ] && echo "house rules hold"
exit $status
