#!/bin/sh
# Usage: play.sh MIREL_DRIVE SIZE JOURNEY
# Plays the journey from a fresh install. Fails when it gets stuck, or when the game missed anything on the way.
set -eu

report=$(printf 'play %s\nreport\n' "$3" | "$1" --size "$2")
echo "$report"
echo "$report" | grep -q '"missing":\[\]'
