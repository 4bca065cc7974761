// No batched lookups on Windows: StampFolder reads each stamp with one call of its own.
#include "platform/StampRing.h"

class StampRing::Ring {};

StampRing::StampRing() = default;
StampRing::~StampRing() = default;

bool StampRing::Start() {
    return false;
}

void StampRing::Read(int, const std::vector<const char*>&, std::vector<FoundStamp>&) {}
