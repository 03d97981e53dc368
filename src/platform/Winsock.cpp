// TEMPORARY local placeholder until the real control is merged
#include "platform/Winsock.h"
#include <QTcpServer>
#include <QTcpSocket>
namespace pw {
Winsock::Winsock(QObject* p) : QObject(p) {}
Winsock::~Winsock() = default;
QString Winsock::RemoteHostIP() const { return {}; }
SockError Winsock::Close() { m_state = 0; return {}; }
SockError Winsock::Listen() { return {sckInvalidOp, "x"}; }
SockError Winsock::Accept(long) { return {sckInvalidOp, "x"}; }
SockError Winsock::Connect() { return {sckInvalidOp, "x"}; }
SockError Winsock::SendData(const QString&) { return {sckBadState, "x"}; }
QString Winsock::GetData() { return {}; }
}
