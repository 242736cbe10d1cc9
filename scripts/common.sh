# Shared by run.sh and test.sh: installs the Debian packages the build needs, then configures.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(cmake ninja-build g++ pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev libmp3lame-dev libjpeg-dev libpng-dev libpolyclipping-dev
          fonts-dejavu-core fonts-dseg)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# configure BUILD_DIR [cmake args...]
configure() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}
