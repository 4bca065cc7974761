/*
 * Appends a message to the job's failures; one made only of line breaks adds nothing, and inner
 * breaks stay.
 */
#include "jobs/JobFailure.h"

#include "jobs/CWorkData.h"

void NoteJobFailure(CWorkData& job, std::u16string_view message) {
    const size_t first = message.find_first_not_of(u"\r\n");
    if (first == std::u16string_view::npos) {
        return;
    }
    const size_t last = message.find_last_not_of(u"\r\n");
    job.failures.append(message.substr(first, last - first + 1));
    job.failures += u'\n';
}
