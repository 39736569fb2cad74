#!/usr/bin/env bash
# support/private_mounts.sh: runs a test program whose cases mount file
# systems (a full tmpfs disk, as root) in a mount namespace of its own.
# Every program that watches the mount table hears of a mount made in the
# shared one: the folder trees and file dialogs of the tests running beside
# it rebuilt under their feet. Where no namespace can be made (no root, no
# unshare), the program runs as it is and those cases skip their mount.
if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private "$@"
fi
exec "$@"
