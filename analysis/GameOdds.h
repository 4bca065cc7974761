#pragma once
// The probability of winning one game, held as the win and the loss side separately so that
// rates near 0 % and 100 % keep their precision on both sides.

struct GameOdds {
    long double win = 0;
    long double lose = 1;
};

// Generator outputs (of 32768) that win a game at rate hundredths of a percent: a draw is
// 1 + floor(r x 10000 / 32768), and rate >= draw exactly when r < rate x 3.2768.
int GeneratorWinningOutputs(int rateHundredths);
// The per-game odds the simulation converges to: ceil(rate x 3.2768) / 32768.
GameOdds GeneratorGameOdds(int rateHundredths);
// The per-game odds as typed: percent / 100, percent clamped to 0..100.
GameOdds NominalGameOdds(long double percent);
