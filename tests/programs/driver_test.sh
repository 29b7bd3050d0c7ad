#!/usr/bin/env bash
# The driver answers each line with one line of JSON, survives bad ones, and repeats with its seed.
source "$(dirname "$0")/common.sh"

drive() {
    rm -rf data
    mkdir data
    echo '{"My_Story":1,"My_Money":120}' >data/SaveData
    printf '%s\n' 'wait 3' 'dance' 'tap 1' 'scene Nowhere' 'shot /no/where.png' look record 'tap 144 440' 'wait 1' \
        "shot $1" | "$build/bin/tideside-drive" --data-dir data --size 288x512 --language 1 --seed 5
}

mapfile -t answers < <(drive first.png)
expected=('{"ok":true}' '{"ok":false,"error":*dance*' '{"ok":false,*' '{"ok":false,*Nowhere*' '{"ok":false,*'
    '{"ok":true,"scene":"Title",*"sounds":?"Pon"?,*"path":"Canvas/Btn_Start","label":"Start","x":144,"y":440,*"faults":??}'
    '{"ok":true,"record":{*"My_Money":120,*' '{"ok":true}' '{"ok":true}' '{"ok":true}' '{"ok":true,"quit":true}')
[[ ${#answers[@]} == "${#expected[@]}" ]] || fail "${#answers[@]} answers"
for i in "${!expected[@]}"; do
    # shellcheck disable=SC2053
    [[ ${answers[i]} == ${expected[i]} ]] || fail "answer $i is ${answers[i]}"
done

drive second.png >/dev/null
cmp first.png second.png || fail "the same seed gave another picture"
refuses "not a time" "$build/bin/tideside-drive" --data-dir data --now yesterday
