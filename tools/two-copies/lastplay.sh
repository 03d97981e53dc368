#!/usr/bin/env bash
# The deal's last play, made at once by the copy W (its last hand card, then every table place and the
# mat, then every place again for a turned-up card that waits); its "Play Again?" is answered No as soon
# as it shows. Then the other copy's boxes are pictured and answered one by one (Reconnect: No).
export DISPLAY=${DISPLAY:-:42}
source "$(dirname "$0")/gui.sh"
source "${WINS:-/tmp/two-copies.wins}"
W=$1; other=$2
hand=(35 88 141 194 248 301 354 407)
tx=(39 91 39 91 143 195 143 195 247 247 299 299 351 351)
ty=(249 249 331 331 249 249 331 331 249 331 249 331 249 331)
q() { xdotool mousemove --window "$W" "$1" "$2" click 1 2>/dev/null; sleep 0.02; }
for h in 0 1 2 3 4 5 6 7; do q ${hand[$h]} 439; q 30 390; for k in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do [ -n "$(boxes)" ] && break 3; q ${tx[$k]} ${ty[$k]}; done; done
for r in 1 2 3; do for k in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do [ -n "$(boxes)" ] && break 2; q ${tx[$k]} ${ty[$k]}; done; sleep 0.6; done
for i in $(seq 1 100); do b=$(boxes | grep "Play Again?" | awk '{print $1}'); [ -n "$b" ] && break; sleep 0.03; done
echo "last mover's question: $b"; no $b 2>/dev/null
for i in $(seq 1 12); do
  sleep 1.2; l=$(boxes); echo "$i: $(echo "$l" | tr '\n' ';')"; compshot lastplay-$i
  b=$(echo "$l" | head -1 | awk '{print $1}'); t=$(echo "$l" | head -1 | cut -d' ' -f2-)
  [ -z "$b" ] && { [ $i -gt 3 ] && break; continue; }
  if [ "$t" = "Reconnect" ] || [ "$t" = "Play Again?" ]; then no $b 2>/dev/null; else yes $b 2>/dev/null; fi
done
