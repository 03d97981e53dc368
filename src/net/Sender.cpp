#include "net/Sender.h"

#include "shell/Program.h"

namespace pw {

Sender::Sender(Program& prog) : p(prog) {}

bool Sender::SendMessage(const QString& text) {
    if (p.ended()) return false;
    Winsock& sock = p.tcpMultiPlayer;
    if (sock.SendData(text)) return false;
    return CompleteSend(sock.lastSendSerial());
}

bool Sender::CompleteSend(std::uint64_t serial) {
    Winsock& sock = p.tcpMultiPlayer;
    const quint64 connection = sock.connectionSerial();
    auto gone = [&] { return sock.State() != Winsock::sckConnected || sock.connectionSerial() != connection; };
    // Each turn lets a millisecond pass, so the limit gives a slow peer about half a minute
    // however fast the machine is.
    const WaitResult r =
        p.waitUntil([&] { return sock.isSendComplete(serial) || gone(); }, WaitBound{0, p.opts.sendTurnLimit, 0, 1});
    if (r.end == WaitEnd::Bound) {
        p.ui.msgBox(QStringLiteral("The connected computer took too long to respond."), MsgButtons::Ok,
                    MsgIcon::Exclamation, QStringLiteral("Time Out"));
        p.End();
        return false;
    }
    return r.end == WaitEnd::Done && sock.isSendComplete(serial);
}

}  // namespace pw
