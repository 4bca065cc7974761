#pragma once
// The challenger's story in one parallel world: challenges of first to N games
// against ルペリさん, K a week for at most W weeks, until the first win. Knows
// nothing of threads or shares.
#include "simulation/WorldRecord.h"

#include <cstdint>

class CWorkData;
struct ProgressGate;

struct ChallengeParams {
    // Owner of the stop check; none runs without stopping (and without a lock).
    CWorkData* job = nullptr;
    int32_t rate = 0; // hundredths of a percent
    int32_t firstTo = 1;
    int32_t challengesPerWeek = 1;
    int32_t weeks = 1;
    int32_t worlds = 0; // worlds in this chunk
    ProgressGate* gate = nullptr;
};

enum class ChallengeEnd { Won, Lost, Stopped };

// Plays one challenge into world. A long challenge passes the gate (with worldIndex) between runs
// of its games; a challenge the gate stopped changes nothing in world.
ChallengeEnd SimulateChallenge(const ChallengeParams& params, WorldRecord& world, int worldIndex);

// Plays weeks of challenges until a win or the last week, passing the gate
// (with worldIndex, the world's index within the chunk) after every lost
// challenge. Returns 1 when the world ended, won or given up, and 0 when the
// gate stopped it.
int SimulateWorld(const ChallengeParams& params, WorldRecord& world, int worldIndex);
