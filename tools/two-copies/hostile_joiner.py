# A hostile joiner for one real host: once it has the host's options it deals for itself (a host
# must ignore that), and once the host has dealt and made its first play it answers with a move of
# its own that this host cannot make (a hand place that does not exist, by default). The host must
# close the link as out of step.
#   python3 hostile_joiner.py [MOVE] [SECONDS]     e.g. python3 hostile_joiner.py CARD,3,40
import socket, sys, time

move = sys.argv[1] if len(sys.argv) > 1 else "CARD,12,-1"
wait = float(sys.argv[2]) if len(sys.argv) > 2 else 60
c = socket.create_connection(("127.0.0.1", 4800))
c.settimeout(0.2)
def send(m): c.sendall((m + "\n").encode()); print(time.strftime("%H:%M:%S"), "sent", m, flush=True)
buf, end, moved, cards = b"", time.time() + wait, False, 0
last_card = None
while time.time() < end:
    try:
        d = c.recv(4096)
        if not d:
            print(time.strftime("%H:%M:%S"), "host closed the link", flush=True)
            break
        buf += d
    except socket.timeout:
        pass
    while b"\n" in buf:
        line, buf = buf.split(b"\n", 1)
        text = line.decode(errors="replace")
        print(time.strftime("%H:%M:%S"), "got", text, flush=True)
        if text.startswith("SEUP"):
            send("DEAL,10:00:00,1")
        if text.startswith("CARD"):
            cards += 1
            last_card = time.time()
    # The host's turn is over a few seconds after its last move (a turned-up card may add a second).
    if not moved and last_card and time.time() - last_card > 3:
        send(move)
        moved = True
