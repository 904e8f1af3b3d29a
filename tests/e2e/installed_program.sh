#!/usr/bin/env bash
# End-to-end run of the installed program: install into a temporary prefix, start `vantrel` from /, wait for its
# window, open the first LGA of the registry with the keyboard and take a picture of the window; do the same with
# an installation whose database was removed. The pictures differ only if the installed database was loaded.
# Then close the window with the quit keys and expect exit status 0 within a few seconds.
# Usage: installed_program.sh <build-dir>   (needs an X display: the test script runs it under Xvfb)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/full" >/dev/null
cp -a "$work/full" "$work/nodb"
rm "$work/nodb/share/vantrel/lagos_data.json"

# Starts the program of a prefix from /, opens the first LGA, prints a digest of the window's picture, quits.
run_and_picture() {
  local prefix=$1
  (cd / && exec env QT_QPA_PLATFORM=xcb "$prefix/bin/vantrel") &
  local pid=$!
  pids+=("$pid")
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1) ||
    fail "no window named Vantrel appeared ($prefix)"
  sleep 1
  xdotool windowfocus --sync "$wid"
  xdotool key --delay 150 Down Right
  sleep 1
  xwd -id "$wid" -silent | md5sum | cut -d' ' -f1
  xdotool key ctrl+q
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -le 25 ] || fail "vantrel did not end within 5 seconds of the quit keys ($prefix)"
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "vantrel ended with status $status ($prefix)"
}

with_db=$(run_and_picture "$work/full")
without_db=$(run_and_picture "$work/nodb")
[ "$with_db" != "$without_db" ] || fail "the installed program shows the same registry with and without its database"
echo "PASS: installed vantrel started from /, loaded its database and quit with status 0"
