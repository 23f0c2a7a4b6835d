#!/usr/bin/env bash
# One seed played twice from the same save gives one game: same-seed.sh AUTOPLAY. Where two runs part, their logs
# show it.
set -euo pipefail
autoplay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# hash_of NAME OPTION... plays from a new save and prints the last line's state_hash.
hash_of() {
    local name=$1
    shift
    "$autoplay" --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 || {
        echo "FAILED: $* gave: $(tail -3 "$work/$name.log")"
        exit 1
    }
    tail -1 "$work/$name.log" | sed -n 's/.*"state_hash":"\([0-9a-f]*\)".*/\1/p'
}

failed=0
for plan in "--seed 7 --random --minutes 1.5" "--seed 8 --minutes 1.5" "--seed 9 --random --minutes 1 --ads close"; do
    read -ra options <<<"$plan"
    first=$(hash_of first "${options[@]}")
    second=$(hash_of second "${options[@]}")
    if [[ -z $first || $first != "$second" ]]; then
        echo "FAILED: $plan gave $first and then $second"
        diff "$work/first.log" "$work/second.log" | head -20 || true
        failed=$((failed + 1))
    fi
    rm -rf "$work/first" "$work/second"
done
echo "$((3 - failed)) passed, $failed failed"
((failed == 0))
