#pragma once
// What the tally did with the replays it found.
struct CTallyCount {
    int accepted = 0; // became rows; also the number of the row made last
    int tooShort = 0; // fewer games than the minimum
    int skippedUpper = 0;
    int skippedLower = 0;
    int unreadable = 0; // could not be read as replays
};
