#!/usr/bin/env bash
# Installs what the web build and its browser tests need, those parts that are missing only:
# Debian's emscripten and chromium, the Debian source packages of the engine layer's libraries
# (unpacked under the cache folder), and playwright-core from npm (it drives the installed
# chromium; it downloads no browser). Runs as root, or through sudo for the Debian part.
# Prints the cache folder it used.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/games-collection-web"
mkdir -p "$cache"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "web-deps: run this script as root" >&2; exit 1; }
    as_root=(sudo)
fi
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=900 "$@"
}

packages=(emscripten chromium nodejs npm dpkg-dev)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        # Node may come from another archive under the same command names
        case "$package" in nodejs | npm) command -v "${package/nodejs/node}" >/dev/null && continue ;; esac
        missing+=("$package")
    fi
done

# The source packages come from the same archive as the binary ones: a deb-src entry beside
# every deb entry of the Debian sources file, added once.
sources=/etc/apt/sources.list.d/debian.sources
need_update=0
if [ -f "$sources" ] && ! grep -q '^Types:.*deb-src' "$sources"; then
    "${as_root[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
    need_update=1
elif [ ! -f "$sources" ] && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        "${as_root[@]}" tee /etc/apt/sources.list.d/games-web-src.list >/dev/null
    need_update=1
fi
if [ ${#missing[@]} -ne 0 ] || [ "$need_update" -eq 1 ]; then
    apt_get update
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "web-deps: installing ${missing[*]}"
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

# One unpacked tree per source package and version, so that a new Debian version is fetched
# beside the old one and builds keyed by the version stay apart.
source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libplist)
mkdir -p "$cache/src"
for package in "${source_packages[@]}"; do
    version="$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)"
    [ -n "$version" ] || { echo "web-deps: no source package $package" >&2; exit 1; }
    tree="$cache/src/$package-${version//[:~]/_}"
    if [ ! -f "$tree/.unpacked" ]; then
        rm -rf "$tree" "$cache/src/dl-$package"
        mkdir -p "$cache/src/dl-$package"
        (cd "$cache/src/dl-$package" &&
            apt-get source --download-only "$package=$version" >/dev/null &&
            dpkg-source --no-check -x ./*.dsc unpacked >/dev/null)
        mv "$cache/src/dl-$package/unpacked" "$tree"
        rm -rf "$cache/src/dl-$package"
        touch "$tree/.unpacked"
    fi
    ln -sfn "$(basename "$tree")" "$cache/src/$package"
done

# playwright-core, at the version the tests were written for, in the cache folder: the newest
# that runs on Debian 12's own Node (18)
playwright_version=1.61.1
if [ "$(cat "$cache/npm/.version" 2>/dev/null)" != "$playwright_version" ]; then
    mkdir -p "$cache/npm"
    npm install --silent --no-audit --no-fund --prefix "$cache/npm" \
        "playwright-core@$playwright_version" >/dev/null
    echo "$playwright_version" >"$cache/npm/.version"
fi
echo "$cache"
