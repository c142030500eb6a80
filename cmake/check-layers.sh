#!/usr/bin/env bash
# check-layers.sh SRC: fails on an include that a layer may not have.
cd "$1" || exit 1
status=0

game_folders=(foundation state farm traffic scene screens shop)
game=$(IFS='|'; echo "${game_folders[*]}")

# check LAYER ALLOWED FOLDER...: every include below the folders must match ALLOWED.
check() {
    local layer=$1 allowed=$2 found
    shift 2
    found=$(grep -rnsE '^\s*#\s*include' "$@" | grep -vP "#\s*include\s*(?![^\s]*\.\./)($allowed)")
    [ -z "$found" ] && return
    sed -E "s|^([^:]*:[0-9]+):\s*(.*)|src/\1: error: the $layer may not \2|" <<<"$found" >&2
    status=1
}

check engine "\"engine/|<(?!(SDL|GL|EGL/|KHR/|AL/|alc?\.h|(app|host|$game)/))" engine
check host "\"(engine|host)/|<(?!(app|$game)/)" host
check game "\"(engine|$game)/|<[a-z_]+>|<(fmt|glm|nlohmann)/" "${game_folders[@]}"
exit $status
