/*
 * Binds a run to its job: job and values are references, so the job must outlive the run.
 */
#include "tally/CTallyRun.h"

#include "jobs/CWorkData.h"

CTallyRun::CTallyRun(CWorkData& job, CModalMessage* messages)
    : job(job), values(job.values), upperFilter(messages), lowerFilter(messages) {}
