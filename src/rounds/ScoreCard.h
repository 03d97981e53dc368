// The score card of a tournament: its table of rounds, its layout, and its part in the network
// handshake (announcing that it opened, and on the joiner that it closed).
#pragma once

#include <QString>

#include <vector>

namespace pw {

// What the caller sets before it shows the window.
struct ScoreCardInputs {
    bool mblnByPassSend = false;   // opened from the View menu: the peer is not told
};

class Program;

struct ScoreCell {
    QString text;
    bool bold = false;
    double fontSize = 0;   // 0: the grid's normal font
    bool rightAligned = false;
    bool greyBackground = false;
};

// What the window shows, computed from the score table; sizes in twips.
struct ScoreCardLayout {
    QString title;                                  // "Tournament Score Card", or the result
    std::vector<std::vector<ScoreCell>> cells;      // rows x 3 columns, row 0 the header
    int rows = 0;
    int columnWidths[3] = {780, 1365, 1365};
    int minRowHeight = 300;
    int gridTop = 360;
    int gridHeight = 0;
    int buttonBarTop = 0;
    int windowHeight = 0;          // the design's outer height, title bar and border included
    int windowWidth = 3600;
    int clientHeight = 0;          // where the button bar ends: the window's client area
    static constexpr int kTitleHeight = 345;
    static constexpr int kButtonBarHeight = 435;
};

class ScoreCard {
public:
    explicit ScoreCard(Program& p);

    // Grid sizes and header for the number of rounds, then every cell (the window's load).
    ScoreCardLayout LoadGridHeader() const;
    ScoreCardLayout Form_Load() const;
    // The window became active / is being unloaded.
    void Form_Activate();
    void Form_Unload();

private:
    Program& p;
};

}  // namespace pw
