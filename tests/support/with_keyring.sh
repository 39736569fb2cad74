#!/bin/sh
# support/with_keyring.sh: runs a test program in a private D-Bus session with
# an unlocked gnome-keyring (empty password) whose files live in a temporary
# folder. Where that cannot start, the program still runs with
# LUMI_KEYRING_MISSING naming what is missing, and its keyring tests skip.
if ! command -v dbus-run-session >/dev/null 2>&1; then
  LUMI_KEYRING_MISSING="dbus-run-session (package dbus) is not installed" exec "$@"
fi
if ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
  LUMI_KEYRING_MISSING="gnome-keyring-daemon (package gnome-keyring) is not installed" exec "$@"
fi
data=$(mktemp -d "${TMPDIR:-/tmp}/lumi-keyring-XXXXXX") || exit 1
XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$data" dbus-run-session -- sh -c '
  # The empty line is the empty password of a new "login" keyring.
  if ! echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
    export LUMI_KEYRING_MISSING="gnome-keyring-daemon could not start in a private session"
  fi
  exec "$@"' sh "$@"
status=$?
rm -rf "$data"
exit $status
