#!/usr/bin/env bash
# Figures of whole headless sessions through ./play, the launcher and its Java VM included:
#   - start-up: ./play 2 --headless to the first intro frame (a script that waits out the
#     loading screen's cross-fade), wall time, median of RUNS;
#   - for every game in the catalogue, level 1 played for ten hours of game time without a
#     touch and then a screenshot: game seconds per wall second of the play (the start-up run's
#     time taken off), and the peak resident size of the process (GNU time's maximum resident
#     set). Each game lays out its intro and level selection in its own way, so the play button
#     and the button of level 1 are read from a scene dump of the game's intro first (the coin
#     game has no level selection: its play button starts the round).
#   bench/session/session-figures.sh [RUNS]
# Needs GNU time (/usr/bin/time, Debian package "time") and Python 3. Builds the release preset
# first.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/bench/session"
runs="${1:-5}"
[ -x /usr/bin/time ] || {
    echo "session-figures.sh needs GNU time: apt-get install time" >&2
    exit 1
}
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Seconds of wall time and peak resident KiB of one headless run: "SECONDS KIB".
measure() {
    local game="$1" script="$2"
    /usr/bin/time -f '%e %M' -o "$store/time" "$root/play" "$game" --headless --seed 1 \
        --store "$store/progress.properties" --script "$script" >/dev/null 2>"$store/err" || {
        cat "$store/err" >&2
        exit 1
    }
    cat "$store/time"
}

"$root/play" --help >/dev/null # builds and installs what is missing, outside the timing

startup="$(for ((i = 0; i < runs; i++)); do measure 2 "$here/intro.session"; done |
    cut -d' ' -f1 | median)"
echo "./play 2 --headless to the first intro frame: $startup s (median of $runs)"

# Where the player taps to start level 1 of GAME, in script coordinates: "PLAY_X PLAY_Y" and,
# where the game has a level selection, "LEVEL_X LEVEL_Y" after them; the centres of the
# buttons that a dump of the intro shows, three seconds in.
level_one_taps() {
    local game="$1"
    printf 'wait 3\ndump %s\n' "$store/intro.json" >"$store/intro.session"
    measure "$game" "$store/intro.session" >/dev/null
    python3 - "$store/intro.json" "$game" <<'PYTHON'
import json, sys

dump, game = json.load(open(sys.argv[1])), sys.argv[2]

def nodes(node, shown=True):
    """Every node below `node` with whether it and all its ancestors are visible."""
    shown = shown and node["visible"]
    yield node, shown
    for child in node.get("children", []):
        yield from nodes(child, shown)

def centre(item):
    x, y, w, h = item["box"]
    return f"{x + w / 2:g} {y + h / 2:g}"

def items(layer):
    return [n for n, _ in nodes(layer) if n["class"] == "MenuItem" and n["enabled"]]

layers = {}
for node, shown in nodes(dump["scene"]):
    layers.setdefault(node["class"], (node, shown))
intro = layers.get("StartGameLayer")
if intro is None or not intro[1]:
    sys.exit(f"game {game}: no intro screen three seconds in")
play = [i for i in items(intro[0])
        if any(c.get("file") == "buttons/gameStart_play_normal.png" for c in i["children"])]
if not play:
    sys.exit(f"game {game}: the intro screen has no play button")
taps = [centre(play[0])]
if "GameLevelLayer" in layers:
    first = [i for i in items(layers["GameLevelLayer"][0]) if i["tag"] == 1]
    if not first:
        sys.exit(f"game {game}: the level selection has no open button for level 1")
    taps.append(centre(first[0]))
print(" ".join(taps))
PYTHON
}

play_seconds=36000
# The catalogue's rows, "GameEntry{N, ...}", may stand several to a line.
games="$(grep -o 'GameEntry{[0-9]\+' "$root/src/games/GameCatalogue.cpp" | grep -o '[0-9]\+$')"
printf '%-6s %22s %18s\n' game "game s per wall s" "peak RSS MiB"
for game in $games; do
    taps="$(level_one_taps "$game")"
    read -r play_x play_y level_x level_y <<<"$taps"
    {
        echo "wait 3"
        echo "tap $play_x $play_y"
        echo "wait 1.5"
        if [ -n "$level_x" ]; then
            echo "tap $level_x $level_y"
        fi
        echo "wait 1"
        echo "dump $store/level.json"
        echo "wait $play_seconds"
        echo "shot $store/level.png"
    } >"$store/level.session"
    results="$(for ((i = 0; i < runs; i++)); do measure "$game" "$store/level.session"; done)"
    # A tap that missed leaves the intro or the level selection up: no figure for a level then.
    python3 - "$store/level.json" "$game" <<'PYTHON'
import json, sys

def shown(node, parent_shown=True):
    here = parent_shown and node["visible"]
    yield node["class"], here
    for child in node.get("children", []):
        yield from shown(child, here)

up = {c for c, visible in shown(json.load(open(sys.argv[1]))["scene"]) if visible}
if up & {"StartGameLayer", "GameLevelLayer"}:
    sys.exit(f"game {sys.argv[2]}: level 1 did not start (the taps missed)")
PYTHON
    seconds="$(cut -d' ' -f1 <<<"$results" | median)"
    kib="$(cut -d' ' -f2 <<<"$results" | median)"
    awk -v g="$game" -v p="$play_seconds" -v s="$seconds" -v s0="$startup" -v k="$kib" \
        'BEGIN { printf "%-6s %22.0f %18.1f\n", g, (p + 5.5) / (s - s0), k / 1024 }'
done
