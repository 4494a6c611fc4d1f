#!/usr/bin/env bash
# Builds the web version (scripts/web-build.sh) and serves it: on 127.0.0.1 by default, or with
# --lan on every address of this machine, so that a tablet on the same network can open it.
#   scripts/web-serve.sh [--lan] [--port N]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
    --lan) host=0.0.0.0; shift ;;
    --port) port="$2"; shift 2 ;;
    *) echo "usage: scripts/web-serve.sh [--lan] [--port N]" >&2; exit 2 ;;
    esac
done

site="$("$root/scripts/web-build.sh" | tail -1)"
if [ "$host" = 0.0.0.0 ]; then
    for address in $(hostname -I 2>/dev/null); do
        echo "on the local network: http://$address:$port/ (plain HTTP: plays, without the offline copy)"
    done
fi
echo "open http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec node "$root/scripts/web-server.mjs" "$site" "$host" "$port"
