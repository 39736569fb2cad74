#!/usr/bin/env bash
# support/on_display.sh: runs a GUI test program on an X server of its own.
# Under scripts/test.sh, ctest lends each GUI test one display of a pool of
# running Xvfb servers (resource "display", ids "x<number>"); a server resets
# itself when its last client leaves, so every test still meets a fresh
# display, without the second an Xvfb start costs. Anywhere else xvfb-run
# starts a private server for the run.
group=${CTEST_RESOURCE_GROUP_0_DISPLAY:-}
if [ -z "$group" ]; then
  exec xvfb-run -a "$@"
fi
id=${group#id:x}
export DISPLAY=":${id%%,*}"
unset XAUTHORITY
# The program runs in a process group of its own: whatever it leaves running
# is ended with it, or that client would keep the server from resetting.
set -m
"$@" &
program=$!
wait "$program"
status=$?
kill -KILL -- "-$program" 2>/dev/null
exit $status
