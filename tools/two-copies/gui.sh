# Helpers for driving real copies of Petalwick under Xvfb. Source it; DISPLAY must be set.
shot() { xwd -root -silent | convert xwd:- "${SHOTS:-/tmp/shots}/$1.png"; }
wshot() { xwd -id "$1" -silent | convert xwd:- "${SHOTS:-/tmp/shots}/$2.png"; }
# click WINDOW X Y (window-relative pixels)
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.15; }
# main window of a copy: mainwin PID
mainwin() { xdotool search --all --pid "$1" --name '^Petalwick' 2>/dev/null | while read w; do
  g=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/{print $2}'); [ "$g" = "788x593" ] && echo "$w"; done | head -1; }
# the newest visible window of a copy whose title matches: win PID REGEX. xdotool joins --pid and
# --name with "or" unless --all is given: without it any window of the copy would do.
win() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -1; }
titles() { for w in $(xdotool search --all --onlyvisible --pid "$1" --name '.' 2>/dev/null); do echo "$w $(xdotool getwindowname $w) $(xdotool getwindowgeometry $w | awk '/Position/{print $2}/Geometry/{print $2}' | tr '\n' ' ')"; done; }
# press a key in a window
key() { xdotool key --window "$1" "$2"; sleep 0.15; }
# A picture of the screen with every mapped top-level window drawn in stacking order (the root
# picture alone leaves dialogs and menus black).
compshot() {
  local out="${SHOTS:-/tmp/shots}/$1.png" tmp; tmp=$(mktemp -d)
  xwd -root -silent | convert xwd:- "$tmp/base.png"
  local args=("$tmp/base.png") i=0
  for w in $(xwininfo -root -children | awk '/^ +0x/{print $1}' | tac); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Map State: IsViewable" || continue
    local geo; geo=$(xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}/Width/{wd=$2}/Height/{h=$2}END{print x" "y" "wd" "h}')
    set -- $geo; [ "$3" -le 3 ] && continue
    xwd -id "$w" -silent 2>/dev/null | convert xwd:- "$tmp/w$i.png" 2>/dev/null || continue
    args+=("$tmp/w$i.png" -geometry "+$1+$2" -composite); i=$((i+1))
  done
  convert "${args[@]}" "$out"; rm -rf "$tmp"
}
# The boxes and windows of the game other than the main windows: "id title" lines, top first.
boxes() { xwininfo -root -children | grep '("petalwick"' | grep -v '791x571' | sed 's/^ *\(0x[0-9a-f]*\) "\([^"]*\)".*/\1 \2/'; }
# Presses a box's button by its position: Yes is the default button, so Return answers Yes.
yes() { xdotool key --window "$1" Return; xdotool keyup Return; }
no() { xdotool key --window "$1" Escape; xdotool keyup Escape; }
