#!/usr/bin/env bash
# Installs what is missing, builds everything in Release (what players build) and runs the test suite,
# with warnings as errors. When clang is installed the code is also compiled with it (not run), so it
# stays portable. QX_SANITIZE=1 builds and runs the suite once more under ASan and UBSan.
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

run_suite build-release -DCMAKE_BUILD_TYPE=Release
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  configure_and_build build-clang -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
if [ "${QX_SANITIZE:-0}" = "1" ]; then
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF
fi
