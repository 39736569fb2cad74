# scripts/test_reruns.sh (sourced): runs a ctest set, gives the tests that
# failed one more run on their own, and keeps what the first run said of them.
# A test that passes only on its second run is named at the very end of the
# log with the lines of its first failure, so that its cause is looked for and
# a timing fault under load does not throw away a whole run.

unsteady_logs=()

# run_tests <build folder> <ctest options...>
run_tests() {
  local folder=$1 failed
  shift
  ctest --test-dir "$folder" --output-on-failure "$@" && return 0
  failed="$folder/Testing/Temporary/LastTestsFailed.log"
  [ -s "$failed" ] || return 1
  cp "$failed" "$folder/first-failures.list"
  cp "$folder/Testing/Temporary/LastTest.log" "$folder/first-failures.log"
  unsteady_logs+=("$folder")
  echo "Running the failed tests once more:"
  ctest --test-dir "$folder" --output-on-failure --rerun-failed
}

# The first failures' names and their failure lines, a few per test.
print_unsteady_tests() {
  local folder name
  for folder in "${unsteady_logs[@]}"; do
    echo
    echo "Tests that failed on their first run in $folder:"
    while IFS=: read -r _ name; do
      echo "  $name"
      awk -v name="$name" '
        $0 ~ "Testing: " name "$" { inside = 1; shown = 0; next }
        inside && /^Test (Passed|Failed)|^Test time/ { inside = 0 }
        /^(Command|Directory): / { next }
        /^ALSA lib|^Jack|^Cannot connect|jack server/ { next }
        inside && shown < 8 && /: Failure$|Expected|Which is|Value of|Actual:|Timeout|Sanitizer|runtime error|terminate called|what\(\)|[Ss]egmentation|Abort|FAILED/ {
          print "    " substr($0, 1, 200); shown++
        }' "$folder/first-failures.log"
    done <"$folder/first-failures.list"
  done
}
