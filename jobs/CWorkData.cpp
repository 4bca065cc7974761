/*
 * Raises the abort flag before waiting, so running workers can stop early.
 */
#include "jobs/CWorkData.h"

CWorkData::~CWorkData() {
    abortRequested.store(1);
    workers.WaitForAll();
}
