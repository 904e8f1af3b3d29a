#!/usr/bin/env bash
# Runs a command on an X display of its own, 1366 x 768 like a common laptop, managed by the openbox window manager,
# so that windows get frames and title bars as on a desktop. The display and its window manager are the command's
# alone: the other suites keep the shared display without one.
# Usage: under_window_manager.sh <command> [<argument>...]
set -euo pipefail
if [ -z "${VANTREL_WINDOW_MANAGER:-}" ]; then
  exec env VANTREL_WINDOW_MANAGER=openbox xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT
# The window manager is ready once it names itself on the root window.
for _ in $(seq 1 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL: openbox did not start" >&2; exit 1; }
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
