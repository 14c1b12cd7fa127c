#!/usr/bin/env bash
# Installs what is missing, builds everything in Release (what players build) in ./build and runs the
# test suite, with warnings as errors; ./play.sh then starts that build. When clang is installed the code
# is also compiled with it (not run), so it stays portable. QX_SANITIZE=1 builds and runs the suite once
# more under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
JOBS=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DQX_WERROR=ON "$@"
  cmake --build "$dir" -j "$JOBS"
}

run_suite() {
  local dir=$1
  configure_and_build "$@"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 300)
}

started=$SECONDS
phase() { echo "== $1 ($((SECONDS - started)) s in)"; }

phase "Release build and suite"
# Every tree precompiles the common headers: a sixth less compiling. A developer's own build, with a
# compiler cache, leaves that off and so also checks that each file includes what it uses.
configure_and_build build -DCMAKE_BUILD_TYPE=Release -DQX_PCH=ON
# The clang compile (a portability check, not run) goes on while the suite runs; unoptimised, since
# only its diagnostics matter. It sizes its compile and link pools as one of two things running at once.
clang_pid=""
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  (renice -n 10 "$BASHPID" >/dev/null; configure_and_build build-clang -DQX_PCH=ON -DQX_BUILDS_AT_ONCE=2 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    >build-clang.log 2>&1) &
  clang_pid=$!
fi
suite_status=0
(cd build && ctest --output-on-failure -j "$JOBS" --timeout 300) || suite_status=$?
if [ -n "$clang_pid" ]; then
  phase "clang compile"
  if ! wait "$clang_pid"; then
    grep -E "error|FAILED" build-clang.log | head -40
    echo "clang compile failed (build-clang.log)"
    exit 1
  fi
fi
[ "$suite_status" -eq 0 ] || exit "$suite_status"
if [ "${QX_SANITIZE:-0}" = "1" ]; then
  # Line tables only: the sanitizers' reports keep file and line, and the links stay small.
  phase "ASan+UBSan build and suite"
  run_suite build-asan -DQX_PCH=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
    -DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF
fi
phase "done"
