/*
 * Builds the tally page from its control table and keeps a pointer to the log pane found there;
 * settings are handed on to CFileINI.
 */
#include "app/CDlgWC.h"

#include "app/CFileINI.h"
#include "app/CQtLogPane.h"
#include "app/DialogUnits.h"
#include "app/PageBuilder.h"
#include "app/PageControls.h"
#include "app/TallyPageTable.h"

namespace {

// Must match the id of the LogPane row in TallyPageTable, since the constructor's static_cast
// checks nothing.
constexpr int kLogId = 1001;

} // namespace

CDlgWC::CDlgWC(CDlgBase& window, QWidget* parent) : QWidget(parent), window(window) {
    BuildPage(this, TallyPageTable(), DialogUnits(PageFont()));
    logPane = static_cast<CQtLogPane*>(FindControl(*this, kLogId));
}

CDlgWC::~CDlgWC() = default;

void CDlgWC::RestoreSettings(CFileINI& settings) {
    settings.RestoreTallyPage(*this);
}

void CDlgWC::SaveSettings(CFileINI& settings) {
    settings.SaveTallyPage(*this);
}

void CDlgWC::TakeSnapshot(JobSnapshot& snapshot) {
    (void)snapshot;
}
