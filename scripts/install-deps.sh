#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game collection need,
# those that are missing only. Runs as root, or through sudo for another user.
set -euo pipefail

packages=(
    # Toolchain; clang's sanitizer and libFuzzer runtimes (the fuzz targets) come apart from it
    cmake ninja-build g++ clang libclang-rt-dev clang-format pkg-config
    # Engine layer: window, pictures, TrueType text, sound, property-list atlases
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libplist-dev zlib1g-dev
    # The Java host, JNI and the tests' Java VM
    openjdk-17-jdk-headless
    # Asset generator: placeholder sounds and the game font
    libvorbis-dev libmp3lame-dev fonts-dejavu-core
    # Asset generator for young children: a face for beginning readers, Danish speech; the
    # tests measure the sounds with sox
    fonts-sil-andika libespeak-ng-dev espeak-ng-data sox libsox-fmt-mp3
    # Tests and benchmarks; a virtual display for window runs without a screen; GNU time for
    # the session figures' peak memory; Python for the monkey
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth time python3
    # OpenGL ES 2 drawing: EGL and GLES headers, and Mesa (llvmpipe: no GPU needed) behind them
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
)

# A stamp records that every package of this list was found; it holds while neither the list
# nor the package database has changed since, so that a repeated run asks dpkg nothing.
# Folder names by parameter expansion and the stamp read without cat: every launch runs these.
here="${BASH_SOURCE[0]%/*}"
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
stamp="$here/../build/.installed-packages"
wanted="${packages[*]}"
dpkg_status=/var/lib/dpkg/status
if [ -f "$stamp" ] && [ "$stamp" -nt "$dpkg_status" ] && [ "$(<"$stamp")" = "$wanted" ]; then
    exit 0
fi

# One query for the whole list. A package counts as there while dpkg has its files in place:
# installed, or unpacked and being configured by another program right now (which holds the
# package lock meanwhile). Only a package that is not there asks for the lock, to install it.
declare -A present=()
while read -r name status; do
    case "${status:1:1}" in
    i | U | F | W | t) present[$name]=1 ;;
    esac
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    if [ -z "${present[$package]:-}" ]; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    mkdir -p "$here/../build" && printf '%s\n' "$wanted" >"$stamp" || true
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: missing packages: ${missing[*]}; run this script as root" >&2
        exit 1
    fi
    as_root=(sudo)
fi
# Another program installing at the same time holds the lock for a while: wait for it.
echo "install-deps: installing ${missing[*]} (waiting for the package lock if it is held)"
apt_options=(-o DPkg::Lock::Timeout=900)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
