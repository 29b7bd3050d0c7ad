#!/usr/bin/env bash
# A broken source is named, and the baked sounds neither clip, start late nor click at their seams.
source "$(dirname "$0")/common.sh"
bake=$build/bin/tideside-bake

for body in '<symbol id="a" viewBox="0 0 1 1">' '<symbol id="a"/>' \
    '<symbol id="a" viewBox="0 0 1 1"><use href="#gone"/></symbol>' '<symbol id="a" viewBox="0 0 1 1" data-scale="4x"/>'; do
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\">$body</svg>" >sheet.svg
    if "$bake" atlas sheet.svg out 2>said || ! grep -q '^sheet.svg: ' said; then fail "baked $body"; fi
done

# A symbol may be baked finer than the rest of its sheet.
echo '<svg xmlns="http://www.w3.org/2000/svg" data-scale="2"><symbol id="a" viewBox="0 0 10 4"/>
<symbol id="b" viewBox="0 0 10 4" data-scale="5"/></svg>' >sheet.svg
"$bake" atlas sheet.svg out || fail "did not bake a sheet with a symbol of its own scale"
[[ $(grep -o '"pixels":\[[0-9,]*\]' out.atlas | tr '\n' ' ') == '"pixels":[0,0,20,8] "pixels":[22,0,50,20] ' ]] ||
    fail "a symbol's own scale was not kept: $(cat out.atlas)"

echo '{"Key": {"en": "only English"}}' >topic.json
refuses "topic.json: Key has no text in zh-Hans" "$bake" texts out topic.json
common=$sources/resources/Language_Text/common.json
refuses "stands twice" "$bake" texts out "$common" "$common"

printf 'X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n' >short_bar.abc
font=$(sed -n 's/^TIDESIDE_SOUND_FONT:FILEPATH=//p' "$build/CMakeCache.txt")
if bash "$sources/tools/bake/bake_sound.sh" short_bar.abc out.ogg "$font" 2>said || ! grep -q short_bar.abc said; then
    fail "baked a score with a short bar"
fi

"$sources/scripts/measure-sounds" "$build/share/tideside/Audio"
