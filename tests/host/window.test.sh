# The game in a real window, under a real pointer.
source tests/support/shell.sh
game=("$BIN/furrowmint" --scene switchboard --assets "$PWD/tests/assets")
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
cd "$work" || exit 1

refuses 'display' "${game[@]}"
refuses '--loud' "${game[@]}" --loud

Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir "$work" -nolisten tcp -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(<display)
export DISPLAY

refuses 'OpenGL' env __EGL_VENDOR_LIBRARY_FILENAMES=none "${game[@]}"
refuses 'nowhere' "$BIN/furrowmint" --scene nowhere

# pixel_is X Y RRGGBB: the screen's pixels are the end of its file.
pixel_is() {
    local offset=$(($(stat -c %s Xvfb_screen0) - 4 * (800 * (600 - $2) - $1)))
    [[ $(od -An -tx4 -j $offset -N 4 Xvfb_screen0) == *$3 ]]
}

"${game[@]}" &
pid=$!
eventually pixel_is 400 60 0000ff
xdotool mousemove 400 60 click 1
eventually pixel_is 400 60 00ff00

window=$(xdotool search --name Furrowmint)
xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q '= 256, 256,' || fail "the window has no icon of its own"
xdotool windowmove "$window" 0 0 windowsize "$window" 400 500
eventually pixel_is 390 20 00ff00
xdotool mousemove 390 20 click 1
eventually pixel_is 390 20 0000ff

refuses 'copy' "${game[@]}"
kill -TERM $pid
wait $pid || fail "it did not close in good order"
[[ -d data/furrowmint ]] || fail "the save is not in the user's data folder"

# rgb X Y: the red, green and blue of a pixel of the screen.
rgb() {
    local offset=$(($(stat -c %s Xvfb_screen0) - 4 * (800 * (600 - $2) - $1)))
    local value=$((16#$(od -An -tx4 -j $offset -N 4 Xvfb_screen0 | tr -d ' ')))
    echo $((value >> 16 & 255)) $((value >> 8 & 255)) $((value & 255))
}
# at SHARE_X SHARE_Y: the pixel that lies so far across and down the window.
at() {
    echo $((X + WIDTH * $1 / 100)) $((Y + HEIGHT * $2 / 100))
}
# pale SHARE_X SHARE_Y, dim SHARE_X SHARE_Y
pale() {
    local r g b
    read -r r g b < <(rgb $(at "$@"))
    ((r > 230 && g > 230 && b > 210))
}
dim() {
    local r g b
    read -r r g b < <(rgb $(at "$@"))
    ((r + g + b < 300))
}

# The scene that is made only of assets: its window opens on the button at the lower right, and closes again.
"$BIN/furrowmint" --scene meadow &
pid=$!
eventually xdotool search --name Furrowmint
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name Furrowmint)")"
open_window() {
    xdotool mousemove $(at 88 94) click 1
    pale 50 50 && dim 3 50
}
eventually open_window
xdotool mousemove $(at 50 83) click 1
eventually eval '! dim 3 50'
kill -TERM $pid
wait $pid || fail "the meadow did not close in good order"
