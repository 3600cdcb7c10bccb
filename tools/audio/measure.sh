# shellcheck shell=bash
# Level measurements shared by the baker and the report. All results are in decibels.

# The ear's weighting of ITU-R BS.1770, after a 6 dB cut that keeps the filter from clipping.
readonly K_WEIGHTING=(gain -6 highpass 38 0.5q treble 4 1500 0.707q)

calculate() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# statistic FILE LABEL [EFFECT...]: one figure of sox's stats, over all channels.
statistic() {
    sox "$1" -n "${@:3}" stats -w 0.05 2>&1 | sed -n "s/^$2 *\([^ ]*\).*/\1/p"
}

peak() { statistic "$1" 'Pk lev dB'; }

# Ungated loudness of a whole stereo piece, in LUFS.
loudness() { calculate "$(statistic "$1" 'RMS lev dB' "${K_WEIGHTING[@]}") + 6 + 3.01 - 0.691"; }

# The weighted level at the loudest moment, which is how loud a short sound seems. The padding
# lets sox's meter settle before the sound begins.
burst_level() { calculate "$(statistic "$1" 'RMS Pk dB' "${K_WEIGHTING[@]}" pad 0.3 0.1) + 6"; }

# How much quieter a stereo sound is when its two sides are summed onto each speaker: 0 for a sound
# in the middle, 3 for two unrelated sides, and more when the sides work against each other.
mono_loss() {
    calculate "$(statistic "$1" 'RMS lev dB' "${K_WEIGHTING[@]}") - \
        ($(statistic "$1" 'RMS lev dB' remix 1,2 "${K_WEIGHTING[@]}"))"
}
