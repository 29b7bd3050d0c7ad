#!/usr/bin/env bash
# Usage: tools/bench/idle_window.sh BUILD. Opens the real window on a virtual X server, opens the sushi book and
# prints the share of one core that the game takes while the book stands still. The harbour beneath it still
# moves, and what moves there is painted again. Measured three ways:
# - at 576 × 1024 below seven stamps, where no odd job is offered, once the gulls have flown past;
# - over a home of 20 stamps with the odd job's sign swaying at the screen's left edge, through a whole crossing
#   of the gulls, at 576 × 1024 and at 1188 × 2112.
set -euo pipefail
build=$(realpath "$1")

# Nothing caught yet, so that no badge pulses in the book.
lessons_done='"Flg":true,"Tu_Wasabi_Chk":true,"Tu_Time_Chk":true,"Tu_Zangyou_Chk":true,"Tu_Money":true,
"Tu_M_Turi":true,"Tu_M_Hune":true,"Tu_M_LvUp":true,"Tu_M_Story":true,"Tu_M_Sakana":true,"Tu_M_Sushi":true,
"Tu_M_SpGs":true'
# The game's chance repeats with its seed; with this one, the coin that offers the odd job lands on the offer.
seed_with_the_sign=3

# Usage: share WIDTH SAVE SETTLE SECONDS [SEED]. The window is 9:16, SAVE the record, SETTLE the seconds between
# opening the book and measuring, and SECONDS how long the measure takes.
share() {
    local width=$1 height=$(($1 * 16 / 9)) save=$2 settle=$3 seconds=$4 seed=${5:-}
    local work
    work=$(mktemp -d)
    (
        trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
        cd "$work"
        Xvfb -displayfd 3 -screen 0 "${width}x$((height + 48))x24" -nolisten tcp 3>display 2>/dev/null &
        until [[ -s display ]]; do sleep 0.1; done
        DISPLAY=:$(cat display)
        export DISPLAY SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
        unset SDL_VIDEODRIVER
        mkdir data
        echo "$save" >data/SaveData
        TIDESIDE_SEED=$seed "$build/bin/tideside" --data-dir data 2>said &
        game=$!
        window=$(xdotool search --sync --onlyvisible --pid $game | tail -n 1)
        xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" "$width" "$height"
        # Places on the screen of 576 × 1024 at which things are pressed.
        press() { xdotool mousemove --window "$window" $(($1 * width / 576)) $(($2 * width / 576)) click 1; }
        sleep 4
        press 288 880 # the title's start
        sleep 3
        press 400 876 # the sushi book
        sleep "$settle"

        cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
        before=$(cpu_ticks)
        sleep "$seconds"
        after=$(cpu_ticks)
        kill -TERM $game
        wait $game || true
        awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
            'BEGIN { print 100 * ticks / hz / s }'
    )
}

report() {
    printf '%-84sgoal: at most 5%s\n' "$(printf '%-66s%9.2f %s' "$1" "$2" '%')" \
        "$(awk -v v="$2" 'BEGIN { if (v > 5) print "  MISSED" }')"
}

# Below seven stamps no odd job is offered. The gulls cross the harbour in the first 16 seconds of every 30.
report 'Real window, a book open and still: share of a core' \
    "$(share 576 "{$lessons_done,\"My_Story\":6,\"My_Stamp\":6}" 15 10)"
# A whole period of the gulls: 30 seconds.
for width in 576 1188; do
    report "Real window at $width x $((width * 16 / 9)), book over 20 stamps, sign, gulls: core" \
        "$(share $width "{$lessons_done,\"My_Story\":7,\"My_Stamp\":20}" 1 30 $seed_with_the_sign)"
done
