#!/usr/bin/env bash
# Starts the editor: installs the Debian packages it needs (the list of
# scripts/test.sh), builds in build-release (Release) all the editor needs
# to make every output (target lumivista_program: the editor, the render
# worker, the engine, the modules, the data) and runs
# build-release/bin/lumivista with the arguments given here (for example
# "-open" and a project file). Needs a graphical display.
set -euo pipefail
cd "$(dirname "$0")/.."

no_display() {
  echo "lumivista: no graphical display found (DISPLAY is not set)"
  exit 1
}

# Said before anything is installed or built: without a display nothing
# here could be shown.
display_answers() {
  if [ -n "${DISPLAY:-}" ]; then
    # Without xdpyinfo yet, the editor itself finds out.
    command -v xdpyinfo >/dev/null 2>&1 || return 0
    xdpyinfo >/dev/null 2>&1 && return 0
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [ "${socket#/}" != "$socket" ] || socket="${XDG_RUNTIME_DIR:-/nonexistent}/$socket"
    [ -S "$socket" ] && return 0
  fi
  return 1
}
display_answers || no_display

# The package list and its installer are the test command's own, so that
# both commands always agree on what the build needs.
eval "$(sed -n '/^packages=(/,/^)/p' scripts/test.sh)"
eval "$(sed -n '/^install_packages() {/,/^}/p' scripts/test.sh)"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
install_packages

jobs=$(nproc)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs" --target lumivista_program
exec build-release/bin/lumivista "$@"
