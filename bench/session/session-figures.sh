#!/usr/bin/env bash
# Figures of whole headless sessions through ./play, the launcher and its Java VM included:
#   - start-up: ./play 2 --headless to the first intro frame (a script that waits out the
#     loading screen's cross-fade), wall time, median of RUNS;
#   - for every game in the catalogue, level 1 played for ten hours of game time without a
#     touch and then a screenshot: game seconds per wall second of the play (the start-up run's
#     time taken off), and the peak resident size of the process (GNU time's maximum resident
#     set). The intro's play button and the level button are where the shared screens put them
#     on the 1280 by 800 window.
#   bench/session/session-figures.sh [RUNS]
# Needs GNU time (/usr/bin/time, Debian package "time"). Builds the release preset first.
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

play_seconds=36000
cat >"$store/level.session" <<SCRIPT
wait 3
tap 750 185
wait 1.5
tap 280 550
wait $play_seconds
shot $store/level.png
SCRIPT
games="$(sed -n 's/.*GameEntry{\([0-9]\+\),.*/\1/p' "$root/src/games/GameCatalogue.cpp")"
printf '%-6s %22s %18s\n' game "game s per wall s" "peak RSS MiB"
for game in $games; do
    results="$(for ((i = 0; i < runs; i++)); do measure "$game" "$store/level.session"; done)"
    seconds="$(cut -d' ' -f1 <<<"$results" | median)"
    kib="$(cut -d' ' -f2 <<<"$results" | median)"
    awk -v g="$game" -v p="$play_seconds" -v s="$seconds" -v s0="$startup" -v k="$kib" \
        'BEGIN { printf "%-6s %22.0f %18.1f\n", g, (p + 4) / (s - s0), k / 1024 }'
done
