#!/usr/bin/env bash
# Bakes a score (.abc) or a synthesis recipe (.sox) into Ogg Vorbis. docs/sound.md has the formats.
# A source in a folder named BGM becomes a stereo loop; any other plays once, in mono unless it is as long as music.
set -euo pipefail
export LC_ALL=C
unset SOX_OPTS

readonly rate=44100
readonly music_level=-25  # dB, RMS of the whole piece
readonly effect_level=-15 # dB, RMS of the loudest 50 ms
readonly peak_ceiling=-3  # dB; the encoder overshoots, and sounds play together
readonly longest_effect=20 # seconds; anything longer is levelled as music

if (($# != 3)); then
    echo "usage: ${0##*/} SOURCE OUTPUT.ogg SOUNDFONT" >&2
    exit 2
fi
readonly source=$1 output=$2 soundfont=$3

work=$(mktemp -d)
readonly work

finish() {
    local status=$?
    rm -rf "$work"
    if ((status != 0)); then
        rm -f "$output"
        echo "$source: not baked" >&2
    fi
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "$source: $*" >&2
    exit 1
}

# -R fixes the seed of noise and of the Ogg stream's serial number.
sox() { command sox -R -D -V1 "$@"; }

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

is_number() { [[ $1 =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; }

# statistic FILE NAME: one figure of SoX's "stats". The padding lets its 50 ms window settle.
statistic() {
    sox "$1" -n pad 0.3 0.1 stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'
}

render_score() {
    local log
    [[ -r $soundfont ]] || fail "cannot read the sound font $soundfont"
    # abc2midi exits with 0 after most faults, a bar of the wrong length among them.
    log=$(abc2midi "$source" -o "$work/score.mid" 2>&1) || fail "$log"
    if grep -E 'Error|Warning' <<<"$log" >&2; then fail "the score has faults"; fi
    [[ -s $work/score.mid ]] || fail "the score holds no tune"

    log=$(fluidsynth -niq -f /dev/null -r "$rate" -g 0.3 -O float -T wav -F "$work/raw.wav" \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.default-soundfont= \
        -o synth.chorus.active=0 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=0.8 -o synth.reverb.level=0.7 \
        "$soundfont" "$work/score.mid" 2>&1) || fail "$log"
    if grep -i 'error' <<<"$log" >&2; then fail "the score cannot be played"; fi
}

# render_layer FILE START LENGTH PEAK SHAPE WAVE... [| EFFECT...]
render_layer() {
    (($# >= 6)) && is_number "$2" && is_number "$3" && is_number "$4" || return 1
    local file=$1 start=$2 length=$3 peak=$4 shape=$5 word envelope
    local chain=(synth "$length")
    shift 5
    for word in "$@"; do
        # Headroom, so that a resonant filter does not clip.
        if [[ $word == '|' ]]; then chain+=(gain -18); else chain+=("$word"); fi
    done
    case $shape in
    strike) # SoX's logarithmic fade falls by 100 dB: keep the first half of one twice as long.
        envelope=(pad 0 "$length" fade l 0 "$(calc "$length * 2")" "$(calc "$length * 1.99")"
            trim 0 "$length" fade h 0.0015 "$length" 0.002) ;;
    hold) envelope=(fade h 0.005 "$length" "$(calc "$length * 0.5")") ;;
    swell) envelope=(fade q "$(calc "$length * 0.35")" "$length" "$(calc "$length * 0.64")") ;;
    *) return 1 ;;
    esac
    sox -r "$rate" -c 1 -n -b 32 "$file" "${chain[@]}" "${envelope[@]}" \
        gain -n "$(calc "$peak - 18")" pad "$start"
}

render_recipe() {
    local line words number=0 layers=() effects=()
    while IFS= read -r line || [[ -n $line ]]; do
        number=$((number + 1))
        read -ra words <<<"${line%%#*}"
        case ${words[0]:-} in
        '' | level) ;;
        mix) effects+=("${words[@]:1}") ;;
        *)
            render_layer "$work/$number.wav" "${words[@]}" ||
                fail "line $number: expected START LENGTH PEAK strike|hold|swell WAVE [| EFFECTS]"
            layers+=(-v 1 "$work/$number.wav")
            ;;
        esac
    done <"$source"
    ((${#layers[@]} > 0)) || fail "the recipe has no layer"
    # A second of silence under the layers leaves room for a reverb's tail.
    sox -r "$rate" -c 1 -n -b 32 "$work/silence.wav" trim 0 1
    sox -m "${layers[@]}" -v 1 "$work/silence.wav" "$work/raw.wav" pad 0 1 "${effects[@]}"
}

# The score's length in samples, up to the bar line after its last note.
loop_length() {
    mftext "$work/score.mid" | awk -v rate="$rate" '
        function after(label) { return substr($0, index($0, label) + length(label)) }
        /^Header/ { quarter = after("division=") + 0 }
        /Tempo/ { tempos[tempo = after("quarter-note=") + 0] }
        /Time signature/ { split(after("signature="), metre, "[/ ]"); bars[bar = 4 * metre[1] / metre[2]] }
        /Note off/ { tick = after("Time=") + 0; if (tick > last) last = tick }
        END {
            for (each in tempos) kinds++
            for (each in bars) kinds++
            if (kinds != 2) exit 1
            printf "%.0f", (int((last - 2) / quarter / bar) + 1) * bar * tempo / 1e6 * rate
        }'
}

# What still rings after the last bar is laid over the first, as it would be in a repeat.
shape_loop() {
    local length
    [[ $source == *.abc ]] || fail "music must be a score"
    length=$(loop_length) || fail "a loop must keep one tempo and one metre"
    sox "$work/raw.wav" "$work/padded.wav" highpass 35 fade h 0 -0 0.3 pad 0 10
    sox "$work/padded.wav" "$work/tail.wav" trim "${length}s"
    sox -m -v 1 "$work/padded.wav" -v 1 "$work/tail.wav" "$work/shaped.wav" trim 0 "${length}s"
}

# Music that plays once keeps its two channels.
shape_one_shot() {
    local channels=(remix -)
    if is_music "$work/raw.wav"; then channels=(); fi
    sox "$work/raw.wav" "$work/shaped.wav" "${channels[@]}" highpass 35 gain -n -1 \
        silence 1 1s -50d reverse silence 1 1s -52d fade h 0.01 reverse
}

is_music() { $looped || (($(soxi -s "$1") > longest_effect * rate)); }

# The gain that brings the sound to its level, or as near as its peak allows.
levelling_gain() {
    local level loudness peak
    level=$(awk '/^(% *)?level / { sub(/^.*level +/, ""); print $1; exit }' "$source")
    if is_music "$work/shaped.wav"; then
        loudness=$(statistic "$work/shaped.wav" 'RMS lev dB')
        level=${level:-$music_level}
    else
        loudness=$(statistic "$work/shaped.wav" 'RMS Pk dB')
        level=${level:-$effect_level}
    fi
    peak=$(statistic "$work/shaped.wav" 'Pk lev dB')
    is_number "$level" || fail "the level \"$level\" is not a number"
    is_number "$loudness" || fail "the sound is silent"
    calc "($level - $loudness < $peak_ceiling - $peak) ? $level - $loudness : $peak_ceiling - $peak"
}

[[ -r $source ]] || fail "cannot read the file"
case $source in
*.abc) render_score ;;
*.sox) render_recipe ;;
*) fail "expected a .abc or .sox file" ;;
esac
is_number "$(statistic "$work/raw.wav" 'Pk lev dB')" || fail "the sound is silent"

looped=false
[[ $(realpath "$(dirname "$source")") == */BGM ]] && looped=true
if $looped; then shape_loop; else shape_one_shot; fi

gain=$(levelling_gain)
sox "$work/shaped.wav" -C 4 --comment '' "$work/baked.ogg" gain "$gain"
mkdir -p "$(dirname "$output")"
mv "$work/baked.ogg" "$output"
