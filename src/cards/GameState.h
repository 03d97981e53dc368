// The game's state: the program-wide options and flags, and the main window's deal state.
//
// Every variable starts as 0, false or the empty text; the arrays that the game re-dimensions
// (gintScores, mCards, mintDeck) start empty. Nothing here is saved except the four options.
#pragma once

#include "cards/CardData.h"
#include "scoring/YakuData.h"

#include <QString>

#include <array>
#include <vector>

namespace pw {

// What the options may be: the values the options dialog can save, and the defaults.
namespace options {
inline constexpr int kSingleGame = 0;
inline constexpr int kTournament = 1;
inline constexpr int kMinRounds = 2;
inline constexpr int kMaxRounds = 20;

inline constexpr int kDefaultGameType = kSingleGame;
inline constexpr int kDefaultRounds = 10;
inline constexpr int kDefaultUseYaku = -1;   // on, as the settings file writes it
inline constexpr int kDefaultGameMode = 0;   // single player

constexpr bool validGameType(int v) { return v == kSingleGame || v == kTournament; }
constexpr bool validRounds(int v) { return v >= kMinRounds && v <= kMaxRounds; }
constexpr bool validGameMode(int v) { return v >= 0 && v <= 2; }   // single player, host, joiner
constexpr int roundsOrDefault(int v) { return validRounds(v) ? v : kDefaultRounds; }
// Use yaku: 0 is off and any other value on (the program writes -1 or 1), so every value means
// something; one that is neither reads as on, which is also the default.
constexpr bool useYakuOn(int v) { return v != 0; }
}  // namespace options

// The three options a game is played with.
struct GameOptions {
    int gameType = options::kDefaultGameType;
    int rounds = options::kDefaultRounds;
    bool useYaku = options::useYakuOn(options::kDefaultUseYaku);
    bool operator==(const GameOptions&) const = default;
};

// The options from values that did not come through the options dialog (the settings file, the
// host's "SEUP"), value by value: one the dialog could not have saved is taken as its default, the
// others as they are. Both copies of a network game then always play the same options.
constexpr GameOptions gameOptions(int gameType, int rounds, int useYaku) {
    return {options::validGameType(gameType) ? gameType : options::kDefaultGameType,
            options::roundsOrDefault(rounds), options::useYakuOn(useYaku)};
}

// Options and game flags, program-wide.
struct GameInfoRec {
    int gintGameInProgress = 0;        // 1 while a single game or a tournament runs
    int gintGameType = 0;              // 0 single game, 1 tournament
    int gintRounds = 0;                // rounds of a tournament, 2..20
    bool gblnUseYaku = false;          // yaku are tracked and scored
    int gintGameMode = 0;              // 0 single player, 1 network host, 2 network joiner
    QString gstrHostIP;                // address to join, at most 15 characters
    int gintSockState = 0;             // the last socket state the connection watcher acted on
    bool gblnSetupCancel = false;      // the options dialog closed without OK
    bool gblnLocalPlaysFirst = false;  // network: the local side moves first in this deal
    bool gblnRematchReplyPending = false;
    QString gstrHallOfFameName;        // the last name typed into the record holder dialog
};

struct Hanafuda {
    std::array<QString, yaku::kSlots> gstrYakuCodes;
    GameInfoRec GameInfo;
    // Tournament score table: [side][0] the running total, [side][r] the score of round r.
    std::array<std::vector<int>, 2> gintScores;

    // Re-dimensions the score table to 0..rounds for both sides, all zero.
    void redimScores(int rounds) {
        for (auto& side : gintScores) side.assign(static_cast<size_t>(rounds < 0 ? 0 : rounds) + 1, 0);
    }
};

// The plays each side makes in a deal: one for each card of its hand.
inline constexpr int kPlaysPerSide = 8;

// The main window's variables about the deal on the table.
struct MainState {
    // Reached by other windows.
    bool mblnClientSCardClosed = false;
    bool mblnServerSCardClosed = false;
    bool mblnShowScoreCard = false;

    std::vector<CardRec> mCards;    // the shuffled deck in deal order (48 after the first deal)
    std::vector<int> mintDeck;      // card numbers plus one, in shuffled order
    int mintDeckPos = 0;            // deck position of the last card dealt or turned up
    int mintTurn = 0;               // side to move: 0 local player, 1 opponent
    int mintPlayerFlipped = 0;
    int mintPlayerTurns = 0;
    int mintCompTurns = 0;
    int mintCompStep = 0;
    int mintCompHandIdx = 0;
    int mintCompCard = 0;
    bool mblnFlipDone = false;
    std::array<quint32, 2> mlngHiliteColor{};
    std::array<std::array<std::array<int, 3>, 2>, 2> mintPointTally{};   // [side][count, points][20, 10, 5]
    std::array<std::array<int, yaku::kGroups>, 2> mintYakuMembers{};   // [side][group - 1] members captured
    std::array<int, 2> mintLastYakuCount{};
    int mintTournYakuCount = 0;
    int mintRoundNo = 0;
    QString mstrSeed;
    QString mstrHostRecv;
    QString mstrJoinRecv;
    int mintCompTableSlot = 0;
    bool mblnDealPending = false;
    bool mblnDataArrivalBusy = false;
    bool mblnPollSuspended = false;

    // Both sides have made their eight plays: what is left of the deal is its end.
    bool dealPlayedOut() const { return mintPlayerTurns == kPlaysPerSide && mintCompTurns == kPlaysPerSide; }
};

// Outline colours, blue-green-red: blue while the local player moves, red while the opponent moves.
inline constexpr quint32 kHiliteBlue = 0x00FF0000;
inline constexpr quint32 kHiliteRed = 0x000000FF;

}  // namespace pw
