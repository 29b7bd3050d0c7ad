#!/usr/bin/env bash
# The real window, on a real X server and without a sound device, starts quietly, takes clicks at two sizes and
# ends on SIGTERM. With one, it is heard until it is put away. However it is ended from outside, it saves as
# quitting does.
source "$(dirname "$0")/common.sh"

# x_server FILE: starts an X server of its own, and leaves its display's number in the file.
x_server() {
    Xvfb -displayfd 3 -screen 0 1400x1200x24 -nolisten tcp 3>"$1" 2>/dev/null &
    eventually test -s "$1"
}
x_server display
DISPLAY=:$(cat display)
# The graphics driver that is tried first keeps memory for good.
export DISPLAY SDL_AUDIODRIVER=none LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER

# Every scene change replaces the save file, which shows from outside that a click has arrived.
saved() { [[ -f data/SaveData ]]; }

# at_title: starts the game, whose id is left in $game, on a save with some money, and waits for the title.
at_title() {
    rm -rf data
    mkdir data
    echo '{"My_Story":1,"My_Money":120}' >data/SaveData
    DISPLAY=${own_display:-$DISPLAY} "$build/bin/tideside" --data-dir data 2>said &
    game=$!
    eventually grep -q '"Flg":true' data/SaveData
    rm data/SaveData
    eventually saved
}

# clicks WIDTH HEIGHT X Y: at that size, the title's start button is at that place.
clicks() {
    local game window
    at_title
    window=$(xdotool search --onlyvisible --pid $game | tail -n 1)
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2"
    sleep 2
    rm data/SaveData

    xdotool mousemove --window "$window" "$3" $(($4 / 2)) click 1
    sleep 1
    ! saved || fail "a click beside the button pressed it at $1x$2"
    xdotool mousemove --window "$window" "$3" "$4" click 1
    eventually saved

    rm data/SaveData
    kill -TERM $game
    wait $game || fail "SIGTERM did not end the game cleanly: $(cat said)"
    grep -q '"My_Money":120' data/SaveData || fail "the game did not save on SIGTERM"
    ! grep fault said || fail "the game had faults"
}

# Of the last quarter of a second that the sound device was given.
heard() { [[ -s sound && $(tail -c 44100 sound | tr -d '\0' | wc -c) -gt 0 ]]; }
silent() { ! heard; }

goes_to_the_background() {
    rm -rf data
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound "$build/bin/tideside" --data-dir data 2>said &
    local game=$! window
    eventually heard
    window=$(xdotool search --onlyvisible --pid $game | tail -n 1)

    rm data/SaveData
    xdotool windowunmap "$window"
    eventually saved
    eventually silent
    xdotool windowmap "$window"
    eventually heard

    xdotool windowunmap "$window"
    eventually silent
    kill -TERM $game
    wait $game || fail "SIGTERM did not end the game in the background: $(cat said)"
}

# ends_saving CODE HOW: the game stands at the title with its save file gone, which only quitting writes again,
# and is ended from outside in that way: it saves, and ends within the minute with that exit code.
ends_saving() {
    local code=$1 ended=0 game
    shift
    at_title
    rm data/SaveData
    "$@" "$game"
    eventually bash -c "! kill -0 $game 2>/dev/null"
    wait $game || ended=$?
    grep -q '"My_Money":120' data/SaveData || fail "the game did not save when $*: $(cat said)"
    [[ $ended == "$code" ]] || fail "the game ended with $ended when $*: $(cat said)"
    ! grep fault said || fail "the game had faults when $*"
}
hang_up() { kill -HUP "$1"; }
close_from_outside() { xdotool windowclose "$(xdotool search --onlyvisible --pid "$1" | tail -n 1)"; }
lose_the_display() { kill "$own_x"; }
terminate() { kill -TERM "$1"; }

# The game's system message box, which bears the title of its window but not its class.
box() { xwininfo -root -children | awk '/"潮汐寿司摊 Tideside Sushi": \(\)/ { print $1; exit }'; }
has_box() { [[ -n $(box) ]]; }

# answers_box GAME: the game shows a message box, and waits until it is dismissed.
answers_box() {
    eventually has_box
    sleep 1
    kill -0 "$1" 2>/dev/null || fail "the game did not wait for its message box: $(cat said)"
    xdotool key --window "$(box)" Return
}

# tells_loss HOW: the game stands at the title, and cannot save any more. Ended from outside in that way, it
# says so in a box and in one line, which name the file that failed, and ends with a failure.
tells_loss() {
    local ended=0 game
    at_title
    mkdir data/SaveData.tmp
    "$@" "$game"
    answers_box $game
    wait $game || ended=$?
    [[ $ended == 1 ]] || fail "the game ended with $ended when $*, having lost progress"
    local lost="The game ended without saving, and the progress since the last save is lost"
    [[ $(grep -c "$lost" said) == 1 &&
        $(tail -n 1 said) == "$lost (cannot open data/SaveData.tmp: Is a directory). The save file is $work/data/SaveData" ]] ||
        fail "when $*, the game said: $(cat said)"
}

# says EXPECTED ENV...: a start in that environment writes exactly what is expected to standard error.
says() {
    local expected=$1
    shift
    rm -rf data
    env "$@" "$build/bin/tideside" --data-dir data 2>said &
    local game=$!
    eventually saved
    sleep 1
    kill -TERM $game
    wait $game || fail "SIGTERM did not end the game: $(cat said)"
    [[ $(cat said) == "$expected" ]] || fail "with $*, a start said: $(cat said)"
}

# A start with sound says nothing, and one where ALSA has no device to play on says so in one line.
: >no_devices.conf
says "" SDL_AUDIODRIVER=dummy
says "The game plays without sound: ALSA: Couldn't open audio device: No such file or directory" \
    SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/no_devices.conf"

# opens_terms PATH: starts with that PATH, and taps the settings' terms at home.
opens_terms() {
    rm -rf data
    mkdir data
    echo '{"My_Story":1}' >data/SaveData
    SDL_AUDIODRIVER=dummy PATH=$1 "$build/bin/tideside" --data-dir data 2>said &
    local game=$! window
    eventually grep -q '"Flg":true' data/SaveData
    window=$(xdotool search --onlyvisible --pid $game | tail -n 1)
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 576 1024
    sleep 2
    rm data/SaveData
    xdotool mousemove --window "$window" 288 880 click 1
    eventually saved
    sleep 1
    xdotool mousemove --window "$window" 38 106 click 1
    sleep 1
    xdotool mousemove --window "$window" 288 714 click 1
    sleep 1
    kill -TERM $game
    wait $game || fail "SIGTERM did not end the game: $(cat said)"
}

# The terms open in the desktop's browser, or the one line says where they are.
mkdir browser
printf '#!/bin/sh\necho "$1" >>%s/opened\n' "$work" >browser/xdg-open
chmod +x browser/xdg-open
terms=https://www.example.org/apps/51/terms.html
opens_terms "$work/browser"
[[ $(cat opened) == "$terms" && ! -s said ]] || fail "the terms did not open: $(cat said)"
opens_terms /nowhere
[[ $(cat said) == "Cannot open the link, as there is no xdg-open to hand it to: $terms" ]] ||
    fail "without a browser, the terms said: $(cat said)"

# A second copy is refused in a box, as well as in the one line, and waits until the box is dismissed.
at_title
"$build/bin/tideside" --data-dir data 2>refused &
second=$!
answers_box $second
if wait $second; then fail "a second copy started on the same folder"; fi
[[ $(cat refused) == "tideside: another copy is already running on the data folder data" ]] ||
    fail "a second copy said: $(cat refused)"
kill -TERM $game
wait $game || fail "SIGTERM did not end the game: $(cat said)"

tells_loss terminate
tells_loss hang_up
tells_loss close_from_outside

clicks 360 640 180 550
clicks 1300 1100 790 945
goes_to_the_background
ends_saving 0 hang_up
ends_saving 0 close_from_outside
x_server own_display
own_x=$!
own_display=:$(cat own_display) ends_saving 1 lose_the_display
