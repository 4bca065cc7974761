/*
 * Sets up one tally run; listing is built from values, so values must be bound first.
 */
#include "tally/CTallyRun.h"

#include "jobs/CWorkData.h"

CTallyRun::CTallyRun(CWorkData& job, CModalMessage* messages)
    : job(job), values(job.values), listing(values.tallyFolder, values.includeSubfolders != 0),
      upperFilter(messages), lowerFilter(messages) {}
