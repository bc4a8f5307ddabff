# Starting and stopping a private virtual X screen (Xvfb), for the program run
# without a screen (scripts/run.sh) and for the tests that need a real display
# (tests/support/on-virtual-screen.sh). Sourced, not run.

# start_virtual_screen FOLDER [COMMAND...]: starts Xvfb, through COMMAND when
# given (setsid, say), keeping its files in FOLDER. Xvfb chooses a free display
# itself and writes its number to descriptor 3. Sets virtual_screen_pid and
# virtual_display (":N"); returns 1, with Xvfb's log, when it did not start.
start_virtual_screen() {
  local folder=$1
  shift
  "$@" Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$folder/display" 2>"$folder/xvfb.log" &
  virtual_screen_pid=$!
  for _ in $(seq 250); do
    [ -s "$folder/display" ] && break
    kill -0 "$virtual_screen_pid" 2>/dev/null || break
    sleep 0.02
  done
  if [ ! -s "$folder/display" ]; then
    echo "Nie udało się uruchomić Xvfb:" >&2
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  virtual_display=":$(cat "$folder/display")"
}

# stop_virtual_screen: takes the screen down, if one was started.
stop_virtual_screen() {
  if [ -n "${virtual_screen_pid:-}" ]; then
    kill "$virtual_screen_pid" 2>/dev/null || true
    wait "$virtual_screen_pid" 2>/dev/null || true
  fi
}
