// Sending to the peer: one message at a time, each waited for until the socket reports it sent.
#pragma once

#include <QString>

#include <cstdint>

namespace pw {

class Program;

class Sender {
public:
    explicit Sender(Program& p);

    // Sends one message and waits until the socket has handed it over (CompleteSend). False when it
    // was not sent (no connection; nothing waits then) or the connection ended before it went out.
    bool SendMessage(const QString& text);

    // Waits for the completion of one send. Completions are counted: every send waits for its own,
    // so a send made by a handler that runs inside another send's wait never costs the outer one
    // its completion. After 30000 turns of the event loop without it, "Time Out" and the program
    // ends; a connection that ends meanwhile ends the wait (the watcher reports the lost link).
    bool CompleteSend(std::uint64_t serial);

private:
    Program& p;
};

}  // namespace pw
