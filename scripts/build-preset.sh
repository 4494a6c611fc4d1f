#!/usr/bin/env bash
# Configures (the first time) and builds one preset of CMakePresets.json into build/PRESET.
#   scripts/build-preset.sh [--progress] PRESET [TARGET...]
# Without targets: everything, the generated asset tree and the host jars included. With
# --progress the build's own output goes to build/PRESET/build.log and a terminal sees one
# progress line instead; a build with nothing to do prints nothing, a failed one the end of the
# log. A build that succeeded leaves a stamp, build/.PRESET-built, that names its targets: while
# nothing under the repository (build/ and .git/ aside) and no folder of build/PRESET has changed
# since, and no package was installed, the same targets are not checked again (a few ms in place
# of cmake and ninja looking for work).
set -euo pipefail

usage() {
    echo "usage: scripts/build-preset.sh [--progress] release|debug|asan [TARGET...]" >&2
    exit 2
}

progress=false
if [ "${1:-}" = "--progress" ]; then
    progress=true
    shift
fi
[ $# -ge 1 ] || usage
preset="$1"
shift
case "$preset" in
release | debug | asan) ;;
*) usage ;;
esac
targets=(all)
if [ $# -gt 0 ]; then
    targets=("$@")
fi

# Folder names by parameter expansion, not dirname: every launch runs these lines.
here="${BASH_SOURCE[0]%/*}"
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
CDPATH='' cd "$here/.."
root="$PWD"

# The stamp's content names the targets, its modification time is when that build started
# (anything changed later is newer) and its status-change time is when it ended (it is renamed
# into place then): a folder of the build tree changed after that lost or gained an output.
stamp="build/.$preset-built"
built_before() {
    [ -f "$stamp" ] && [ "$(<"$stamp")" = "${targets[*]}" ] &&
        [ -f "build/$preset/CMakeCache.txt" ] && ! [ /var/lib/dpkg/status -nt "$stamp" ] &&
        [ -z "$(find . "build/$preset" \( -path ./build -o -path ./.git \) -prune -o \
            \( -path "build/$preset*" \( -type d -o -name CMakeCache.txt \) -newercc "$stamp" \
            -print -quit \) -o \( ! -path "build/$preset*" -newercm "$stamp" -print -quit \))" ]
}
if built_before; then
    exit 0
fi
rm -f "$stamp"
mkdir -p build
printf '%s\n' "${targets[*]}" >"$stamp.new"
# Renaming sets the stamp's status-change time: the end of the build.
stamp_built() {
    mv -f "$stamp.new" "$stamp"
}

JAVA_HOME="$("$root/scripts/java-home.sh")"
export JAVA_HOME

if ! $progress; then
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset" --target "${targets[@]}"
    if [ "${targets[*]}" = all ]; then
        cmake --build --preset "$preset" --target assets
    fi
    stamp_built
    exit 0
fi

mkdir -p "build/$preset"
log="build/$preset/build.log"
: >"$log"
on_terminal=false
if [ -t 2 ]; then
    on_terminal=true
fi

# Shows "building STEP/STEPS" on one line of a terminal while the build's lines go to the log;
# prints whether any step ran.
follow() {
    local line ran=false
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        # "[0/N]" is the build checking itself, not a step.
        if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]] && [ "${BASH_REMATCH[1]}" -gt 0 ]; then
            ran=true
            if $on_terminal; then
                printf '\r\033[Kbuilding %s: %s/%s' "$preset" "${BASH_REMATCH[1]}" \
                    "${BASH_REMATCH[2]}" >&2
            fi
        fi
    done
    if $ran && $on_terminal; then
        printf '\r\033[K' >&2
    fi
    $ran && echo ran || echo idle
}

fail() {
    if $on_terminal; then
        printf '\r\033[K' >&2
    fi
    echo "build-preset: $1 failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
}

if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    if $on_terminal; then
        printf 'configuring %s (first run)' "$preset" >&2
    fi
    cmake --preset "$preset" >>"$log" 2>&1 || fail "configuring"
    if $on_terminal; then
        printf '\r\033[K' >&2
    fi
fi
# pipefail (set above) carries a failed build through the progress filter.
if ! outcome="$(cmake --build --preset "$preset" --target "${targets[@]}" 2>&1 | follow)"; then
    fail "building"
fi
stamp_built
if [ "$outcome" = ran ] && ! $on_terminal; then
    echo "build-preset: built $preset (${targets[*]})" >&2
fi
