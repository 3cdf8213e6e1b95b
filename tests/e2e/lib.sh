# Sourced by the end-to-end scripts: an X server of their own, the program under
# test on it, polling, and clean-up on exit. Every helper ends the script with a
# message on failure.

work=$(mktemp -d)
xvfb=""
wm=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- program output:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

# Polls COMMAND until it succeeds, for at most SECONDS.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# start_xvfb WIDTH HEIGHT: a server on a free display, with no window manager.
start_xvfb() {
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    wait_for 20 test -s "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

app_ended() { ! kill -0 "$app" 2>/dev/null; }

# start_program PROGRAM: starts it and waits for its one window, kept in $window.
start_program() {
    "$1" >"$work/program.log" 2>&1 &
    app=$!
    wait_for 20 window_mapped || fail "no window was mapped"
    local windows
    windows=$(xdotool search --onlyvisible --pid "$app")
    [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "expected one window, found: $windows"
    window=$windows
}

window_mapped() {
    app_ended && fail "the program ended before showing its window"
    xdotool search --onlyvisible --pid "$app" >/dev/null
}
