# Sourced by the tests that drive a started program's windows with xdotool, as a user would.
# The sourcing script defines fail and sets program_pid and program_log for the program it
# started.

# The first visible window whose title matches, waited for.
window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return; fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for '$1': $(cat "$program_log")"
    sleep 0.2
  done
  fail "no window '$1'"
}
# Keys typed into the window whose title matches.
keys() {
  local id
  id=$(window "$1")
  shift
  xdotool windowfocus --sync "$id"
  sleep 0.3
  xdotool key --delay 80 "$@"
}
# Text typed into the window whose title matches.
type_text() {
  local id
  id=$(window "$1")
  xdotool windowfocus --sync "$id"
  sleep 0.3
  xdotool type --delay 50 "$2"
}
