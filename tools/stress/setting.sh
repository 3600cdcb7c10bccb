# Sourced by the stress scripts. DRIVE names the driver to use and JOBS how many run at once.
set -euo pipefail

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
DRIVE=$(realpath -e "${DRIVE:-$here/../../build/vexmoor-drive}")
JOBS=${JOBS:-$(nproc)}
# Scripts that failed are left here, to be played again.
# A script that runs in more than one way names each by STRESS_NAME, so that they can run together.
scratch=$(dirname "$DRIVE")/stress/${STRESS_NAME:-$(basename "$0")}
rm -rf "$scratch"
mkdir -p "$scratch"
export here DRIVE scratch

# play NAME [DRIVER OPTIONS] < SCRIPT: silent unless the script fails, crashes or hangs, or its
# log (with --verbose) shows that it reached anything outside loopback.
play() {
    local script=$scratch/$1.drive errors status=0
    shift
    cat >"$script"
    errors=$(timeout "${HANG_SECONDS:-300}" "$DRIVE" "$@" "$script" 2>&1 >/dev/null) || status=$?
    if ((status == 0)) && ! errors=$("$here/../loopback/check" /dev/stdin 2>&1 <<<"$errors"); then
        status=1
    fi
    if ((status != 0)); then
        echo "FAILED ($status): $* $script: $(tail -n 1 <<<"$errors")"
        return 1
    fi
    rm "$script"
}
export -f play

# in_parallel FUNCTION < LINES: calls it once a line, with the line's words as arguments.
in_parallel() {
    export -f "${1?}"
    xargs -P "$JOBS" -L 1 bash -c "$1 \"\$@\"" _
}

# Ten scene changes through menus, popups and two battles, for the runs that watch memory.
SCENE_ROUND=("open Upgrade" "open ChoseLevel" "battle campaign 20" "open DailyTask" "open Vip"
    "battle boss 136" "open Card" "open Achivement" "open ShipWheel" "open Home")
