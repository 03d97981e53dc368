// Connects a copy's socket control to a bare peer control over 127.0.0.1, for tests of what the
// copy sends.
#pragma once

#include "support/TestProgram.h"

#include <QTcpServer>

#include <vector>

namespace pw::test {

inline int freePort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// A peer that records every message it receives.
struct Peer {
    Winsock sock;
    std::vector<QString> received;
    Peer() {
        QObject::connect(&sock, &Winsock::DataArrival, [this](long) { received.push_back(sock.GetData()); });
    }
};

// The copy listens and accepts the peer; returns whether both ends are connected.
inline bool link(Program& p, Peer& peer) {
    Winsock& sock = p.tcpMultiPlayer;
    QObject::connect(&sock, &Winsock::ConnectionRequest, &sock, [&sock](long id) {
        if (sock.State() != 0) sock.Close();
        sock.Accept(id);
    });
    sock.setLocalPort(freePort());
    if (sock.Listen()) return false;
    peer.sock.setRemoteHost(QStringLiteral("127.0.0.1"));
    peer.sock.setRemotePort(sock.LocalPort());
    if (peer.sock.Connect()) return false;
    return waitFor([&] { return sock.State() == 7 && peer.sock.State() == 7; });
}

}  // namespace pw::test
