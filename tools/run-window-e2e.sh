#!/usr/bin/env bash
# The window as a person uses it, under a real X server (Xvfb) with a window manager (openbox):
# real pointer clicks and key presses through xdotool. A tally of a few generated replays, a set
# simulation with a typed first-to value and its result file, then the close button; the program
# must end and its settings file must hold what was typed. The record page also goes through a
# failed and an aborted run, and a screen reader's view (AT-SPI) must name the folder of the table
# shown after each. Then the window on two small screens (1366x768 at scale 1.0, 1600x1000 at
# scale 1.5): wholly on the screen though its stored place is off it, a picture of every tab and
# of the maximised window in build/screenshots. On failure a screenshot of each page goes into the
# build folder. Usage: tools/run-window-e2e.sh [build folder]
set -euo pipefail
# The screen-reader checks and the program share a private session bus.
if [ -z "${QUORVANE_E2E_SESSION_BUS:-}" ]; then
    QUORVANE_E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
program="$build/app/quorvane"
centres_tool="$build/tests/app/ControlCentres"
work=$(mktemp -d)
home="$work/home"
mkdir -p "$home" "$work/run" "$work/replays/sub"
chmod 700 "$work/run"
export QUORVANE_HOME="$home/" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
pids=()
program_pid=""

finish() {
    for pid in "${pids[@]}" $program_pid ${holder_pid:-}; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "window e2e: FAILED: $*" >&2
    for w in $(xdotool search --name . 2>/dev/null); do echo "window $w: $(xdotool getwindowname $w)" >&2; done
    if [ -n "${window:-}" ]; then
        # Ctrl+Right in a page moves on to the next tab: one picture of each of the four.
        for page in 1 2 3 4; do
            import -window root "$build/window-e2e-page$page.png" 2>/dev/null || true
            xdotool key --clearmodifiers ctrl+Right 2>/dev/null || true
            sleep 0.3
        done
        echo "window e2e: screenshots in $build/window-e2e-page*.png" >&2
    fi
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A replay head of 112 bytes: mark, date, games won by 1P and 2P, the two names.
write_replay() {
    local path=$1 games1=$2 games2=$3 name1=$4 name2=$5
    {
        printf 'SP'
        printf '\356%.0s' {1..6}
        printf '\017\001\002\003\004\005\356\356'
        printf "\\$(printf '%03o' "$games1")\\356\\$(printf '%03o' "$games2")"
        printf '\356%.0s' {1..61}
        printf '%s' "$name1"
        head -c $((16 - ${#name1})) /dev/zero
        printf '%s' "$name2"
        head -c $((16 - ${#name2})) /dev/zero
    } >"$path"
}

write_replay "$work/replays/a.prd" 3 1 SOLBA VENTE
write_replay "$work/replays/b.prd" 2 3 SOLBA KIRA
write_replay "$work/replays/sub/c.prd" 3 0 MORI VENTE

# --- The record page after a failed and an aborted run, as a screen reader hears it -----------
atspi_python=/usr/bin/python3
holder_pid=""
# The accessibility bus must be up before the program starts, or the program never registers.
start_accessibility_bus() {
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$atspi_python" -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' 2>/dev/null ||
        fail "no accessibility bus (at-spi2-core and python3-pyatspi are needed)"
}
# The description a screen reader gives of the record page's table.
record_table_description() {
    "$atspi_python" - <<'EOF' 2>/dev/null
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "quorvane":
        for table in pyatspi.findAllDescendants(app, lambda o: o.getRole() == pyatspi.ROLE_TABLE):
            print(table.description)
EOF
}
table_says() { record_table_description | grep -qF -- "$1"; }
# Another program holds the replay index: no connection of ours can use it until it lets go.
hold_index() {
    rm -f "$work/held"
    "$atspi_python" - "$home/replay-index.sqlite" "$work/held" <<'EOF' &
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA locking_mode=EXCLUSIVE")
db.execute("BEGIN EXCLUSIVE")
db.execute("DELETE FROM replay WHERE 0")
open(sys.argv[2], "w").close()
time.sleep(60)
EOF
    holder_pid=$!
    wait_for 10 test -e "$work/held" || fail "the index could not be held"
}
let_go_of_index() {
    kill "$holder_pid" 2>/dev/null || true
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=""
}
record_page_outcomes() {
    local shown="フォルダ：$work/replays（サブフォルダも）"
    wait_for 20 table_says "$shown" ||
        fail "the table does not name its folder: $(record_table_description)"
    # A run on a folder that does not exist fails: the table stays, and says where it is from.
    click 3 1501
    type_text "$work/missing"
    click 3 1509
    wait_for 20 table_says "処理は失敗・前の表：" ||
        fail "the failed run is not told: $(record_table_description)"
    table_says "$shown" || fail "after the failed run: $(record_table_description)"
    import -window root "$build/screenshots/record-tab-failed-run.png" 2>/dev/null || true
    # A run on another tree, aborted while it waits for the index.
    mkdir -p "$work/replays-b"
    write_replay "$work/replays-b/z.prd" 3 1 SOLBA ZED
    hold_index
    click 3 1501
    type_text "$work/replays-b"
    click 3 1509
    click 3 1510
    let_go_of_index
    wait_for 20 table_says "処理は中止・前の表：" ||
        fail "the aborted run is not told: $(record_table_description)"
    table_says "$shown" || fail "after the aborted run: $(record_table_description)"
    import -window root "$build/screenshots/record-tab-aborted-run.png" 2>/dev/null || true
    # The folder box as it was, for the settings checked at the end.
    click 3 1501
    type_text "$work/replays"
}
# ------------------------------------------------------------------------------------------------

# Where to click: the visible centre of each control, from the same layout code offscreen, on a
# screen of the X server's size (the window fits itself to its screen).
screen_size=1280x1024
printf '{"screens": [{"name": "e2e", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' \
    "${screen_size%x*}" "${screen_size#*x}" >"$work/screen.json"
centres=$(QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" "$centres_tool" 2>/dev/null)
centre_of() {
    awk -v tab="$1" -v id="$2" '$1 == tab && $2 == id { print $3, $4 }' <<<"$centres"
}

display_number=90
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 "${screen_size}x24" -nolisten tcp &
pids+=($!)
wait_for 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >/dev/null 2>&1 &
pids+=($!)

start_accessibility_bus
QT_QPA_PLATFORM=xcb "$program" >"$build/window-e2e-program.log" 2>&1 &
program_pid=$!
find_window() {
    window=$(xdotool search --name '^Quorvane ver1\.10$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for 30 find_window || fail "no window; the program $(kill -0 $program_pid 2>/dev/null && echo runs || echo ended)"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

click() { # tab id
    local at
    at=$(centre_of "$1" "$2")
    [ -n "$at" ] || fail "no place for control $2 on tab $1"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $at click 1
    sleep 0.2
}
type_text() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    sleep 0.2
}

# The tally page is shown at first start.
click 1 1030
type_text "$work/replays"
click 1 1384
click 1 1188
type_text "$work/out"
click 1 1401
type_text 1
click 1 1394
sheet="$work/out/Marel.csv"
wait_for 30 test -s "$sheet" || fail "no tally sheet"
rows=$(iconv -f UTF-16LE -t UTF-8 "$sheet" | grep -c 'prd' || true)
[ "$rows" -eq 3 ] || fail "the sheet has $rows replay rows, not 3"

# The simulation page, by Ctrl+Left from a box of the tally page.
click 1 1399
xdotool key --clearmodifiers ctrl+Left
sleep 0.3
click 0 1282
type_text 2
click 0 1040
type_text 100
click 0 1064
click 0 1015
result="$home/result.txt"
wait_for 60 test -s "$result" || fail "no result file"
wait_for 10 grep -q . <(iconv -f UTF-16LE -t UTF-8 "$result" | grep '1試合は2本先取') ||
    fail "the result file does not say 2本先取: $(iconv -f UTF-16LE -t UTF-8 "$result" | head -3)"

# The head-to-head page, by Ctrl+Left from the simulation page (the tabs wrap round): the same
# folder as the tally, my name typed, the first opponent picked with the keyboard, its estimate
# handed back to the simulation page.
click 0 1040
xdotool key --clearmodifiers ctrl+Left
sleep 0.3
click 3 1504
type_text SOLBA
click 3 1507
type_text 1
click 3 1509
wait_for 30 test -s "$home/replay-index.sqlite" || fail "no replay index"
mkdir -p "$build/screenshots"
record_page_outcomes
click 3 1514
xdotool key --clearmodifiers Home
sleep 0.5
mkdir -p "$build/screenshots"
import -window root "$build/screenshots/record-tab-window.png" 2>/dev/null || true
click 3 1512
sleep 0.3
import -window root "$build/screenshots/record-tab-handed-over.png" 2>/dev/null || true

# The close button: the window manager asks the window to close.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
wait_for 20 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=""
ini="$home/quorvane.ini"
grep -q "^ES0=$work/replays" "$ini" || fail "the settings lack the tally folder: $(cat "$ini")"
grep -q '^CN0=2$' "$ini" || fail "the settings lack the first-to value: $(cat "$ini")"
# KIRA comes first (one match each, then by name): SOLBA won 2 of 5 games against him.
grep -q '^ED0=40' "$ini" || fail "the settings lack the handed-over win rate: $(cat "$ini")"
grep -q '^CS0=SOLBA$' "$ini" || fail "the settings lack my name pattern: $(cat "$ini")"
# The window on a small screen: started with a stored place beyond the screen's edge, it must lie
# wholly on the screen; Ctrl+PgDn walks the tabs for their pictures; a double-click on the title
# bar maximises it; Alt+F4 ends it.
on_small_screen() { # name WxH scale
    local name=$1 size=$2 scale=$3 small_home="$work/home-$1"
    local width=${size%x*} height=${size#*x}
    mkdir -p "$small_home"
    printf '[Window]\nLeftPos=3000\nTopPos=2000\nTab=0\n' >"$small_home/quorvane.ini"
    display_number=$((display_number + 1))
    while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
        display_number=$((display_number + 1))
    done
    export DISPLAY=":$display_number"
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp &
    pids+=($!)
    wait_for 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb $size did not start"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    QUORVANE_HOME="$small_home/" QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$program" \
        >"$build/window-e2e-$name.log" 2>&1 &
    program_pid=$!
    wait_for 30 find_window || fail "no window on the $name screen"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.5
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width/ { w = $2 } /Height/ { h = $2 }
        END { print x, y, w, h }')
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2)
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + w + right)) -gt "$width" ] ||
        [ $((y + h + bottom)) -gt "$height" ]; then
        fail "on the $name screen the window's frame lies at $((x - left)),$((y - top)) size $((w + left + right))x$((h + top + bottom))"
    fi
    mkdir -p "$build/screenshots"
    for tab in 0 1 2 3; do
        import -window root "$build/screenshots/window-$name-tab$tab.png"
        xdotool key --clearmodifiers ctrl+Next
        sleep 0.4
    done
    xdotool key --clearmodifiers ctrl+Prior
    xdotool mousemove $((x + w / 2)) $((y - top / 2)) click --repeat 2 --delay 100 1
    local maximised=""
    wait_for 5 bash -c "xwininfo -id $window | awk '/Width/ { exit !(\$2 > $w) }'" && maximised=yes
    [ -n "$maximised" ] || fail "the window did not maximise on the $name screen"
    sleep 0.5
    import -window root "$build/screenshots/window-$name-maximised.png"
    xdotool key --clearmodifiers alt+F4
    wait_for 20 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end on the $name screen"
    wait "$program_pid" || fail "the program ended with status $? on the $name screen"
    program_pid=""
}
on_small_screen 1366x768 1366x768 1
on_small_screen 1600x1000-scale1.5 1600x1000 1.5
echo "window e2e: screenshots at both screen sizes in $build/screenshots/window-*.png"

echo "window e2e: passed"
