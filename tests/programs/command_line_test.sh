#!/usr/bin/env bash
# Each way in which the game cannot start gives one clear line, and an installed tree finds its resources and
# keeps the player's folder to the player.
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
# Neither waits for a writer, nor reads without end.
mkfifo pipe.json
refuses "pipe.json: it is not a regular file" timeout 20 "$game" --config pipe.json
refuses "/dev/zero: it is not a regular file" timeout 20 "$game" --config /dev/zero
truncate -s 2M big.json
refuses "big.json: File too large" timeout 20 "$game" --config big.json
touch file
refuses "cannot use the data folder" "$game" --data-dir file/data
refuses "no display" "$game" --data-dir data
for bad in x -1 12x 18446744073709551616; do
    TIDESIDE_SEED=$bad refuses "TIDESIDE_SEED must be a whole number from 0 to 18446744073709551615, not \"$bad\"" \
        "$game" --data-dir data
done

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir fifo sparse
mkfifo fifo/SaveData
refuses "fifo/SaveData: it is not a regular file" timeout 20 "$game" --data-dir fifo
truncate -s 100G sparse/SaveData
refuses "sparse/SaveData: File too large" timeout 20 "$game" --data-dir sparse

# Without a display, a save that fails as the game ends is told in one line, and the game ends with a failure.
mkdir -p lost/SaveData.tmp
"$game" --data-dir lost 2>said &
eventually grep -qs "will try again" said
kill -TERM $!
if wait $!; then fail "the game ended well without saving"; fi
lost="The game ended without saving, and the progress since the last save is lost"
[[ $(tail -n 1 said) == "$lost (cannot open lost/SaveData.tmp: Is a directory). The save file is $work/lost/SaveData" ]] ||
    fail "an unsaved end said: $(cat said)"

# The lock is the folder's own, which cannot be deleted from under it.
"$game" --data-dir data 2>said &
eventually grep -qs '"Flg":true' data/SaveData
rm -f data/lock
refuses "already running" timeout 20 "$game" --data-dir data
kill -TERM $!
wait $! || fail "the first copy did not end cleanly: $(cat said)"

# After the rename, the folder is flushed too, so that a power cut cannot bring back the file before it.
# The leak checker cannot work under a tracer.
ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=rename,openat,fsync -o calls "$game" --data-dir flushed 2>said &
eventually grep -qs '"Flg":true' flushed/SaveData
kill -TERM "$(pgrep -P $!)"
wait $! || fail "the game did not end cleanly under strace: $(cat said)"
awk -v renamed='rename("flushed/SaveData.tmp", "flushed/SaveData") = 0' '
    index($0, renamed) { thread = $1; step = 1; next }
    $1 != thread { next }
    step == 1 && /openat\(AT_FDCWD, "flushed", .*O_DIRECTORY/ { folder = $NF; step = 2; next }
    step == 2 && $2 == "fsync(" folder ")" && $NF == "0" { flushed = 1; exit }
    { step = 0 }
    END { exit !flushed }' calls || fail "the folder was not flushed after the rename"

cmake --install "$build" --prefix installed >/dev/null
[[ -f installed/share/applications/tideside.desktop ]] || fail "no desktop entry"
XDG_DATA_HOME=$work/home installed/bin/tideside 2>said &
eventually grep -qs '"My_Story":0' home/tideside/SaveData
sleep 1
kill -INT $!
wait $! || fail "SIGINT did not end the game cleanly: $(cat said)"
! grep fault said || fail "the installed game had faults"
[[ $(stat -c %a home/tideside) == 700 ]] || fail "the data folder is open to others"
open=$(find home/tideside -mindepth 1 ! -perm 600 ! -type d)
[[ -z $open ]] || fail "open to others: $open"

rm -r installed/share/tideside
refuses "resources are missing" installed/bin/tideside --data-dir data
