# scripts/display_pool.sh (sourced): a pool of Xvfb servers that ctest lends
# to GUI tests (tests/support/on_display.sh), one test per server at a time.
# Starting a server per test cost about a second each, on hundreds of tests.

display_pool_pids=()

# start_display_pool <count> <file>: starts the servers, with xvfb-run's
# screen, and writes the ctest resource file naming their display numbers.
start_display_pool() {
  local count=$1 resources=$2 folder i tries display entries=()
  folder=$(mktemp -d "${TMPDIR:-/tmp}/lumi-displays-XXXXXX")
  for ((i = 0; i < count; i++)); do
    # -displayfd picks a free display and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/$i" 2>"$folder/$i.log" &
    display_pool_pids+=($!)
  done
  for ((i = 0; i < count; i++)); do
    display=""
    tries=0
    while [ -z "$display" ] && [ $tries -lt 300 ]; do
      read -r display <"$folder/$i" || sleep 0.1
      tries=$((tries + 1))
    done
    if [ -z "$display" ]; then
      echo "Xvfb of the display pool did not start:" >&2
      cat "$folder/$i.log" >&2
      return 1
    fi
    entries+=("{\"id\": \"x$display\", \"slots\": 1}")
  done
  local joined
  joined=$(IFS=,; echo "${entries[*]}")
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": [%s]}]}\n' "$joined" >"$resources"
  rm -rf "$folder"
}

stop_display_pool() {
  local pid
  for pid in "${display_pool_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  display_pool_pids=()
}
