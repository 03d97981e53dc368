#!/usr/bin/env bash
# Copy A (the older process) hosts, copy B joins 127.0.0.1; leaves A's "Connection Successful" box closed.
export DISPLAY=${DISPLAY:-:42}
source "$(dirname "$0")/gui.sh"
pidA=$(pgrep -o petalwick); pidB=$(pgrep -n petalwick)
A=""; B=""
for w in $(xwininfo -root -children | grep '791x571' | awk '{print $1}'); do
  pid=$(xprop -id $w _NET_WM_PID | awk '{print $3}')
  [ "$pid" = "$pidA" ] && A=$((w)); [ "$pid" = "$pidB" ] && B=$((w))
done
echo "A=$A B=$B" > ${WINS:-/tmp/two-copies.wins}
xdotool windowmove $A 0 0; xdotool windowmove $B 880 0; sleep 0.5
findbox() { xwininfo -root -children | grep "\"$1\"" | awk '{print $1}' | head -1; }
setup() {  # setup WINDOW X-OFFSET MODE
  click $1 20 8; xdotool mousemove $(( $2 + 40 )) 28 click 1; sleep 1
  for t in 1 2 3 4 5 6 7 8 9 10; do S=$(findbox Setup); [ -n "$S" ] && break; sleep 0.3; done
  if [ "$3" = host ]; then click $S 17 155; else click $S 17 173; click $S 124 188; xdotool type --window $S "127.0.0.1"; fi
  click $S 71 220; sleep 1.5
}
setup $A 0 host
setup $B 880 join
sleep 1.5
b=$(findbox "Connection Successful"); [ -n "$b" ] && { xdotool key --window $b Return 2>/dev/null; xdotool keyup Return 2>/dev/null; }
sleep 0.5
