// A TCP port on 127.0.0.1 that nothing listens on (free when asked; the caller takes it at once).
#pragma once

#include <QTcpServer>

namespace pw::bench {

inline int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace pw::bench
