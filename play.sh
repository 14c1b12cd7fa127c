#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: on the first sample level, or with the
# options given (./play.sh --map FILE plays any other map).
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target quorvex
if [ "$#" -eq 0 ]; then
    set -- --map content/maps/01-first-steps.qxmap
fi
exec ./build/quorvex "$@"
