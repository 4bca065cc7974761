/*
 * Gathers what the exact-values page computes from out of the controls of the simulation page.
 * Each text goes through a reader that turns it into a value, and the results fill one
 * ExactPageInputs: the inputs of one match and its weeks, and the list of first-to values for the
 * curves.
 */
#include "app/pages/exact/ExactPageInputs.h"

#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/simulation/SimulationFields.h"
#include "app/pages/simulation/SimulationPageTable.h"
#include "app/widgets/PageControls.h"
#include "simulation/InputClamp.h"
#include "simulation/RandomSource.h"
#include "simulation/SweepPlan.h"

namespace {

std::u16string TextOf(const CDlgDD& page, int id) {
    return GetControlText(page, id).toStdU16String();
}

// Works for ids that have a NumberField, because the limits handed to ReadIntField are read from
// that field.
int NumberOf(const CDlgDD& page, int id) {
    const NumberField* field = FindSimNumberField(id);
    return ReadIntField(TextOf(page, id), field->minimum, field->maximum);
}

} // namespace

ExactPageInputs ReadExactPageInputs(const CDlgDD& page) {
    ExactPageInputs inputs;
    ExactInputs& exact = inputs.exact;
    exact.winRate = ReadWinRate(TextOf(page, SimId::WinRate));
    // Derived from the rate just read, so it has to come after it.
    exact.rateHundredths = PercentToHundredths(exact.winRate);
    exact.firstTo = ReadFirstTo(TextOf(page, SimId::FirstTo));
    exact.handicapMode = page.ReadHandicap();
    exact.handicapAmount = NumberOf(page, SimId::HandicapGames);
    exact.challengesPerWeek = NumberOf(page, SimId::PerWeek);
    exact.weeks = NumberOf(page, SimId::Weeks);
    inputs.sweepFirstTos = ReadSweepFirstTos(page.ReadText(SimId::SweepFirstToList).c_str());
    return inputs;
}
