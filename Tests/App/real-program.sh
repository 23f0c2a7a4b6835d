#!/usr/bin/env bash
# Tries the program itself, as a player meets it: real-program.sh PROGRAM. It runs on a display of its own.
set -euo pipefail
program=$1
if (($# == 1)); then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 540x960x24 -fbdir $work" "$0" "$program" "$work"
    exit
fi

work=$2
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null' EXIT
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # The display's libraries keep memory to the end.

fail() {
    echo "FAILED: $*"
    cat "$work/log"
    exit 1
}

# refuses TEXT COMMAND... expects the command to fail with one line that contains the text.
refuses() {
    local text=$1 status=0
    shift
    timeout 60 "$@" >"$work/refusal" 2>&1 || status=$?
    if ((status != 1 && status != 2)) || [[ $(wc -l <"$work/refusal") != 1 ]] || ! grep -q -- "$text" "$work/refusal"; then
        fail "$* gave status $status and: $(cat "$work/refusal")"
    fi
}

# eventually WHAT COMMAND... waits for the command to succeed.
eventually() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "timed out before $what"
        sleep 0.2
    done
}

start() {
    "$program" --data-dir "$work/data" --size 540x960 --network online --language en >"$work/log" 2>&1 &
    game=$!
    eventually "it drew" has_drawn
}

has_drawn() {
    local colours
    colours=$(od -An -tx4 -w4 "$work/Xvfb_screen0" | sort -u | wc -l)
    ((colours > 1000))
}

quits_on() {
    kill "-$1" "$game"
    wait "$game" || fail "status $? after SIG$1"
    game=
    ! grep -q Uncaught "$work/log" || fail "an exception left a callback"
}

logged() { grep -qs -- "$1" "$work/data/analytics.jsonl"; }

# The banner is the first ad of a first start, and shows only in the game scene.
consent_leads_to_banner() {
    logged '"BannerAd"' && return
    xdotool mousemove 270 589 click 1
    return 1
}

touch "$work/log" "$work/file"
refuses "--nonsense" "$program" --nonsense
refuses "--size" "$program" --size 540
refuses "data folder" "$program" --data-dir "$work/file/data"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$program" --data-dir "$work/data"

start
refuses "already running" "$program" --data-dir "$work/data"
eventually "the consent form gave way to the game and its banner" consent_leads_to_banner
quits_on TERM

SDL_AUDIODRIVER=none start
grep -q "no sound device" "$work/log" || fail "it did not say that it plays silently"
eventually "a second start came to its app-open ad without the form" logged '"AppOpen"'
quits_on INT
