#!/usr/bin/env bash
# Plays both copies by clicking everywhere a player could, until a "Play Again?" box shows; the first
# such box is answered No at once (Esc is its No). With one card left in a hand the clicks slow down,
# so that no click lands on the box that ends the deal.
export DISPLAY=${DISPLAY:-:42}
source "$(dirname "$0")/gui.sh"
source "${WINS:-/tmp/two-copies.wins}"
hand=(35 88 141 194 248 301 354 407)
tx=(39 91 39 91 143 195 143 195 247 247 299 299 351 351)
ty=(249 249 331 331 249 249 331 331 249 331 249 331 249 331)
other() { xwininfo -root -children | grep '("petalwick"' | grep -v '791x571' | awk '{print $1}'; }
findbox() { xwininfo -root -children | grep "\"$1\"" | awk '{print $1}' | head -1; }
# How many cards the copy's hand holds: the cream frame of a card near each place's top left corner.
handcount() {
  xwd -id "$1" -silent | convert xwd:- -crop 791x1+0+403 txt:- 2>/dev/null | tr '(),:' '    ' | awk -v xs="${hand[*]}" '
    BEGIN { n = split(xs, a, " "); for (i = 1; i <= n; i++) want[a[i] - 15] = 1 }
    { x = $1 + 0; if (!(x in want)) next; if (!($4 > $3 + 15 && $4 > $5)) cards++ }
    END { print cards + 0 }'
}
slow=0
fclick() { [ -n "$(other)" ] && return 1; xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null; if [ $slow = 1 ]; then sleep 1.2; else sleep 0.03; fi; }
answer() {
  b=$(findbox "Play Again?")
  if [ -n "$b" ]; then
    pid=$(xprop -id $b _NET_WM_PID | awk '{print $3}')
    compshot play-again-first
    xdotool key --window $b Escape 2>/dev/null; xdotool keyup Escape 2>/dev/null
    echo "first Play Again? on pid $pid answered No"
    exit 0
  fi
  if [ -n "$(other)" ]; then echo "another window is open:"; xwininfo -root -children | grep '("petalwick"' | grep -v '791x571'; compshot other-window; exit 2; fi
}
# With STOPLAST=1 the bot stops when one card is left in the two hands together (the deal's last play).
n=0
while true; do
  for i in 0 1 2 3 4 5 6 7; do
    for W in $A $B; do
      answer
      c=$(handcount $W)
      if [ "${STOPLAST:-0}" = 1 ]; then
        ca=$(handcount $A); cb=$(handcount $B)
        if [ $((ca + cb)) -le 1 ] && [ -z "$(xwininfo -id $A >/dev/null; echo)" ]; then echo "last play left: A $ca B $cb"; exit 3; fi
      fi
      [ "$c" = 0 ] && { for k in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do fclick $W ${tx[$k]} ${ty[$k]} || break; done; continue; }
      slow=0; [ "$c" -le 1 ] && slow=1
      fclick $W ${hand[$i]} 439 || continue
      fclick $W 30 390
      for k in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do fclick $W ${tx[$k]} ${ty[$k]} || break; done
    done
  done
  answer
  n=$((n+1)); [ $n -gt 60 ] && { echo "gave up"; exit 1; }
done
