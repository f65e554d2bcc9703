#!/usr/bin/env bash
# Short fuzz runs: builds the libFuzzer harnesses (clang, ASan + UBSan) in
# build-fuzz and runs each for SECONDS on a scratch copy of its seed corpus,
# so the committed corpus never grows. Installs nothing: clang and its
# fuzzer runtime come with scripts/install-deps.sh --test.
#
#   scripts/run-fuzzers.sh [SECONDS]       (default 30)
#   scripts/run-fuzzers.sh --build         only builds the harnesses (make
#                                          test builds them while other
#                                          steps wait on displays and timers)
#   LEXITURA_FUZZ_JOBS=N                   harnesses at a time (default: half
#                                          the processors, at least 1, at most 4)
#   LEXITURA_FUZZ_FLAGS="-flag=value ..."  more libFuzzer flags for every harness
#
# Prints every harness's executions (with their rate and the largest input
# kept), writes the table to
# build-fuzz/fuzz-summary.txt and exits non-zero when any harness found a
# crash, naming the input that caused it.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build_only=0
if [ "${1:-}" = "--build" ]; then
  build_only=1
  shift
fi
seconds=${1:-30}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/run-fuzzers.sh [SECONDS]" >&2
  exit 2
fi
for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: run scripts/install-deps.sh --test" >&2
    exit 1
  fi
done

build="$root/build-fuzz"
harnesses=(fuzz_dictionary fuzz_menu_strings fuzz_letter_set fuzz_premium_table
           fuzz_language_setting fuzz_script fuzz_png fuzz_command_line fuzz_opponent
           fuzz_kept_game fuzz_game_record fuzz_wordnet fuzz_freedict fuzz_net_message)

cpus=$(nproc)
jobs=${LEXITURA_FUZZ_JOBS:-$(( cpus / 2 ))}
[ "$jobs" -lt 1 ] && jobs=1
[ "$jobs" -gt 4 ] && jobs=4

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DLEXITURA_FUZZ=ON -DLEXITURA_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j "$cpus" --target fuzzers || exit 1
[ "$build_only" = 1 ] && exit 0

# Logs and crashing inputs stay in build-fuzz; the growing corpora go away.
results="$build/fuzz-runs"
rm -rf "$results"
mkdir -p "$results"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexitura-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The harnesses whose input is a file may grow it well past libFuzzer's
# default of 4,096 bytes: past the limit its loader refuses (the letter
# set's 32,767 tiles) or to the size of a real file of its kind, and ten
# times faster than by default, so a short run reaches large inputs too.
harness_flags() {
  case $1 in
    fuzz_dictionary)       echo "-max_len=65536 -len_control=10" ;;
    fuzz_letter_set)       echo "-max_len=40000 -len_control=10" ;;
    fuzz_menu_strings)     echo "-max_len=16384 -len_control=10" ;;
    fuzz_premium_table)    echo "-max_len=8192 -len_control=10" ;;
    fuzz_language_setting) echo "-max_len=8192 -len_control=10" ;;
    fuzz_script)           echo "-max_len=65536 -len_control=10" ;;
    fuzz_png)              echo "-max_len=262144 -len_control=10" ;;
    # A long game's kept game is about 9 kB, its record a little less.
    fuzz_kept_game|fuzz_game_record) echo "-max_len=16384 -len_control=10" ;;
    *)                     echo "" ;;
  esac
}

run_one() {
  local harness=$1
  local corpus="$scratch/$harness"
  mkdir -p "$corpus" "$results/$harness"
  cp -r "$root/fuzz/corpus/$harness/." "$corpus/"
  # shellcheck disable=SC2046  # the flags are a list
  (cd "$results/$harness" &&
    "$build/fuzz/$harness" "$corpus" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 $(harness_flags "$harness") \
      -artifact_prefix="$results/$harness/" ${LEXITURA_FUZZ_FLAGS:-} >"$results/$harness/log.txt" 2>&1)
  echo $? >"$results/$harness/status"
  # The largest input the run kept, before the scratch corpus goes.
  find "$corpus" -type f -printf '%s\n' | sort -n | tail -1 >"$results/$harness/largest"
}

echo "Fuzzing ${#harnesses[@]} harnesses for ${seconds} s each, ${jobs} at a time"
running=0
for harness in "${harnesses[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_one "$harness" &
  running=$((running + 1))
done
wait

summary="$build/fuzz-summary.txt"
failed=0
{
  printf '%-24s %14s %10s %14s  %s\n' harness executions per-second largest-input result
  for harness in "${harnesses[@]}"; do
    log="$results/$harness/log.txt"
    status=$(cat "$results/$harness/status" 2>/dev/null || echo 1)
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    [ -z "$executions" ] && executions=$(sed -n 's/^#\([0-9]*\)[[:space:]]*DONE.*/\1/p' "$log" | tail -1)
    [ -z "$executions" ] && executions="?"
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    largest=$(cat "$results/$harness/largest" 2>/dev/null)
    if [ "$status" = 0 ]; then
      result="ok"
    else
      input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
      result="FAILED (exit $status) input: ${input:-none written}; log: $log"
    fi
    printf '%-24s %14s %10s %14s  %s\n' "$harness" "$executions" "${rate:-?}" "${largest:-?}" "$result"
  done
} >"$summary"
cat "$summary"
grep -q FAILED "$summary" && failed=1
if [ "$failed" -ne 0 ]; then
  echo "A fuzz harness failed: see the inputs and logs above." >&2
  exit 1
fi
echo "Every harness ran clean (summary in $summary)."
