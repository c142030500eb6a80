# What the *.test.sh scripts share. They run in the project's root, with the programs in $BIN.
set -u
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses WORDS COMMAND...: the command must fail with one line that contains the words.
refuses() {
    local said
    said=$("${@:2}" 2>&1 >/dev/null </dev/null) && fail "${*:2} did not fail"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

# eventually COMMAND...
eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "it never came true: $*"
}
