#!/usr/bin/env bash
# Plays the benchmark briefly on a machine without a network, where the game's own time would stand still behind its
# no-connection popup: bench-offline.sh BENCH. The run must end with its figures, the jet on a burning fire through the
# timed frames, and SIGTERM and SIGINT must end a long run in order. Where no network namespace may be made, it skips
# with status 77.
set -euo pipefail
bench=$1
offline=(unshare --net)
"${offline[@]}" true 2>/dev/null || offline=(unshare --map-root-user --net)
if ! "${offline[@]}" true 2>/dev/null; then
    echo "SKIPPED: no network namespace may be made here"
    exit 77
fi

work=$(mktemp -d)
running=
trap '[[ -z $running ]] || kill -KILL "$running" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # The display's libraries keep memory to the end.

fail() {
    echo "FAILED: $*"
    tail -n 20 "$work/out" "$work/err"
    exit 1
}

# eventually WHAT COMMAND... waits for the command to succeed while the bench runs.
eventually() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        kill -0 "$running" 2>/dev/null || fail "the bench ended before $what"
        ((SECONDS < deadline)) || fail "timed out before $what"
        sleep 0.2
    done
}

status=0
timeout --kill-after=10 600 "${offline[@]}" "$bench" --frames 60 --idle-frames 20 --minutes 0.5 \
    >"$work/out" 2>"$work/err" || status=$?
((status == 0)) || fail "a short run gave status $status"
python3 - "$(tail -n 1 "$work/out")" <<'EOF' || fail "its last line is not the figures it should be"
import json, sys

figures = json.loads(sys.argv[1])
share = figures["spraying_share"]
if share < 0.9:
    sys.exit(f"the jet sprayed a burning fire in {share} of the timed frames")
EOF

ended() { ! kill -0 "$running" 2>/dev/null; }

# stops_on SIGNAL: a run that would play on for days ends in order on the signal, without figures.
stops_on() {
    local data=$work/data-$1
    mkdir "$data"
    "${offline[@]}" "$bench" --data-dir "$data" --minutes 1e7 >"$work/out" 2>"$work/err" &
    running=$!
    eventually "it put its save in place" test -s "$data/preferences.db"
    kill "-$1" "$running"
    eventually "it ended after SIG$1" ended
    status=0
    wait "$running" || status=$?
    running=
    ((status == 1)) || fail "status $status after SIG$1"
    grep -q "stopped by a signal" "$work/err" || fail "it did not say that SIG$1 stopped it"
    [[ ! -s $work/out ]] || fail "it gave figures after SIG$1"
}

stops_on TERM
stops_on INT
