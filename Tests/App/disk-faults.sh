#!/usr/bin/env bash
# Plays on a full disk and on a read-only data folder: the game says so in one clear line, and what was stored stays
# as it was. disk-faults.sh AUTOPLAY. A small memory file system stands for the disk where this may mount one;
# elsewhere the limit on file size stands for a full disk and another user for a read-only folder, but nothing stands
# for a disk that fills in play, so there a run whose other checks pass ends as skipped (CTest's SKIP_RETURN_CODE).
set -euo pipefail
skipped_status=77
autoplay=$1
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
can_mount=false
if mount -t tmpfs -o size=2m tmpfs "$disk" 2>/dev/null; then can_mount=true; fi
cleanup() {
    [[ $can_mount == false ]] || umount "$disk" 2>/dev/null || umount -l "$disk"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# The game's own lines, without what the ad and analytics clients say at error level of their own accord.
said() { grep -E 'Cannot|cannot|full|read-only|saved again' "$1" || true; }

# stored FOLDER prints every stored row but those that change on each start.
stored() { sqlite3 "file:$1/preferences.db?mode=ro" "SELECT key, value FROM preferences ORDER BY key"; }

# progress FOLDER prints the stored facts of progress: tutorial, zones, upgrades and helpers.
progress() {
    sqlite3 "file:$1/preferences.db?mode=ro" "SELECT value FROM preferences WHERE key = 'saveKey'" |
        jq -c '[.TutorialData, .UnlockedZonesData, .LiquidatedZonesData, .HelpersData,
                ([.ExtinguishingRunningProperties, .ExtinguishingCarProperties, .ExtinguishingHelicopterProperties]
                 | map(.CharactericticsList | map(.Value.improvesCount)))]'
}

intact() {
    local verdict
    verdict=$(sqlite3 "file:$1/preferences.db?mode=ro" 'PRAGMA integrity_check')
    [[ $verdict == ok ]] || fail "the store is damaged: $verdict"
}

"$autoplay" --data-dir "$work/save" --seed 3 --minutes 1.5 >"$work/making" 2>&1 || fail "no save: $(tail -3 "$work/making")"
before_rows=$(stored "$work/save")
before=$(progress "$work/save")

# As an orderly quit leaves it: without the journal, which the readers here leave behind.
put_save() {
    rm -rf "${disk:?}"/*
    cp "$work/save/preferences.db" "$work/save/analytics.jsonl" "$disk"/
}

fill_disk() {
    if [[ $can_mount == true ]]; then
        dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
    fi
}

play() { "$autoplay" --data-dir "$disk" --seed 4 "$@" >"$work/out" 2>"$work/said"; }

echo "A full disk before the start"
put_save
if [[ $can_mount == true ]]; then
    fill_disk
    status=0
    play --minutes 1 || status=$?
    rm -f "$disk/filler"
else
    status=0
    (
        trap '' XFSZ
        ulimit -f 8
        play --minutes 1
    ) || status=$?
fi
((status == 1)) || fail "it started on a full disk, status $status"
[[ $(said "$work/said" | wc -l) == 1 ]] || fail "it did not say so in one line: $(cat "$work/said")"
said "$work/said" | grep -q 'No space\|too large' || fail "it did not say that the disk is full: $(said "$work/said")"
intact "$disk"
[[ $(stored "$disk") == "$before_rows" ]] || fail "what was stored changed"

echo "A disk that fills in play"
put_save
if [[ $can_mount == true ]]; then
    play --minutes 6 &
    game=$!
    for _ in $(seq 100); do
        [[ ! -s $disk/preferences.db-wal ]] || break
        sleep 0.05
    done
    fill_disk
    wait "$game" || fail "it did not play on once the disk was full: $(tail -3 "$work/out")"
    said "$work/said" | grep -q 'Cannot save the game' || fail "it did not say that it cannot save: $(cat "$work/said")"
    [[ $(said "$work/said" | wc -l) == 1 ]] || fail "it said more than one line: $(said "$work/said")"
    intact "$disk"
    stored_on_full=$(progress "$disk")
    rm -f "$disk/filler"
    play --minutes 0 || fail "it did not start once there was room again: $(cat "$work/said")"
    intact "$disk"
    [[ $(progress "$disk") == "$stored_on_full" ]] || fail "starting again changed the progress"
else
    echo "skipped: there is no file system here that can be filled in play"
fi

echo "A read-only data folder"
put_save
refuse_writes=()
if [[ $can_mount == true ]]; then
    mount -o remount,ro "$disk"
elif ((EUID == 0)); then
    chmod -R a-w "$disk"
    refuse_writes=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$disk"
fi
status=0
"${refuse_writes[@]}" "$autoplay" --data-dir "$disk" --seed 4 --minutes 1 >"$work/out" 2>"$work/said" || status=$?
[[ $can_mount == false ]] || mount -o remount,rw "$disk"
chmod -R u+w "$disk"
((status == 1)) || fail "it started on a read-only folder, status $status"
[[ $(said "$work/said" | wc -l) == 1 ]] || fail "it did not say so in one line: $(cat "$work/said")"
said "$work/said" | grep -q 'Read-only\|Permission denied' || fail "it did not say why: $(said "$work/said")"
intact "$disk"
[[ $(stored "$disk") == "$before_rows" ]] || fail "what was stored changed"

if [[ $can_mount == false ]]; then
    echo "0 failed, 1 skipped: a memory file system cannot be mounted here"
    exit $skipped_status
fi
echo "1 passed, 0 failed"
