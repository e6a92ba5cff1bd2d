#!/bin/sh
# Records a plug-in writes, played under a limit on the size of the files the run writes (as on a
# full disk: SIGXFSZ ignored, so a write past the limit fails with EFBIG). Each record is larger
# than the limit: the run must exit 2 naming it, and the kept folder's earlier record must stay
# as it was, with no temporary file beside it.
# usage: write-limit.sh <mission-host> [<emulator>]
set -u
host=$1
emulator=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Under wine the server must already run when the limit applies, or it could not save its own
# files; one started here stays for a few seconds after its last client.
if [ -n "$emulator" ] && command -v "${emulator}server" >/dev/null 2>&1; then
    "${emulator}server" -p 10 2>/dev/null
fi

failed=0
# deliverable | record | bytes of the earlier record | limit in 512-byte blocks
while IFS='|' read -r deliverable record earlier blocks; do
    kept="$work/$deliverable"
    mkdir -p "$kept"
    yes 'an earlier record' | head -c "$earlier" > "$kept/$record"
    cp "$kept/$record" "$work/earlier"
    # The arguments after the shell's own name are the command, so no word of it is read twice.
    sh -c "trap '' XFSZ; ulimit -f $blocks; exec \"\$@\"" sh $emulator "$host" \
        play "$deliverable" --quiet --workdir "$kept" >/dev/null 2>"$work/errors"
    status=$?
    problem=""
    if [ "$status" -ne 2 ]; then
        problem="exit status $status, expected 2"
    elif ! grep -qF "could not write $record whole" "$work/errors"; then
        problem="no message naming $record"
    elif ! cmp -s "$kept/$record" "$work/earlier"; then
        problem="the earlier $record changed"
    elif ls "$kept" | grep -q '\.tmp$'; then
        problem="a temporary file was left: $(ls "$kept" | grep '\.tmp$')"
    fi
    if [ -n "$problem" ]; then
        echo "$deliverable: $problem" >&2
        sed 's/^/  /' "$work/errors" >&2
        failed=1
    fi
done <<EOF
Picket01_XR|PicketMission log.txt|200|16
Sortie01|Sortie01_Mission_Statistics.txt|200|16
Sortie03|MissionStats for Sortie03.txt|200|8
Vortex01|BattleLog.txt|8150|16
EOF
exit $failed
