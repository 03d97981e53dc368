// What arrives from the peer: each line is read once into a message, the gate decides what becomes
// of it (Gate.h), and a message acted on is kept in the receive buffer of the local role while the
// role's reaction to it runs. "CARD" messages wait for the replay of the opponent's turn.
#pragma once

#include "net/Gate.h"

#include <QString>

#include <deque>
#include <utility>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

class Dispatcher {
public:
    explicit Dispatcher(Program& p);

    // The socket's data-arrival event: exactly one whole message per event.
    void tcpMultiPlayer_DataArrival(long bytesTotal);
    // What the event does with the line it read (also the way in for tests that play the peer).
    void handle(const QString& text);
    // The connection as the gate sees it now.
    Connection connection() const;

    // The receive buffer of the local role (the host's or the joiner's).
    QString& buffer();

    // The peer's moves received and not yet replayed, oldest first. Each arrival replaces the
    // buffer, but a "CARD" is kept here until the replay takes it, so a message that follows it
    // (the turned-up card's "CARD", a chat line) never loses it. A peer that is in step never has
    // more than a turn's two waiting (the gate ends the link at a third).
    const msg::CardFields* nextMove() const;
    void takeMove();
    void clearMoves();

    // The peer said yes to another game before this copy's own end of the deal asked (its last
    // steps were still being replayed): the answer is kept for that question, and taken by it.
    bool takeEarlyRematchYes() { return std::exchange(m_earlyRematchYes, false); }
    // The peer said no to another game at the end of this deal (whenever its answer came: before
    // this copy's own end of the deal, while its question was open, or while it waited for the answer).
    bool peerDeclined() const { return m_peerDeclined; }
    // The host's deal has come over the present connection (the joiner has nothing left to wait for).
    bool dealtOnThisLink() const;
    // What the peer sent for a deal that is over (a new deal starts, or the table is cleared).
    void forgetDeal();

private:
    // The reactions to a message acted on, one for each kind.
    void act(const QString& text, const msg::Message& m);
    void deal(const msg::DealFields& d);
    void newGame(bool playAgain);
    void setup(const GameOptions& options);
    void chat(const QString& line);

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    struct WaitingMove {
        QString text;   // as received (the buffer holds it until a later arrival replaces it)
        msg::CardFields move;
    };
    std::deque<WaitingMove> m_moves;
    bool m_earlyRematchYes = false;
    bool m_peerDeclined = false;
    // The connection over which the last "DEAL" came.
    quint64 m_dealConnection = 0;
    // The host's options are taken once a connection (the host sends them as it connects).
    quint64 m_setupConnection = 0;
};

}  // namespace pw
