#!/usr/bin/env bash
# Usage: tools/bench/idle_window.sh BUILD. Opens the real window at 576 × 1024 on a virtual X server,
# opens the sushi book once the gulls have flown past, and prints the share of one core that the game takes while
# the book stands still. The harbour beneath it still moves, and what moves there is painted again.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

Xvfb -displayfd 3 -screen 0 576x1072x24 -nolisten tcp 3>display 2>/dev/null &
until [[ -s display ]]; do sleep 0.1; done
DISPLAY=:$(cat display)
export DISPLAY SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset SDL_VIDEODRIVER

# Nothing caught yet, so that no badge pulses in the book. Below seven stamps no odd job is offered: its sign,
# which sways at the screen's edge beside the book, comes by the toss of a coin.
mkdir data
echo '{"Flg":true,"My_Story":6,"My_Stamp":6,"Tu_Wasabi_Chk":true,"Tu_Time_Chk":true,"Tu_Zangyou_Chk":true,
"Tu_Money":true,"Tu_M_Turi":true,"Tu_M_Hune":true,"Tu_M_LvUp":true,"Tu_M_Story":true,"Tu_M_Sakana":true,
"Tu_M_Sushi":true,"Tu_M_SpGs":true}' >data/SaveData
"$build/bin/tideside" --data-dir data 2>said &
game=$!
window=$(xdotool search --sync --onlyvisible --pid $game | tail -n 1)
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 576 1024
sleep 4
xdotool mousemove --window "$window" 288 880 click 1 # the title's start
sleep 3
xdotool mousemove --window "$window" 400 876 click 1 # the sushi book
# The gulls cross the harbour in the first 16 seconds of every 30.
sleep 15

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
seconds=10
before=$(cpu_ticks)
sleep $seconds
after=$(cpu_ticks)
kill -TERM $game
wait $game || true
share=$(awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s=$seconds 'BEGIN { print 100 * ticks / hz / s }')
printf '%-84sgoal: at most 5%s\n' "$(printf '%-66s%9.2f %s' 'Real window, a book open and still: share of a core' "$share" '%')" \
    "$(awk -v v="$share" 'BEGIN { if (v > 5) print "  MISSED" }')"
