#!/usr/bin/env bash
# Runs one scenario case through the headless game and compares what it
# prints with the case's expected output.
#   run_scenario.sh CUTLINE_BINARY CASE_DIR
# A case folder holds resources/ (a resource folder; without it, the demo
# case built into the build tree, $CUTLINE_DEMO_RESOURCES), script.txt, and
# expected.jsonl (stdout, exactly); optionally expected_exit (the exit code,
# 0 when absent), expected.stderr (lines that must appear on stderr) and
# args (more command-line arguments, on one line).
# A case that plays story content holds sources/ instead (plain authoring
# sources, laid over the folders that a sources_base file may name, one a
# line, relative to the repository; either may stand alone): cutline-content, beside the game binary,
# builds them into the resource folder of the run (with the demo's sounds
# when the case is laid over the demo).
# CUTLINE_UPDATE_SCENARIOS=1 writes the output as the new expected.jsonl.
set -u
binary=${1:?usage: run_scenario.sh CUTLINE_BINARY CASE_DIR}
case_dir=${2:?usage: run_scenario.sh CUTLINE_BINARY CASE_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

resources="$case_dir/resources"
[ -d "$resources" ] || resources=${CUTLINE_DEMO_RESOURCES:-$resources}
if [ -d "$case_dir/sources" ] || [ -f "$case_dir/sources_base" ]; then
  repo=$(cd "$(dirname "$0")/../.." && pwd)
  mkdir -p "$tmp/sources"
  if [ -f "$case_dir/sources_base" ]; then
    while IFS= read -r base; do
      [ -n "$base" ] && cp -r "$repo/$base"/. "$tmp/sources"/
    done < "$case_dir/sources_base"
  fi
  [ -d "$case_dir/sources" ] && cp -r "$case_dir/sources"/. "$tmp/sources"/
  # A case laid over the demo plays the demo's synthesised sounds too, as
  # the game does: its layouts name them and its script may listen.
  add=()
  if [ -f "$case_dir/sources_base" ] && grep -qx "data/demo" "$case_dir/sources_base" &&
      [ -d "${CUTLINE_DEMO_RESOURCES:-}/sounds" ]; then
    add=(--add "$CUTLINE_DEMO_RESOURCES/sounds:sounds")
  fi
  if ! "$(dirname "$binary")/cutline-content" build "${add[@]}" "$tmp/sources" "$tmp/resources" \
      > "$tmp/build.log" 2>&1; then
    echo "the case's content does not build:"
    cat "$tmp/build.log"
    exit 1
  fi
  resources="$tmp/resources"
fi

extra=()
[ -f "$case_dir/args" ] && read -r -a extra < "$case_dir/args"
"$binary" --headless --resources "$resources" --data-dir "$tmp/data" --lang us \
  --script "$case_dir/script.txt" "${extra[@]}" > "$tmp/out" 2> "$tmp/err"
status=$?

if [ "${CUTLINE_UPDATE_SCENARIOS:-0}" = 1 ]; then
  cp "$tmp/out" "$case_dir/expected.jsonl"
fi
failed=0
expected_status=0
[ -f "$case_dir/expected_exit" ] && expected_status=$(cat "$case_dir/expected_exit")
if [ "$status" != "$expected_status" ]; then
  echo "exit code $status, expected $expected_status"
  failed=1
fi
if ! diff -u "$case_dir/expected.jsonl" "$tmp/out"; then
  echo "stdout differs from $case_dir/expected.jsonl"
  failed=1
fi
if [ -f "$case_dir/expected.stderr" ]; then
  while IFS= read -r line; do
    if ! grep -qF -- "$line" "$tmp/err"; then
      echo "stderr lacks: $line"
      failed=1
    fi
  done < "$case_dir/expected.stderr"
fi
if [ $failed -ne 0 ]; then
  echo "--- stderr:"
  cat "$tmp/err"
fi
exit $failed
