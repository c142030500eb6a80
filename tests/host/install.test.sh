# The game as `cmake --install` leaves it: it starts from any folder, even once the install has moved, and keeps its
# save in the user's data folder, which for an install in ~/.local lies beside the installed game but apart from it.
source tests/support/shell.sh
cmake --install "$BIN" --prefix "$work/prefix" >/dev/null || fail "it did not install"

entry=$work/prefix/share/applications/furrowmint.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[[ $(sed -n 's/^Exec=//p' "$entry") == "$work/prefix/bin/furrowmint" ]] || fail "the entry does not start the game"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $work/prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "there is no icon named $icon"

mkdir -p "$work/home" "$work/elsewhere" "$work/lonely" "$work/path"
mv "$work/prefix" "$work/home/.local"
ln -s "$work/home/.local/bin/furrowmint" "$work/path/furrowmint"
cp "$work/home/.local/bin/furrowmint" "$work/lonely/"
find "$work/home" | sort >"$work/installed"
cd "$work/elsewhere" || exit 1
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null HOME=$work/home PATH=$work/path:$PATH
save=$HOME/.local/share/furrowmint

refuses 'assets are missing' "$work/lonely/furrowmint"

furrowmint 2>"$work/log" &
pid=$!
# started: it has opened its save, or it has ended.
started() {
    [[ -f $save/save.db ]] || ! kill -0 $pid 2>/dev/null
}
eventually started
sleep 1
kill -TERM $pid
wait $pid || fail "it did not close in good order: $(<"$work/log")"
! grep '^error: ' "$work/log" || fail "it logged errors"
find "$work/home" | grep -v "^$save" | sort | cmp -s - "$work/installed" || fail "it wrote into the install"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "it wrote into the folder it was started from"
