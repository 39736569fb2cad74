#!/usr/bin/env bash
# support/on_display.sh: runs a GUI test program on an X server of its own.
# Under scripts/test.sh, LUMI_DISPLAY_POOL names a folder with one lock file
# per running Xvfb server of the pool ("<display>.lock"), as many as tests run
# at once: the test takes a free one. A server resets itself when its last
# client leaves, so every test still meets a fresh display, without the second
# an Xvfb start costs. Anywhere else xvfb-run starts a private server.
pool=${LUMI_DISPLAY_POOL:-}
if [ -n "$pool" ] && [ -d "$pool" ]; then
  for attempt in $(seq 600); do
    for lock in "$pool"/*.lock; do
      exec 9>"$lock"
      if flock -n 9; then
        display=$(basename "$lock" .lock)
        break 2
      fi
      exec 9>&-
    done
    sleep 0.1
  done
fi
if [ -z "${display:-}" ]; then
  exec xvfb-run -a "$@"
fi
export DISPLAY=":$display"
unset XAUTHORITY
# The server may be resetting as the last test's last client left, and a client that
# connects meanwhile is cut off ("Unable to initialize GTK+"). A keeper client that
# stays connected, checked by a second one, holds the server up while the program
# starts; it goes with the program.
keeper=""
for attempt in $(seq 100); do
  xprop -root -spy >/dev/null 2>&1 9>&- &
  keeper=$!
  if xdpyinfo >/dev/null 2>&1 9>&- && kill -0 "$keeper" 2>/dev/null; then
    break
  fi
  kill "$keeper" 2>/dev/null
  wait "$keeper" 2>/dev/null
  keeper=""
  sleep 0.1
done
# The program runs in a process group of its own, without the lock: whatever
# it leaves running is ended with it, or that client would keep the server
# from resetting.
set -m
"$@" 9>&- &
program=$!
wait "$program"
status=$?
kill -KILL -- "-$program" 2>/dev/null
[ -z "$keeper" ] || kill "$keeper" 2>/dev/null
exit $status
