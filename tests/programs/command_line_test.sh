#!/usr/bin/env bash
# Each way in which the game cannot start gives one clear line, and an installed tree finds its resources.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
game=$build/bin/tideside

[[ $("$game" --version) == "tideside ver1.2.0" ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"

refuses --frobnicate "$game" --frobnicate
refuses "no such file" "$game" --config missing.json
for bad in '{' '[]' '{"ad_server": 1}' '{"ad_server": "ftp://x"}' '{"ad_sever": ""}' \
    '{"ad_server": "http://ads.example.org/"}' '{"developer_server": "HTTP://127.0.0.1:8080/"}' \
    '{"anti_addiction_server": "http://fcm.example.org/"}'; do
    echo "$bad" >bad.json
    refuses "bad settings file bad.json" "$game" --config bad.json
done
touch file
refuses "cannot use the data folder" "$game" --data-dir file/data
refuses "no display" "$game" --data-dir data
refuses "already running" flock data/lock "$game" --data-dir data

cmake --install "$build" --prefix installed >/dev/null
[[ -f installed/share/applications/tideside.desktop ]] || fail "no desktop entry"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/home installed/bin/tideside 2>said &
eventually grep -qs '"My_Story":0' home/tideside/SaveData
sleep 1
kill -INT $!
wait $! || fail "SIGINT did not end the game cleanly: $(cat said)"
! grep fault said || fail "the installed game had faults"

rm -r installed/share/tideside
refuses "resources are missing" installed/bin/tideside --data-dir data
