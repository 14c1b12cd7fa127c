#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: on the menu, or with the
# options given (./play.sh --map FILE plays a map). It uses the Release build in ./build that ./test.sh makes, and
# makes it when there is none.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_PCH=ON >/dev/null
fi
cmake --build build -j "$(nproc)" --target quorvex
exec ./build/quorvex "$@"
