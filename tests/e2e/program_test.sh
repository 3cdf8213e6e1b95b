#!/usr/bin/env bash
# Starts one program under an X server of its own (no window manager), checks its
# window, then drives it with the mouse and keyboard as a user would: Save with the
# start-up values is refused with a "Prompt" box, Return closes it, the close
# button asks to quit, Return (OK) ends the program with exit code 0.
# Screenshots go to SHOTS-start.png, SHOTS-save.png and SHOTS-quit.png.
# No Read click: the test never touches a serial port of the machine.
#
# usage: program_test.sh PROGRAM SHOTS
set -euo pipefail

program=$1
shots=$2
readonly SCREEN_W=1280 SCREEN_H=1024 WINDOW_W=979 WINDOW_H=789
# Window-relative centres of the Save and close pictures.
readonly SAVE_X=92 SAVE_Y=322 CLOSE_X=940 CLOSE_Y=33

. "$(dirname "$0")/lib.sh"

visible_prompts() { xdotool search --onlyvisible --name '^Prompt$' 2>/dev/null; }
no_prompt() { ! visible_prompts >/dev/null; }

# Waits for exactly one visible "Prompt" box, keeps its picture, answers it with Return.
answer_prompt() {
    local shot=$1 box
    wait_for 10 visible_prompts >/dev/null || fail "no \"Prompt\" box appeared ($shot)"
    box=$(visible_prompts)
    [ "$(wc -l <<<"$box")" -eq 1 ] || fail "more than one \"Prompt\" box ($shot)"
    # The box's own layout may still be settling; let it paint before the picture.
    sleep 0.3
    import -window root "$shots-$shot.png"
    # No window manager: focus the box directly, then type as the user would.
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for 10 no_prompt || fail "the \"Prompt\" box did not close on Return ($shot)"
}

mkdir -p "$(dirname "$shots")"

start_xvfb $SCREEN_W $SCREEN_H
start_program "$program"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq $WINDOW_W ] && [ "$HEIGHT" -eq $WINDOW_H ] ||
    fail "window is ${WIDTH}x${HEIGHT}, expected ${WINDOW_W}x${WINDOW_H}"
# Centred: the margins on either side differ by at most the odd pixel.
for axis in "X $X $SCREEN_W $WIDTH" "Y $Y $SCREEN_H $HEIGHT"; do
    read -r name pos screen size <<<"$axis"
    margin=$((screen - size - pos))
    [ $((margin - pos)) -ge 0 ] && [ $((margin - pos)) -le 1 ] ||
        fail "window not centred: $name=$pos on a screen of $screen for a size of $size"
done
# Frameless: the window asks for no decorations and draws no border of its own.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
read -r flags _ decorations _ < <(sed 's/.*= //; s/,//g' <<<"$hints")
[ $((flags & 2)) -ne 0 ] && [ $((decorations)) -eq 0 ] || fail "window asks for decorations: $hints"
xwininfo -id "$window" | grep -q 'Border width: 0' || fail "window has an X border"

sleep 0.3   # first paint
import -window root "$shots-start.png"

xdotool mousemove --window "$window" $SAVE_X $SAVE_Y click 1
answer_prompt save
app_ended && fail "the program ended after Save"

xdotool mousemove --window "$window" $CLOSE_X $CLOSE_Y click 1
answer_prompt quit
wait_for 10 app_ended || fail "the program did not end after OK in the quit question"
status=0
wait "$app" || status=$?
app=""
[ $status -eq 0 ] || fail "exit code $status"
[ ! -s "$work/program.log" ] || fail "the program wrote output"
echo "ok: $(basename "$program") (screenshots $shots-*.png)"
