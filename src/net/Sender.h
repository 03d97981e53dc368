// Sending to the peer: one message at a time, each waited for until the socket reports it sent.
#pragma once

#include "platform/Wait.h"

#include <QString>

#include <cstdint>

namespace pw {

class Program;

// What became of a send: handed over; not (there is no connection, or it ended before the message
// went out); or the sender's scope is over (the copy ended, or the deal the send belonged to was
// cleared while it waited), and the sender goes no further.
enum class Sent { Yes, No, Over };

class Sender {
public:
    explicit Sender(Program& p);

    // Sends one message and waits until the socket has handed it over (CompleteSend), within the
    // caller's scope.
    Sent SendMessage(const QString& text, const Scope& scope);

    // Waits for the completion of one send. Completions are counted: every send waits for its own,
    // so a send made by a handler that runs inside another send's wait never costs the outer one
    // its completion. After 30000 turns of the event loop without it, "Time Out" and the program
    // ends; a connection that ends meanwhile ends the wait (the watcher reports the lost link).
    bool CompleteSend(std::uint64_t serial);

private:
    Program& p;
};

}  // namespace pw
