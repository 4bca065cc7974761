#pragma once
// How long the GUI thread's event loop was kept from its work: a fast timer that notes how late
// each of its ticks came. A tick that comes n ms late means the loop was busy elsewhere for n ms.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class StallMeter : public QObject {
public:
    StallMeter();

    void Start();
    // Forgets the lateness seen so far: the next case starts from nothing.
    void Reset();
    // The largest lateness since the last Reset, in milliseconds.
    int LongestMs() const { return longestMs; }

private:
    void Tick();

    QTimer timer;
    QElapsedTimer clock;
    qint64 lastTickMs = 0;
    int longestMs = 0;
};
