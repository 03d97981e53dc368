# A hostile host for one real joiner: it deals from a known seed, then takes a table card its own card
# does not match (hand place 0 holds month 7, table place 0 month 11 with the seed "10:00:00"), or
# makes the move given: the joiner must close the link as out of step.
#   python3 hostile_host.py [SECONDS] [MOVE]     e.g. python3 hostile_host.py 10 CARD,12,-1
import socket, time, sys
srv = socket.socket(); srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
srv.bind(("0.0.0.0", 4800)); srv.listen(1)
c, _ = srv.accept()
c.settimeout(0.2)
def send(m): c.sendall((m + "\n").encode()); print("sent", m, flush=True)
def drain(t):
    end = time.time() + t
    while time.time() < end:
        try:
            d = c.recv(4096)
            if not d: print("joiner closed the link", flush=True); return False
            print("got", d.decode().strip(), flush=True)
        except socket.timeout: pass
    return True
send("SEUP,0,10,-1"); drain(1.5)
send("DEAL,10:00:00,1"); drain(2)
send(sys.argv[2] if len(sys.argv) > 2 else "CARD,0,0"); drain(int(sys.argv[1]) if len(sys.argv) > 1 else 10)
