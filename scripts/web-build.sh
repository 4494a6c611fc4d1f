#!/usr/bin/env bash
# Builds the web version into build/web/site: installs what is missing (web-deps.sh), builds
# the engine's libraries for wasm once into the cache folder (web-prefix.sh), then the library
# with the web host (games.js, games.wasm), the asset tree (by the native asset generator, or
# taken from --assets DIR), its bundles, and the page with its manifest, icons and service
# worker. Prints the site folder.
#   scripts/web-build.sh [--assets DIR] [--jobs N]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
assets=""
jobs="$(nproc)"
while [ $# -gt 0 ]; do
    case "$1" in
    --assets) assets="$(cd "$2" && pwd)"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "usage: scripts/web-build.sh [--assets DIR] [--jobs N]" >&2; exit 2 ;;
    esac
done

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cache="$("$root/scripts/web-deps.sh" | tail -1)"
prefix="$("$root/scripts/web-prefix.sh" "$cache" "$jobs")"

build="$root/build/web"
log="$build/build.log"
mkdir -p "$build"
echo "web-build: building the library for the browser (log: $log)" >&2
{
    if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q "GAMES_WEB_PREFIX:PATH=$prefix\$" "$build/CMakeCache.txt"; then
        # -O2 keeps the build short on a small CI machine
        emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
            -DBUILD_TESTING=OFF "-DGAMES_WEB_PREFIX=$prefix"
    fi
    cmake --build "$build" -j"$jobs"
} >"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }

if [ -z "$assets" ]; then
    "$root/scripts/install-deps.sh"
    "$root/scripts/build-preset.sh" --progress release assets >&2
    assets="$root/build/release/assets"
fi

site="$build/site"
rm -rf "$site.new"
mkdir -p "$site.new/icons"
node "$root/scripts/web-pack.mjs" "$assets" "$site.new"
cp "$assets/web/"*.png "$site.new/icons/"
cp "$build/web/games.js" "$build/web/games.wasm" "$site.new/"
cp "$root/web/index.html" "$root/web/content.html" "$root/web/host-page.js" \
    "$root/web/host-bridge.js" "$root/web/manifest.webmanifest" "$site.new/"
# The service worker caches every file; its version changes with their content.
files="$(cd "$site.new" && find . -type f | sed 's|^\./||' | sort)"
version="$(cd "$site.new" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)"
list="$(echo "$files" | sed 's/.*/"&"/' | paste -sd, -)"
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[\"./\", $list]|" "$root/web/sw.js" >"$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "$site"
