#!/usr/bin/env bash
# Installs the build given as the argument, moves it, and runs it from elsewhere. Needs an X server of its own.
set -euo pipefail
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER MIREL_ASSETS

cmake --install "$1" --prefix "$folder/installed" >/dev/null
mv "$folder/installed" "$folder/moved"
cd "$folder/moved"
ls share/applications/mirel.desktop share/pixmaps/mirel.png share/mirel/fonts/LICENCE-*

cd /
"$folder/moved/bin/mirel" --data "$folder/saves" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Mirel$'
grep -q "$folder/moved/lib/mirel/libmirel.so" "/proc/$game/maps"
kill "$game"
wait "$game"
