#!/usr/bin/env bash
# Drags one program's window by its background, twice in a row, under an X server
# of its own. With openbox managing it, each drag (press, a few movements, release)
# moves the window by the pointer's travel, and the pointer moving on with no button
# held leaves it where it is. With no window manager nothing moves.
# The first drag is the first thing the pointer does in the window.
#
# usage: drag_test.sh PROGRAM openbox|none
set -euo pipefail

program=$1
manager=$2
# Room for both drags: openbox holds a window back at the screen's edges.
readonly SCREEN_W=1920 SCREEN_H=1200
# A blank spot of the background: the left strip below the Save button.
readonly GRIP_X=92 GRIP_Y=600
readonly STEP_X=25 STEP_Y=15 STEPS=4 DRIFT_X=150 DRIFT_Y=80

. "$(dirname "$0")/lib.sh"

# Managed once openbox has taken the window into a frame of its own.
managed() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }

position() {
    local X Y WINDOW SCREEN WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y"
}

# Within two pixels of "X Y".
near() {
    local x y want_x want_y
    read -r x y < <(position)
    read -r want_x want_y <<<"$1"
    [ $((x - want_x)) -ge -2 ] && [ $((x - want_x)) -le 2 ] &&
        [ $((y - want_y)) -ge -2 ] && [ $((y - want_y)) -le 2 ]
}

# Waits until the position has read the same for half a second; keeps it in $x $y.
settle() {
    local last now same=0 deadline=$((SECONDS + 10))
    last=$(position)
    while [ $same -lt 5 ]; do
        [ $SECONDS -lt $deadline ] || fail "the window kept moving: $last"
        sleep 0.1
        now=$(position)
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
    done
    read -r x y <<<"$last"
}

manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_xvfb $SCREEN_W $SCREEN_H
case "$manager" in
openbox)
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    wait_for 20 manager_running || fail "openbox did not start"
    follows=1
    ;;
none) follows=0 ;;
*) fail "usage: drag_test.sh PROGRAM openbox|none" ;;
esac

start_program "$program"
[ "$manager" = none ] || wait_for 20 managed || fail "$manager did not manage the window"

for drag in first second; do
    settle
    x0=$x y0=$y
    xdotool mousemove --sync --window "$window" $GRIP_X $GRIP_Y
    xdotool mousedown 1
    # Steps apart, as a hand moves: the window manager takes the pointer over after
    # the first movement.
    for ((step = 0; step < STEPS; step++)); do
        sleep 0.1
        xdotool mousemove_relative --sync -- $STEP_X $STEP_Y
    done
    want_x=$((x0 + STEPS * STEP_X * follows)) want_y=$((y0 + STEPS * STEP_Y * follows))
    wait_for 5 near "$want_x $want_y" || true
    xdotool mouseup 1
    settle
    echo "$drag drag: $x0,$y0 -> $x,$y"
    near "$want_x $want_y" || fail "the $drag drag moved the window from $x0,$y0 to $x,$y, not to $want_x,$want_y"

    x1=$x y1=$y
    xdotool mousemove_relative --sync -- $DRIFT_X $DRIFT_Y
    settle
    echo "  then the pointer alone by $DRIFT_X,$DRIFT_Y: $x,$y"
    [ "$x $y" = "$x1 $y1" ] ||
        fail "after the $drag drag the window followed the pointer with no button held: $x1,$y1 -> $x,$y"
done

app_ended && fail "the program ended during the drags"
[ ! -s "$work/program.log" ] || fail "the program wrote output"
echo "ok: $(basename "$program") dragged with $manager"
