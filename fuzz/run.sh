#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs them side by side for a bounded
# time, each on a fresh copy of its seed corpus (build/fuzz/corpus/TARGET). Exits non-zero if the
# build fails or a target finds a crash, a leak, a sanitizer report or a hang; the input that did
# it is kept in build/fuzz/artifacts/ and the target's output in build/fuzz/TARGET.log.
#   usage: fuzz/run.sh [SECONDS]   (default 20 per target)
# To replay a kept input: build/fuzz/fuzz/TARGET build/fuzz/artifacts/TARGET-crash-...
set -uo pipefail

seconds="${1:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
targets=(atlas_fuzzer manifest_fuzzer picture_fuzzer scene_dump_fuzzer)
JAVA_HOME="$("$root/scripts/java-home.sh")" || exit 1
export JAVA_HOME

cd "$root"
# Testing stays on: tests/ expects GoogleTest's commands. Only the fuzz targets are built.
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DGAMES_FUZZ=ON || exit 1
fi
cmake --build "$build" --target "${targets[@]}" || exit 1

mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$target/"* "$corpus/"
    options=()
    if [ "$target" = manifest_fuzzer ]; then
        # Each line may repeat its entry up to 10000 times: longer texts ask for so many entries
        # that reading them outlasts the timeout without anything being wrong.
        options+=(-max_len=1024)
    fi
    "$build/fuzz/$target" "$corpus" -dict="$root/fuzz/$target.dict" -max_total_time="$seconds" \
        -timeout=25 -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/$target-" \
        "${options[@]}" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$target.log" | tail -n 1)"
    else
        failed+=("$target")
        echo "--- $target found a fault (build/fuzz/$target.log):" >&2
        tail -n 40 "$build/$target.log" >&2
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}" >&2
    exit 1
fi
