#!/usr/bin/env bash
# Configures (the first time) and builds one preset of CMakePresets.json - everything, the
# generated asset tree and the host jars included - into build/PRESET.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: scripts/build-preset.sh release|debug|asan" >&2
    exit 2
fi
preset="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JAVA_HOME="$("$root/scripts/java-home.sh")"
export JAVA_HOME

cd "$root"
if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset"
fi
cmake --build --preset "$preset"
cmake --build --preset "$preset" --target assets
