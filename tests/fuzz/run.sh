#!/usr/bin/env bash
# Fuzzes the harnesses of tests/fuzz under ASan and UBSan: builds a clang tree with QX_FUZZ=ON, then
# runs every harness (or those named) for SECONDS each, at most QX_FUZZ_JOBS (default 4) at once.
# Fails on any crash, hang over 5 s (QX_FUZZ_TIMEOUT; 30 s for the whole map load, where a level at the
# object cap takes ~11 s under the sanitizers and coverage; leaks are not checked, so no input runs twice) or allocation over 2 GB; the input that did it is left in
# BUILD/fuzz-artifacts/, the run's log in BUILD/fuzz-logs/, and new inputs in BUILD/fuzz-corpus/.
#
#   tests/fuzz/run.sh [--build DIR] SECONDS [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-fuzz
if [ "${1:-}" = "--build" ]; then BUILD=$2; shift 2; fi
SECONDS_EACH=${1:?usage: run.sh [--build DIR] SECONDS [HARNESS...]}
shift
HARNESSES=("$@")
if [ ${#HARNESSES[@]} -eq 0 ]; then
  HARNESSES=($(sed -n 's/^set(QX_FUZZ_HARNESSES \(.*\))$/\1/p' tests/fuzz/CMakeLists.txt))
fi

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DQX_FUZZ=ON -DQX_PCH=ON \
  -DQX_BUILD_SDL=OFF -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target fuzz_targets

mkdir -p "$BUILD/fuzz-artifacts" "$BUILD/fuzz-logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

fuzz_one() {
  local h=$1 seconds=$2 build=$3
  mkdir -p "$build/fuzz-corpus/$h"
  local limit=${QX_FUZZ_TIMEOUT:-5}
  if [ -z "${QX_FUZZ_TIMEOUT:-}" ] && [ "$h" = load ]; then limit=30; fi
  if "$build/tests/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout="$limit" -rss_limit_mb=2048 \
      -detect_leaks=0 -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$h-" \
      "$build/fuzz-corpus/$h" "tests/fuzz/corpus/$h" >"$build/fuzz-logs/$h.log" 2>&1; then
    local runs cov
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$h.log")
    cov=$(grep -o 'cov: [0-9]*' "$build/fuzz-logs/$h.log" | tail -1)
    echo "fuzz $h: ok, $runs runs, $cov"
  else
    echo "fuzz $h: FAILED (see $build/fuzz-logs/$h.log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed|.*runtime error)' "$build/fuzz-logs/$h.log" | head -5
    return 1
  fi
}
export -f fuzz_one
printf '%s\n' "${HARNESSES[@]}" |
  xargs -P "${QX_FUZZ_JOBS:-4}" -I{} bash -c 'fuzz_one "$@"' _ {} "$SECONDS_EACH" "$BUILD"
