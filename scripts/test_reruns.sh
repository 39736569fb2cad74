# scripts/test_reruns.sh (sourced): runs a ctest set, gives the test cases
# that failed one more run each on its own, and keeps what the first run said
# of them. A case that passes only on its second run is named at the very end
# of the log with the lines of its first failure, so that its cause is looked
# for and a timing fault under load does not throw away a whole run.

unsteady_logs=()

# run_tests <build folder> <ctest options...>
# The first run takes the GoogleTest cases in batches (LUMI_TEST_BATCHES, see
# cmake/LumiTestBatches.cmake); the rerun takes each failed case alone.
run_tests() {
  local folder=$1 failed pattern
  shift
  LUMI_TEST_BATCHES=1 ctest --test-dir "$folder" --output-on-failure "$@" && return 0
  failed="$folder/Testing/Temporary/LastTestsFailed.log"
  [ -s "$failed" ] || return 1
  cp "$folder/Testing/Temporary/LastTest.log" "$folder/first-failures.log"
  python3 scripts/failed_cases.py "$folder/first-failures.log" "$failed" >"$folder/first-failures.list"
  unsteady_logs+=("$folder")
  pattern=$(cut -f2 "$folder/first-failures.list" | sed 's/[][\\.*+?^$()|{}]/\\&/g' | paste -sd '|')
  echo "Running the failed test cases once more, each on its own:"
  # A parameterized case's test name goes on with its parameter's value.
  ctest --test-dir "$folder" --output-on-failure "$@" -R "^($pattern)( |\$)"
}

# The first failures' names and their failure lines, a few per case: those
# of its own run, or of its part of a batch's run.
print_unsteady_tests() {
  local folder test name
  for folder in "${unsteady_logs[@]}"; do
    echo
    echo "Tests that failed on their first run in $folder:"
    while IFS=$'\t' read -r test name; do
      echo "  $name"
      awk -v test="$test" -v name="$name" '
        $0 ~ "^[0-9]+/[0-9]+ Testing: " && substr($0, index($0, "Testing: ") + 9) == test {
          inside = 1; shown = 0; ours = (test == name); next
        }
        inside && /^Test (Passed|Failed)|^Test time/ { inside = 0 }
        !inside { next }
        test != name && index($0, "[ RUN      ] ") == 1 { ours = (substr($0, 14) == name) }
        /^(Command|Directory): / { next }
        /^ALSA lib|^Jack|^Cannot connect|jack server/ { next }
        ours && shown < 8 && /: Failure$|Expected|Which is|Value of|Actual:|Timeout|Sanitizer|runtime error|terminate called|what\(\)|[Ss]egmentation|Abort|FAILED/ {
          print "    " substr($0, 1, 200); shown++
        }' "$folder/first-failures.log"
    done <"$folder/first-failures.list"
  done
}
