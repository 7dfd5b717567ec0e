#!/usr/bin/env bash
# Starts the built programs as a new user would on a desktop, with an empty home and
# LANG=C.UTF-8 (run it under tests/support/under_window_manager.sh). Each program's windows
# carry its own icon, and the clinic program's main window opens centred on the screen.
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

home=$work/home
mkdir -p "$home"
start() {
  env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    "$build/bin/$1" >"$work/$1.log" 2>&1 &
  program_pid=$!
  program_log=$work/$1.log
}
# shellcheck source=../support/desktop_keys.sh
source "$(dirname "$0")/../support/desktop_keys.sh"
# The window's icon as the desktop reads it; fails when it has none.
icon() {
  local data
  data=$(xprop -id "$1" _NET_WM_ICON)
  case "$data" in *"_NET_WM_ICON(CARDINAL) = "*) ;; *) fail "window $1 has no icon" ;; esac
  echo "$data" | md5sum
}
# The window's centre on the screen, within a title bar's height of the screen's.
centred() {
  local geometry x y width height
  geometry=$(xwininfo -id "$1")
  x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(echo "$geometry" | sed -n 's/.*Width: *//p')
  height=$(echo "$geometry" | sed -n 's/.*Height: *//p')
  screen=$(xwininfo -root | sed -n 's/.*-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  read -r screen_width screen_height <<<"$screen"
  local dx=$((x + width / 2 - screen_width / 2)) dy=$((y + height / 2 - screen_height / 2))
  [ "${dx#-}" -le 16 ] && [ "${dy#-}" -le 16 ] ||
    fail "the main window is not centred: ${width}x${height} at $x,$y on ${screen_width}x${screen_height}"
}

# The clinic program: the first box, then the main window once its database exists.
start quorval
box=$(window "QUORVAL.MDB$")
quorval_icon=$(icon "$box")
keys "QUORVAL.MDB$" Tab space                        # Não: an empty database
keys "^Quorval$" Return                              # "Criado banco de dados QUORVAL.MDB"
type_text "Valor do dólar" "5"
keys "Valor do dólar" Return
keys "cabeçalho para impressos" Tab space            # Não: no letterhead now
main=$(window "^Quorval$")
[ "$(icon "$main")" = "$quorval_icon" ] || fail "the main window's icon differs from the first box's"
centred "$main"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

# The livestock program shows its own icon.
start gradix
for _ in $(seq 150); do
  first=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n1 || true)
  [ -n "$first" ] && break
  sleep 0.2
done
[ -n "$first" ] || fail "gradix showed no window: $(cat "$program_log")"
[ "$(icon "$first")" != "$quorval_icon" ] || fail "gradix shows the clinic program's icon"
echo "ok: both programs carry their icons; the main window opens centred"
