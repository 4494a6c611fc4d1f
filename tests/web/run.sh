#!/usr/bin/env bash
# The web host's tests: its progress store under Node, then the browser tests. Builds the web
# version (scripts/web-build.sh, with the asset tree of the given native build), takes each
# game's intro picture with that build's headless GLES launcher as the reference, and runs
# tests/web/browser.test.mjs in headless chromium against a server it starts on 127.0.0.1.
# Stops by itself: each test has a time limit, the whole run at most 15 minutes.
#   tests/web/run.sh NATIVE_BUILD_DIR (e.g. build/debug, built with its assets and host jar)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
native="$(cd "${1:?usage: tests/web/run.sh NATIVE_BUILD_DIR}" && pwd)"
java="${JAVA_HOME:+$JAVA_HOME/bin/}java"

site="$("$root/scripts/web-build.sh" --assets "$native/assets" | tail -1)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/games-collection-web"

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
printf 'wait 3\nshot intro.png\n' >"$shots/intro.session"
for game in 1 2 3 4 5; do
    mkdir "$shots/$game"
    (cd "$shots/$game" &&
        timeout 120 "$java" -Djava.library.path="$native/src" -jar "$native/host/games-host.jar" \
            "$game" --headless --renderer gles --seed 1 --store "$shots/$game/store" \
            --script "$shots/intro.session" --assets "$native/assets" >log 2>&1) ||
        { cat "$shots/$game/log" >&2; exit 1; }
    mv "$shots/$game/intro.png" "$shots/game$game-intro.png"
done

GAMES_WEB_SITE="$site" GAMES_NATIVE_SHOTS="$shots" \
    GAMES_PLAYWRIGHT="$cache/npm/node_modules" \
    GAMES_DOTS_SESSION="$root/scripts/screenshot.session" \
    timeout 900 node --test "$root/tests/web/progress-store.test.mjs" \
    "$root/tests/web/browser.test.mjs"
