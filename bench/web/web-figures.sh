#!/usr/bin/env bash
# The web version's performance report: builds it (scripts/web-build.sh, assets of the release
# build), prints the sizes, the cold load to the first intro frame and the dot game's frame
# time in headless chromium (bench/web/figures.mjs), then the native GLES frame of the same
# scene (bench/dots, release build) to compare with.
#   bench/web/web-figures.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build-preset.sh" --progress release assets bench_dots_frame >&2
site="$("$root/scripts/web-build.sh" --assets "$root/build/release/assets" | tail -1)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/games-collection-web"

echo "== browser (headless chromium, SwiftShader WebGL)"
GAMES_WEB_SITE="$site" GAMES_PLAYWRIGHT="$cache/npm/node_modules" \
    GAMES_DOTS_SESSION="$root/scripts/screenshot.session" \
    timeout 600 node "$root/bench/web/figures.mjs"
echo "== native (llvmpipe GLES, the same scene)"
"$root/build/release/bench/dots/bench_dots_frame" --benchmark_filter=gles
