// The TCP socket control: one connection at a time, host or joiner, with a state number and events.
//
// States: 0 closed, 1 open, 2 listening, 3 connection pending, 4 resolving the host, 5 host resolved,
// 6 connecting, 7 connected, 8 closing (the peer has closed), 9 error.
//
// On the wire every message ends with one line feed. The control hands the game exactly one whole
// message per data-arrival event, in the order received; GetData returns that message. Incoming text
// is untrusted: a line longer than kMaxMessage is dropped, carriage returns are removed, and bytes that
// are not UTF-8 become replacement characters.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>

class QTcpServer;
class QTcpSocket;

namespace pw {

struct SockError {
    int number = 0;
    QString description;
    explicit operator bool() const { return number != 0; }
};

class Winsock : public QObject {
    Q_OBJECT
public:
    enum StateValue {
        sckClosed = 0,
        sckOpen = 1,
        sckListening = 2,
        sckConnectionPending = 3,
        sckResolvingHost = 4,
        sckHostResolved = 5,
        sckConnecting = 6,
        sckConnected = 7,
        sckClosing = 8,
        sckError = 9,
    };
    // Error numbers the control reports.
    static constexpr int sckBadState = 40006;       // wrong protocol or connection state (send while not connected)
    static constexpr int sckInvalidOp = 40020;      // invalid operation at the current state
    static constexpr int sckConnectionRefused = 10061;
    static constexpr int sckHostNotFound = 11001;
    static constexpr int sckTimedOut = 10060;
    static constexpr int sckConnectAborted = 10053;
    static constexpr int sckAddressInUse = 10048;     // the port to listen on is taken
    // The longest message taken, in bytes. Every message this copy sends is far shorter; the longest
    // an earlier copy could send is a chat line of 32,767 characters, up to three bytes each in UTF-8
    // (98,306 bytes with its "CHAT,"), and that line must arrive (cut by the chat) rather than be lost.
    static constexpr int kMaxMessage = 128 * 1024;

    explicit Winsock(QObject* parent = nullptr);
    ~Winsock() override;

    int State() const { return m_state; }

    long LocalPort() const { return m_localPort; }
    void setLocalPort(long p) { m_localPort = p; }
    QString RemoteHost() const { return m_remoteHost; }
    void setRemoteHost(const QString& h) { m_remoteHost = h; }
    long RemotePort() const { return m_remotePort; }
    void setRemotePort(long p) { m_remotePort = p; }
    // The address of the connected peer (empty when none).
    QString RemoteHostIP() const;

    // Each operation returns an error (number 0 = none) instead of raising one.
    SockError Close();
    SockError Listen();                       // on LocalPort, all addresses
    SockError Accept(long requestID);         // in the ConnectionRequest event
    SockError Connect();                      // to RemoteHost:RemotePort
    SockError SendData(const QString& text);  // one whole message; fails when not connected
    QString GetData();                        // the message of the current data-arrival event

    // Every send gets a serial number, increasing over the control's life; a send is complete once
    // the socket has handed all of its bytes over. The serial of the connection changes whenever a
    // connection ends or another begins, so a wait can tell that its send will never complete.
    std::uint64_t lastSendSerial() const { return m_sendSerial; }
    bool isSendComplete(std::uint64_t serial) const { return serial <= m_completedSerial; }
    std::uint64_t connectionSerial() const { return m_generation; }

signals:
    void ConnectionRequest(long requestID);
    void DataArrival(long bytesTotal);
    void SendComplete();
    void Error(int number, const QString& description);
    void PeerClosed();

private:
    static constexpr int kReadBuffer = 64 * 1024;    // bytes a socket holds before it stops reading
    static constexpr size_t kMaxQueued = 256;        // whole messages waiting before reading pauses
    static constexpr qint64 kMaxQueuedBytes = 256 * 1024;   // or this many characters of them
    static constexpr size_t kMaxPending = 8;         // incoming connections waiting for an answer
    static constexpr int kConnectTimeoutMs = 20000;

    void setState(int s);
    void adopt(QTcpSocket* s);
    void dropSocket();
    void resetStream();                               // forgets all input and output of the connection
    void dropPending(long requestID);
    void onNewConnection();
    void announce(long requestID);
    void onReadyRead();
    void pullInput();
    void takeBytes(const char* data, qint64 n);
    void scheduleDelivery();
    void deliverNext();
    void onBytesWritten(qint64 n);
    void onSocketError();
    void onSocketState();
    void onDisconnected();
    // Runs fn from the event loop, unless the connection it belongs to was closed meanwhile.
    template <typename Fn> void post(Fn fn);
    SockError fail(int number);                       // state 9, an Error event, and the error returned

    int m_state = sckClosed;
    long m_localPort = 0;
    QString m_remoteHost;
    long m_remotePort = 0;

    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_socket;
    std::map<long, QPointer<QTcpSocket>> m_pending;
    long m_nextRequest = 1;

    QByteArray m_inBuffer;
    bool m_discarding = false;          // inside an over-long line: drop until its line feed
    std::deque<QString> m_messages;     // whole messages not yet handed over
    qint64 m_queuedBytes = 0;           // their size, in characters
    QString m_current;                  // the message of the event being handled
    bool m_deliveryQueued = false;
    qint64 m_unacknowledged = 0;        // bytes handed to the socket and not yet written
    std::deque<std::pair<std::uint64_t, qint64>> m_sends;   // serial and size of the sends not yet fully written
    std::uint64_t m_sendSerial = 0;     // serial of the last send
    std::uint64_t m_completedSerial = 0;   // serial of the last send fully written
    qint64 m_writtenOfFront = 0;        // bytes of the oldest of them written so far
    bool m_peerClosed = false;          // the peer closed; PeerClosed follows the messages before it
    quint64 m_generation = 0;           // bumped whenever the connection ends or changes
};

}  // namespace pw
