#include "platform/Winsock.h"

#include "platform/LineFraming.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace pw {

namespace {

constexpr long kDefaultPort = 4800;

// The description that goes with each error number the control reports.
QString describe(int number)
{
    switch (number) {
    case Winsock::sckBadState:
        return QStringLiteral("Wrong protocol or connection state for the requested transaction or request");
    case Winsock::sckInvalidOp:
        return QStringLiteral("Invalid operation at current state");
    case Winsock::sckConnectionRefused:
        return QStringLiteral("Connection is forcefully rejected");
    case Winsock::sckHostNotFound:
        return QStringLiteral("Authoritative answer: Host not found");
    case Winsock::sckTimedOut:
        return QStringLiteral("Connection timed out");
    case Winsock::sckConnectAborted:
        return QStringLiteral("Connection is aborted due to timeout or other failure");
    case 10013:
        return QStringLiteral("Permission denied");
    case Winsock::sckAddressInUse:
        return QStringLiteral("Address in use");
    case 10049:
        return QStringLiteral("Address is not available from the local machine");
    case 10050:
        return QStringLiteral("Network subsystem failed");
    case 10051:
        return QStringLiteral("Network cannot be reached from this host at this time");
    }
    return QStringLiteral("Unexpected error");
}

// The error number for a socket error while connecting or connected.
int numberFor(QAbstractSocket::SocketError e)
{
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return Winsock::sckConnectionRefused;
    case QAbstractSocket::HostNotFoundError:
        return Winsock::sckHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return Winsock::sckTimedOut;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    case QAbstractSocket::AddressInUseError:
        return Winsock::sckAddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return 10049;
    case QAbstractSocket::NetworkError:
        return 10051;
    default:
        return Winsock::sckConnectAborted;
    }
}

bool validPort(long p) { return p > 0 && p <= 65535; }

// Closes a socket we no longer want, without letting it call us back.
void discard(QObject* owner, QTcpSocket* s)
{
    if (!s)
        return;
    QObject::disconnect(s, nullptr, owner, nullptr);
    s->abort();
    s->deleteLater();
}

}  // namespace

Winsock::Winsock(QObject* parent) : QObject(parent) {}

Winsock::~Winsock()
{
    // The sockets and the server are our children; cut them off before they go, so nothing they
    // emit while closing reaches a half-destroyed control.
    if (m_server)
        disconnect(m_server, nullptr, this, nullptr);
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
    for (auto& [id, s] : m_pending) {
        if (s) {
            disconnect(s, nullptr, this, nullptr);
            s->abort();
        }
    }
}

template <typename Fn>
void Winsock::post(Fn fn)
{
    const quint64 gen = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, gen, fn = std::move(fn)]() {
            if (gen == m_generation)
                fn();
        },
        Qt::QueuedConnection);
}

void Winsock::setState(int s) { m_state = s; }

SockError Winsock::fail(int number)
{
    setState(sckError);
    SockError err{number, describe(number)};
    post([this, err]() { emit Error(err.number, err.description); });
    return err;
}

QString Winsock::RemoteHostIP() const
{
    if (!m_socket || (m_state != sckConnected && m_state != sckClosing))
        return QString();
    const QHostAddress a = m_socket->peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4).toString() : a.toString();
}

SockError Winsock::Close()
{
    if (m_server)
        m_server->close();
    dropSocket();
    // Pending requests are left alone: one may be the subject of the event being handled, and each
    // is closed as soon as its event is over unless it was accepted.
    resetStream();
    setState(sckClosed);
    return {};
}

SockError Winsock::Listen()
{
    if (m_state != sckClosed)
        return {sckInvalidOp, describe(sckInvalidOp)};
    if (m_localPort == 0)
        m_localPort = kDefaultPort;
    if (!validPort(m_localPort))
        return fail(10049);
    if (!m_server) {
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(int(kMaxPending));
        connect(m_server, &QTcpServer::newConnection, this, &Winsock::onNewConnection);
    }
    if (!m_server->listen(QHostAddress::AnyIPv4, quint16(m_localPort))) {
        const QAbstractSocket::SocketError e = m_server->serverError();
        return fail(numberFor(e));
    }
    setState(sckListening);
    return {};
}

void Winsock::onNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* s = m_server->nextPendingConnection();
        if (!s)
            break;
        // Ours, not the server's: the server may be closed while the request is still pending.
        s->setParent(this);
        s->setReadBufferSize(kReadBuffer);
        if (m_state != sckListening || m_pending.size() >= kMaxPending) {
            discard(this, s);
            continue;
        }
        if (m_nextRequest <= 0)
            m_nextRequest = 1;
        const long id = m_nextRequest++;
        m_pending[id] = s;
        QMetaObject::invokeMethod(this, [this, id]() { announce(id); }, Qt::QueuedConnection);
    }
}

void Winsock::announce(long requestID)
{
    const auto it = m_pending.find(requestID);
    if (it == m_pending.end())
        return;
    if (!it->second || m_state != sckListening) {
        // The peer vanished or the control stopped listening before the request came up.
        dropPending(requestID);
        return;
    }
    QPointer<Winsock> self(this);
    emit ConnectionRequest(requestID);
    if (!self)
        return;
    dropPending(requestID);   // not accepted during its event
}

void Winsock::dropPending(long requestID)
{
    const auto it = m_pending.find(requestID);
    if (it == m_pending.end())
        return;
    QTcpSocket* s = it->second;
    m_pending.erase(it);
    discard(this, s);
}

SockError Winsock::Accept(long requestID)
{
    const auto it = m_pending.find(requestID);
    if (it == m_pending.end() || !it->second || (m_state != sckClosed && m_state != sckListening))
        return {sckInvalidOp, describe(sckInvalidOp)};
    QTcpSocket* s = it->second;
    m_pending.erase(it);
    // One peer at a time: taking a connection ends listening.
    if (m_server)
        m_server->close();
    dropSocket();
    adopt(s);
    setState(sckConnected);
    // Whatever the peer did while its request waited (sent data, went away) is handled now.
    post([this]() {
        onReadyRead();
        if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState)
            onDisconnected();
    });
    return {};
}

SockError Winsock::Connect()
{
    if (m_state != sckClosed)
        return {sckInvalidOp, describe(sckInvalidOp)};
    if (m_remotePort == 0)
        m_remotePort = kDefaultPort;
    dropSocket();
    auto* s = new QTcpSocket(this);
    adopt(s);
    setState(sckResolvingHost);
    if (!validPort(m_remotePort))
        return fail(10049);
    connect(s, &QTcpSocket::connected, this, [this]() {
        if (m_state == sckResolvingHost || m_state == sckConnecting)
            setState(sckConnected);
    });
    const quint64 gen = m_generation;
    QTimer::singleShot(kConnectTimeoutMs, this, [this, gen]() {
        if (gen != m_generation || (m_state != sckResolvingHost && m_state != sckConnecting))
            return;
        if (m_socket) {
            disconnect(m_socket, nullptr, this, nullptr);
            m_socket->abort();
        }
        fail(sckTimedOut);
    });
    s->connectToHost(m_remoteHost.trimmed(), quint16(m_remotePort));
    return {};
}

void Winsock::adopt(QTcpSocket* s)
{
    resetStream();
    m_socket = s;
    s->setParent(this);
    s->setReadBufferSize(kReadBuffer);
    connect(s, &QTcpSocket::readyRead, this, &Winsock::onReadyRead);
    connect(s, &QTcpSocket::bytesWritten, this, &Winsock::onBytesWritten);
    connect(s, &QTcpSocket::errorOccurred, this, &Winsock::onSocketError);
    connect(s, &QTcpSocket::stateChanged, this, &Winsock::onSocketState);
    connect(s, &QTcpSocket::disconnected, this, &Winsock::onDisconnected);
}

void Winsock::resetStream()
{
    ++m_generation;
    m_inBuffer.clear();
    m_discarding = false;
    m_messages.clear();
    m_queuedBytes = 0;
    m_current.clear();
    m_deliveryQueued = false;
    m_unacknowledged = 0;
    m_sends.clear();
    m_writtenOfFront = 0;
    m_peerClosed = false;
}

void Winsock::dropSocket()
{
    QTcpSocket* s = m_socket;
    m_socket = nullptr;
    discard(this, s);
}

void Winsock::onSocketState()
{
    if (!m_socket)
        return;
    if (m_state != sckResolvingHost && m_state != sckConnecting)
        return;
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState:
        setState(sckResolvingHost);
        break;
    case QAbstractSocket::ConnectingState:
        setState(sckConnecting);
        break;
    default:
        break;
    }
}

void Winsock::onSocketError()
{
    if (!m_socket)
        return;
    const QAbstractSocket::SocketError e = m_socket->error();
    switch (m_state) {
    case sckResolvingHost:
    case sckConnecting:
        fail(numberFor(e));
        break;
    case sckConnected:
        // The peer closing (or resetting) the link is reported by the disconnect.
        if (e != QAbstractSocket::RemoteHostClosedError)
            fail(numberFor(e));
        break;
    default:
        break;
    }
}

void Winsock::onDisconnected()
{
    if (m_state != sckConnected || m_peerClosed)
        return;
    m_peerClosed = true;
    // What arrived before the close is still handed over, and only then does the state say that the
    // peer has closed (a line cut off by the close is not handed over).
    pullInput();
    scheduleDelivery();
}

void Winsock::onReadyRead()
{
    if (m_state != sckConnected && m_state != sckClosing)
        return;
    pullInput();
    scheduleDelivery();
}

void Winsock::pullInput()
{
    if (!m_socket || !m_socket->isOpen())
        return;
    char chunk[4096];
    // Reading pauses while enough messages wait; the socket's own buffer is bounded, so a peer
    // that floods us is held back by the connection itself.
    while (m_messages.size() < kMaxQueued && m_queuedBytes < kMaxQueuedBytes) {
        const qint64 n = m_socket->read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        takeBytes(chunk, n);
    }
}

void Winsock::takeBytes(const char* data, qint64 n)
{
    const size_t before = m_messages.size();
    takeLines(m_inBuffer, m_discarding, data, n, kMaxMessage, m_messages);
    for (size_t i = before; i < m_messages.size(); ++i) m_queuedBytes += m_messages[i].size();
}

void Winsock::scheduleDelivery()
{
    if (m_deliveryQueued || (m_messages.empty() && !m_peerClosed))
        return;
    m_deliveryQueued = true;
    post([this]() { deliverNext(); });
}

void Winsock::deliverNext()
{
    m_deliveryQueued = false;
    if (m_messages.empty()) {
        pullInput();
        if (m_messages.empty()) {
            if (m_peerClosed) {
                m_peerClosed = false;
                if (m_state == sckConnected)
                    setState(sckClosing);
                emit PeerClosed();
            }
            return;
        }
    }
    QString message = std::move(m_messages.front());
    m_messages.pop_front();
    m_queuedBytes -= message.size();
    pullInput();
    // The next event is queued before this one is handled, so a handler that pumps the event
    // loop receives it nested.
    scheduleDelivery();

    const quint64 gen = m_generation;
    const long bytes = long(message.size());
    QString outer = std::exchange(m_current, std::move(message));
    QPointer<Winsock> self(this);
    emit DataArrival(bytes);
    if (!self)
        return;
    // Back to the event this one interrupted, if any; nothing once the connection was closed.
    m_current = gen == m_generation ? std::move(outer) : QString();
}

QString Winsock::GetData() { return std::exchange(m_current, QString()); }

SockError Winsock::SendData(const QString& text)
{
    if (m_state != sckConnected || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return {sckBadState, describe(sckBadState)};
    // One call is one message: a line break inside the text would split it in two on the peer.
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    const qint64 n = m_socket->write(bytes);
    if (n != bytes.size())
        return {sckBadState, describe(sckBadState)};
    m_unacknowledged += n;
    m_sends.emplace_back(++m_sendSerial, n);
    return {};
}

void Winsock::onBytesWritten(qint64 n)
{
    m_unacknowledged = std::max<qint64>(0, m_unacknowledged - n);
    m_writtenOfFront += n;
    while (!m_sends.empty() && m_writtenOfFront >= m_sends.front().second) {
        m_writtenOfFront -= m_sends.front().second;
        m_completedSerial = m_sends.front().first;
        m_sends.pop_front();
        post([this]() { emit SendComplete(); });
    }
    if (m_sends.empty())
        m_writtenOfFront = 0;
}

}  // namespace pw
