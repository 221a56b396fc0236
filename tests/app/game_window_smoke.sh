#!/usr/bin/env bash
# The game opens its window on a virtual display, plays for a few seconds,
# and closes cleanly when asked to quit (as a window manager's close does),
# saving its settings on the way out.
set -u
game=${1:?usage: game_window_smoke.sh GAME RESOURCES}
resources=${2:?usage: game_window_smoke.sh GAME RESOURCES}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A virtual display has no sound card: play silent without asking ALSA.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" \
  timeout --preserve-status -s INT 6 "$game" --resources "$resources" --data-dir "$data" \
  > "$data/out" 2> "$data/err"
status=$?
cat "$data/err" >&2
if [ $status -ne 0 ]; then echo "the game exited with $status"; exit 1; fi
if [ -s "$data/err" ]; then
  echo "the game reported problems (above)"; exit 1
fi
[ -f "$data/prefs.sqlite3" ] || { echo "nothing was saved on quitting"; exit 1; }
echo "window ran and closed cleanly"
