#include "net/Sender.h"

#include "shell/Program.h"

namespace pw {

Sender::Sender(Program& prog) : p(prog) {}

Sent Sender::SendMessage(const QString& text, const Scope& scope) {
    if (scope.over()) return Sent::Over;
    Winsock& sock = p.tcpMultiPlayer;
    if (sock.SendData(text)) return Sent::No;
    const bool sent = CompleteSend(sock.lastSendSerial());
    if (scope.over()) return Sent::Over;
    return sent ? Sent::Yes : Sent::No;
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
        p.msgBox(QStringLiteral("The connected computer took too long to respond."), MsgButtons::Ok,
                    MsgIcon::Exclamation, QStringLiteral("Time Out"));
        p.End();
        return false;
    }
    return r.end == WaitEnd::Done && sock.isSendComplete(serial);
}

}  // namespace pw
