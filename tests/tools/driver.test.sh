# The driver as another program sees it.
source tests/support/shell.sh
drive=("$BIN/furrowmint-drive" --assets tests/assets --scene switchboard --save-dir "$work/save")

answers=$(printf '%s\n' 'dance' '# a remark' 'put pref a 7' 'restart' 'get pref a' 'kill' 'wait 1' | "${drive[@]}") ||
    fail "a failed command on standard input failed the run"
[[ $answers == '{"ok":false,"error":"there is no command \"dance\""}
{"ok":true}
{"ok":true}
{"ok":true,"value":7}
{"ok":true}' ]] || fail "it answered $answers"

printf '%s\n' 'wait 1' '' 'restart' 'tap nothing' 'put pref a 8' >"$work/bad.drive"
refuses 'bad.drive:4: tap nothing' "${drive[@]}" "$work/bad.drive"
refuses 'cannot read' "${drive[@]}" "$work/missing.drive"
refuses 'yesterday' "${drive[@]}" --clock yesterday

mkdir -p "$work/assets/worlds"
echo '<scene><Nonsense/></scene>' >"$work/assets/worlds/switchboard.xml"
printf '%s\n' 'wait 1' 'restart' | "$BIN/furrowmint-drive" --assets "$work/assets" --scene switchboard &>/dev/null &&
    fail "a fault before a restart did not fail the run"

for copy in a b; do printf '%s\n' 'monkey 40' "shot $work/$copy.png" | "${drive[@]}" >/dev/null || fail "no picture"; done
cmp "$work/a.png" "$work/b.png" || fail "the same seed gave another run"

coproc "${drive[@]}"
echo 'get pref a' >&"${COPROC[1]}"
read -rt 60 answer <&"${COPROC[0]}"
[[ $answer == *'"value":7'* ]] || fail "it did not answer at once"
refuses 'copy' "${drive[@]}"
