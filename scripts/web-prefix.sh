#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, FreeType, SDL2_ttf and libplist for WebAssembly from the
# Debian source packages that web-deps.sh unpacked, as static libraries, into one prefix under
# the cache folder. The prefix is named by a key made of the source versions, the emscripten
# version and this script, so that it is built once and reused until one of them changes.
# Usage: web-prefix.sh CACHE_DIR [JOBS]; prints the prefix.
set -euo pipefail

cache="$1"
jobs="${2:-$(nproc)}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

src="$cache/src"
versions="$(for p in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libplist; do
    readlink "$src/$p"; done)"
key="$( { echo "$versions"; em++ --version 2>/dev/null | sed -n 1p; cat "${BASH_SOURCE[0]}"; } | sha256sum | cut -c1-16)"
prefix="$cache/prefix-$key"
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/build-$key"
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
log="$work/build.log"
echo "web-prefix: building the libraries for wasm into $prefix (log: $log)" >&2

cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
    "-DCMAKE_FIND_ROOT_PATH=$prefix" -DCMAKE_C_FLAGS=-O2)

# One library: configure, build, install, its output kept in the log.
build() {
    local name="$1" source="$2"
    shift 2
    {
        emcmake cmake -S "$source" -B "$work/$name" "${cmake_common[@]}" "$@" &&
            cmake --build "$work/$name" -j"$jobs" && cmake --install "$work/$name"
    } >"$work/$name.log" 2>&1 || { echo "web-prefix: $name failed, see $work/$name.log" >&2; return 1; }
}

# libplist's sources compiled directly: its autotools build cannot cross-compile to wasm.
build_plist() {
    local source="$src/libplist" objects=()
    mkdir -p "$work/plist" "$prefix/lib" "$prefix/include" || return 1
    # The sources ask for the configure step's header; nothing in it is needed here.
    : >"$work/plist/config.h"
    for file in src/base64 src/bplist src/bytearray src/hashtable src/plist src/ptrarray \
        src/time64 src/xplist libcnary/node libcnary/node_list; do
        local object="$work/plist/${file//\//-}.o"
        emcc -O2 -c "$source/$file.c" -DHAVE_CONFIG_H -I"$work/plist" -I"$source/include" \
            -I"$source/src" -I"$source/libcnary/include" -o "$object" || return 1
        objects+=("$object")
    done
    emar rcs "$prefix/lib/libplist-2.0.a" "${objects[@]}" || return 1
    cp -r "$source/include/plist" "$prefix/include/"
}

# SDL2, FreeType and libplist have no dependencies among them: they build side by side. Of SDL
# only what the library and the three SDL libraries call is built: video, rendering, audio,
# events, timers and files; no game controllers, haptics, sensors, power, locale or file system.
build sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
    -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF &
sdl=$!
build freetype "$src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype=$!
build_plist >"$work/plist.log" 2>&1 || { echo "web-prefix: libplist failed, see $work/plist.log" >&2; exit 1; }
wait "$sdl"
wait "$freetype"

build sdl2_image "$src/libsdl2-image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF &
image=$!
build sdl2_mixer "$src/libsdl2-mixer" -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF &
mixer=$!
build sdl2_ttf "$src/libsdl2-ttf" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF
wait "$image"
wait "$mixer"

rm -rf "$work"
touch "$prefix/.built"
# Prefixes of other versions are of no more use.
for old in "$cache"/prefix-*; do
    [ "$old" = "$prefix" ] || rm -rf "$old"
done
echo "$prefix"
