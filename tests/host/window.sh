#!/usr/bin/env bash
# Starts the real program, given as the argument, in a real window. Run it on a 1280 x 1024 X server of its own.
set -euo pipefail
mirel=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local words=$1 said
    shift
    if said=$("$@" 2>&1) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
        echo "Expected one sentence about '$words' and a failure, but got: $said"
        exit 1
    fi
}

await_size() {
    for _ in {1..300}; do
        [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1"* ]] && return
        sleep 0.1
    done
    echo "The window never became $1: $(xdotool getwindowgeometry "$window")"
    exit 1
}

refuses "no display" env -u DISPLAY "$mirel" --data "$folder"
refuses "OpenGL" env SDL_VIDEO_EGL_DRIVER=/dev/null SDL_VIDEO_GL_DRIVER=/dev/null "$mirel" --data "$folder"
refuses "missing" env MIREL_ASSETS="$folder" "$mirel" --data "$folder"
refuses "cannot be written" "$mirel" --data /dev/null/saves
refuses "--size" "$mirel" --data "$folder" --size large

XDG_DATA_HOME=$folder "$mirel" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mirel$')
await_size 1280x720
refuses "already running" "$mirel" --data "$folder/mirel"

xdotool windowsize "$window" 600 600
await_size 800x450

kill "$game"
wait "$game"
test -s "$folder/mirel/settings.db"
