# scripts/display_pool.sh (sourced): a pool of Xvfb servers for the GUI tests
# (tests/support/on_display.sh), one test per server at a time. Starting a
# server per test cost about a second each, on hundreds of tests.

display_pool_pids=()
display_pool_folder=""

# start_display_pool <count>: starts the servers, with xvfb-run's screen, and
# exports LUMI_DISPLAY_POOL, the folder of their lock files.
start_display_pool() {
  local count=$1 i tries display
  display_pool_folder=$(mktemp -d "${TMPDIR:-/tmp}/lumi-displays-XXXXXX")
  for ((i = 0; i < count; i++)); do
    # Made before the server starts in the background: the reads below may come first.
    : >"$display_pool_folder/$i.number"
    # -displayfd picks a free display and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
      3>"$display_pool_folder/$i.number" 2>"$display_pool_folder/$i.log" &
    display_pool_pids+=($!)
  done
  for ((i = 0; i < count; i++)); do
    display=""
    tries=0
    while [ -z "$display" ] && [ $tries -lt 300 ]; do
      read -r display <"$display_pool_folder/$i.number" || sleep 0.1
      tries=$((tries + 1))
    done
    if [ -z "$display" ]; then
      echo "Xvfb of the display pool did not start:" >&2
      cat "$display_pool_folder/$i.log" >&2
      return 1
    fi
    : >"$display_pool_folder/$display.lock"
  done
  export LUMI_DISPLAY_POOL=$display_pool_folder
}

stop_display_pool() {
  local pid
  for pid in "${display_pool_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  display_pool_pids=()
  [ -n "$display_pool_folder" ] && rm -rf "$display_pool_folder"
  unset LUMI_DISPLAY_POOL
}
