#!/usr/bin/env bash
# Runs a command on a virtual display of its own under the openbox window manager, as a
# clinic's desktop shows the programs: Xvfb on a free display number, openbox on it, then the
# command with QT_QPA_PLATFORM=xcb and QUORVAL_WINDOW_MANAGER=openbox (the window tests that
# need a manager run only then). ctest skips (77) where Xvfb or openbox is missing;
# scripts/setup installs both.
#
#   under_window_manager.sh COMMAND [ARGUMENT]...
set -euo pipefail
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own; servers started at the same moment may race for one number, and the
# loser gives up: then another try.
for _ in 1 2 3 4 5; do
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display" 2>/dev/null)"
  if [ -s "$work/display" ] && kill -0 "$xvfb_pid" 2>/dev/null && xprop -root >/dev/null 2>&1; then break; fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$xvfb_pid" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

# The manager keeps its settings and caches in the work folder, not in the user's home. Its
# titles are drawn in Liberation Sans Bold at 10 points, larger than openbox's own 8, as many
# desktops draw them (the tests measure titles against it).
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
sed -e '/<font place="\(Active\|Inactive\)Window">/,/<\/font>/{
          s|<name>.*</name>|<name>Liberation Sans</name>|
          s|<size>.*</size>|<size>10</size>|
        }' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# It is up once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$openbox_pid" 2>/dev/null || { echo "FAIL: openbox ended: $(cat "$work/openbox.log")" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb QUORVAL_WINDOW_MANAGER=openbox
"$@"
