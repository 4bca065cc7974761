/*
 * Reads the page's inputs into a plain value without touching a box, and reports when they change.
 * The texts go through the same bounds and parsing functions as in CDlgDD's own readers, but
 * without the write-back. The controls followed must match the ones read, or a follower would miss
 * a change.
 */
#include "app/pages/simulation/SimulationInputs.h"

#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/simulation/SimulationFields.h"
#include "app/pages/simulation/SimulationPageTable.h"
#include "app/widgets/PageControls.h"
#include "simulation/InputClamp.h"
#include "simulation/RandomSource.h"
#include "simulation/SweepPlan.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Line edits only: the first-to and handicap combo boxes have other signals and are connected
// separately below.
constexpr int kFollowedEdits[] = {SimId::WinRate, SimId::HandicapGames, SimId::PerWeek,
                                  SimId::Weeks, SimId::SweepFirstToList};

std::u16string TextOf(const CDlgDD& page, int id) {
    return GetControlText(page, id).toStdU16String();
}

int NumberOf(const CDlgDD& page, int id) {
    const NumberField* field = FindSimNumberField(id);
    return ReadIntField(TextOf(page, id), field->minimum, field->maximum);
}

} // namespace

SimulationInputs ReadSimulationInputs(const CDlgDD& page) {
    SimulationInputs inputs;
    ExactInputs& exact = inputs.exact;
    exact.winRate = ReadWinRate(TextOf(page, SimId::WinRate));
    // Derived from the rate already read, not from the text again, so the two fields agree.
    exact.rateHundredths = PercentToHundredths(exact.winRate);
    exact.firstTo = ReadFirstTo(TextOf(page, SimId::FirstTo));
    exact.handicapMode = page.ReadHandicap();
    exact.handicapAmount = NumberOf(page, SimId::HandicapGames);
    exact.challengesPerWeek = NumberOf(page, SimId::PerWeek);
    exact.weeks = NumberOf(page, SimId::Weeks);
    inputs.sweepFirstTos = ReadSweepFirstTos(page.ReadText(SimId::SweepFirstToList).c_str());
    return inputs;
}

// receiver is the context of each connection, so the calls end when it is destroyed. textChanged
// also fires when the program sets a text, not only when the user types.
void FollowSimulationInputs(const CDlgDD& page, QObject* receiver, std::function<void()> changed) {
    for (int id : kFollowedEdits) {
        auto* edit = qobject_cast<QLineEdit*>(FindControl(page, id));
        QObject::connect(edit, &QLineEdit::textChanged, receiver, changed);
    }
    auto* firstTo = qobject_cast<QComboBox*>(FindControl(page, SimId::FirstTo));
    QObject::connect(firstTo, &QComboBox::currentTextChanged, receiver, changed);
    auto* handicap = qobject_cast<QComboBox*>(FindControl(page, SimId::Handicap));
    QObject::connect(handicap, &QComboBox::currentIndexChanged, receiver, changed);
}
