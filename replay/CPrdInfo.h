#pragma once
// What the head of one replay file tells: when the match was played, who played it and the games.
#include "foundation/CCharW.h"

class CPrdInfo {
public:
    CCharW dateTime; // 20YY-MM-DD hh:mm:ss
    CCharW player1Name;
    CCharW player2Name;
    int player1Games = 0;
    int player2Games = 0;
};
