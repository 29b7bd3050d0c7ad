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
    '{"ok":true,"scene":"Title",*"sounds":?"Pon"?,*"path":"Canvas/Btn_Start","label":"Start","x":144,"y":440,*"faults":??,"links":??}'
    '{"ok":true,"record":{*"My_Money":120,*' '{"ok":true}' '{"ok":true}' '{"ok":true}' '{"ok":true,"quit":true}')
[[ ${#answers[@]} == "${#expected[@]}" ]] || fail "${#answers[@]} answers"
for i in "${!expected[@]}"; do
    # shellcheck disable=SC2053
    [[ ${answers[i]} == ${expected[i]} ]] || fail "answer $i is ${answers[i]}"
done

drive second.png >/dev/null
cmp first.png second.png || fail "the same seed gave another picture"
refuses "not a time" "$build/bin/tideside-drive" --data-dir data --now yesterday

# What the game hands to the browser is listed once, by the next look.
rm -rf data
mkdir data
echo '{"My_Story":1}' >data/SaveData
mapfile -t answers < <(printf '%s\n' 'wait 3' 'scene S_Serect' 'wait 3' 'tap 38 106' 'wait 1' 'tap 288 714' look look |
    "$build/bin/tideside-drive" --data-dir data)
[[ ${answers[6]} == *'"links":["https://www.example.org/apps/51/terms.html"]}' ]] ||
    fail "the terms were not listed: ${answers[6]}"
[[ ${answers[7]} == *'"links":[]}' ]] || fail "the terms were listed twice: ${answers[7]}"
