#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the test suite.
# QX_SANITIZE=1 builds and runs the suite once more under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
JOBS=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 300)
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${QX_SANITIZE:-0}" = "1" ]; then
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF
fi
