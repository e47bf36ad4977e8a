#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [release|debug|asan|tsan] [options for ctest]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

tools/setup.sh --tests
cmake --preset "$preset" -DZB_BUILD_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
