#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/setup.sh
    [[ -f build/release/build.ninja ]] || cmake --preset release -DZB_BUILD_TESTS=OFF
    cmake --build --preset release --target zumbleroo
)
exec "$root/build/release/bin/zumbleroo" "$@"
