#!/bin/sh
# web/in_loopback_namespace.sh: runs a test program in a network namespace of
# its own with only the loopback device up, so that nothing it (or the
# browser engine it starts) sends can leave the machine. Without the rights
# for a namespace the program runs as it is: its peers listen on 127.0.0.1.
for rights in "" "--map-root-user"; do
  if unshare --net $rights true 2>/dev/null; then
    exec unshare --net $rights sh -c 'ip link set lo up && exec "$@"' sh "$@"
  fi
done
exec "$@"
