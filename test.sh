#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
#   ./test.sh             the suite
#   ./test.sh --sanitize  the suite built with AddressSanitizer and UndefinedBehaviorSanitizer
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing xvfb xdotool imagemagick
BUILD="$ROOT/build"
ARGS=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    BUILD="$ROOT/build-sanitize"
    ARGS=(-DCMAKE_BUILD_TYPE=Debug -DVELLORIN_SANITIZE=ON -DVELLORIN_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
configure "$BUILD" "${ARGS[@]}"
ninja -C "$BUILD"
if ninja -C "$BUILD" -t targets all 2>/dev/null | grep -q '^media:'; then
    ninja -C "$BUILD" media
fi
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
