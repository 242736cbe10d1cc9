#!/usr/bin/env bash
# Builds everything (installing what is missing, generating the media) and starts the game in a window.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing
BUILD="$ROOT/build"
configure "$BUILD" -DCMAKE_BUILD_TYPE=Release
ninja -C "$BUILD"
if ninja -C "$BUILD" -t targets all 2>/dev/null | grep -q '^media:'; then
    ninja -C "$BUILD" media
fi
exec "$BUILD/vellorin" --media "$BUILD/media" "$@"
