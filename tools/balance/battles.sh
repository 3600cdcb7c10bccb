# Driver scripts for battles on the expected profile. Sourced by tools/balance/measure and
# tests/campaign/win.

balance=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
upgrades=(PowerUpShip1 LimitPower1 PowerUpShip2 LimitPower2 PowerUpShip3 LimitPower3)

# profile_at LEVEL: what a player has bought on reaching it.
profile_at() {
    local row
    read -ra row < <(grep "^$1 " "$balance/profile.txt")
    echo "set firstTutorialPass 1"
    echo "set Level $1"
    for index in "${!upgrades[@]}"; do
        echo "set ${upgrades[index]} ${row[index + 1]}"
    done
}

# fight LEVEL PILOT BATTLE...: wins it, and prints the times at its start and end and the deaths.
fight() {
    profile_at "$1"
    printf '%s\n' start "battle ${*:3}" "pilot $2" "revive on" time "until state Win 900" time deaths
}
