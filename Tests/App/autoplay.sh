#!/usr/bin/env bash
# Plays the shipped game with the test player from an empty data folder: autoplay.sh PROGRAM [OPTION...].
# It passes when the player reaches its goal without an uncaught exception.
set -euo pipefail
program=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export ASAN_OPTIONS=detect_leaks=0
"$program" --data-dir "$data" "$@"
