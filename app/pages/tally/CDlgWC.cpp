/*
 * Runs the tally page: it builds the controls from their table, moves their values to and from the
 * settings, and starts and aborts the job. The widgets themselves hold the state, so the methods
 * look controls up by id and read them afresh instead of keeping copies. The constructor fills the
 * lists and defaults first, and RestoreSettings can then lay stored values over them. The start
 * button goes through StartTally to the JobController, while TakeSnapshot copies the entered
 * values into a JobSnapshot.
 */
#include "app/pages/tally/CDlgWC.h"

#include "app/pages/tally/TallyPageTable.h"
#include "app/settings/CFileINI.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/CQtLogPane.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/FolderPicker.h"
#include "app/widgets/PageBuilder.h"
#include "app/widgets/PageControls.h"
#include "app/widgets/PatternHistory.h"
#include "app/window/JobController.h"
#include "jobs/JobSnapshot.h"
#include "jobs/StartJob.h"
#include "simulation/InputClamp.h"
#include "tally/TallyThreadProc.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The constructor's load and the save in SaveSettings must pass the same text, or a list would not
// be found again.
constexpr const char16_t* kUpperHistory = u"プレイヤー名のリスト（上）";
constexpr const char16_t* kLowerHistory = u"プレイヤー名のリスト（下）";
// In the order of the name fields the filter understands.
constexpr const char16_t* kNameFields[] = {u"1P側の名前", u"2P側の名前", u"1P・2Pどちらかの名前"};
// Counted in UTF-16 units; ReadText drops what lies beyond.
constexpr int kTextMax = 255;
// This and the output name below equal the defaults of EN0 and ES2 in kTallyKeys, so the page
// looks the same before and after restoring an empty settings file.
constexpr int kDefaultMinGames = 5;
constexpr const char16_t* kDefaultOutputName = u"Marel";

// The id must belong to a combo box of this page: the cast gives null for any other widget, and
// the result is dereferenced at once.
QComboBox& Combo(const QWidget& page, int id) {
    return *qobject_cast<QComboBox*>(FindControl(page, id));
}

} // namespace

CDlgWC::CDlgWC(JobController& jobs, QWidget* parent)
    : QWidget(parent), jobs(jobs), patternMessage(this) {
    // Has to come before the lookups by id below, which need the controls to exist.
    BuildPage(this, TallyPageTable(), DialogUnits(PageFont()));
    AddLabels();
    // Qt stacks a new sibling above older ones, so this follows AddLabels, whose labels are
    // created after the controls.
    KeepControlsOnTop(*this);
    logPane = static_cast<CQtLogPane*>(FindControl(*this, TallyId::Log));
    for (int id : {TallyId::TallyFolder, TallyId::OutputFolder})
        static_cast<CEditString*>(FindControl(*this, id))->SetAcceptFileDrops(true);
    LoadPatternHistory(Combo(*this, TallyId::UpperPattern), kUpperHistory);
    LoadPatternHistory(Combo(*this, TallyId::LowerPattern), kLowerHistory);
    FillFieldLists();
    SetDefaults();
    Connect();
    ApplyOutputFolderRule();
}

CDlgWC::~CDlgWC() = default;

void CDlgWC::AddLabels() {
    // The same font as in the BuildPage call, so that labels and boxes are scaled alike and stay
    // aligned.
    DialogUnits units(PageFont());
    int count = 0;
    const LabelSpec* labels = TallyPageLabels(count);
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(QString::fromUtf16(labels[i].text), this);
        label->setObjectName(QString::number(labels[i].id));
        label->setGeometry(
            units.ToPixels(labels[i].x, labels[i].y, labels[i].width, labels[i].height));
    }
}

// Both lists get the same entries in the same order, because only the index is stored and passed
// on. They must be filled before RestoreSettings selects by index: without a stored value the
// lower list gets index 1, the second entry.
void CDlgWC::FillFieldLists() {
    for (int id : {TallyId::UpperField, TallyId::LowerField})
        for (const char16_t* field : kNameFields)
            Combo(*this, id).addItem(QString::fromUtf16(field));
}

void CDlgWC::SetDefaults() {
    SetControlText(*this, TallyId::MinGames, QString::number(kDefaultMinGames));
    SetControlText(*this, TallyId::OutputName, QString::fromUtf16(kDefaultOutputName));
    SetControlText(*this, TallyId::TallyFolder, QString());
    SetControlText(*this, TallyId::OutputFolder, QString());
}

void CDlgWC::Connect() {
    auto onClick = [this](int id, auto handler) {
        // QAbstractButton covers check boxes as well as push buttons, so OutputBesideReplays can
        // be connected the same way.
        auto* button = qobject_cast<QAbstractButton*>(FindControl(*this, id));
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(TallyId::BrowseTallyFolder, [this] { Browse(TallyId::TallyFolder); });
    onClick(TallyId::BrowseOutputFolder, [this] { Browse(TallyId::OutputFolder); });
    onClick(TallyId::OutputBesideReplays, [this] { ApplyOutputFolderRule(); });
    onClick(TallyId::Start, [this] { StartTally(); });
    onClick(TallyId::Abort, [this] { jobs.RequestAbort(); });
}

void CDlgWC::Browse(int editId) {
    BrowseForFolder(this, qobject_cast<QLineEdit*>(FindControl(*this, editId)), QString());
}

void CDlgWC::ApplyOutputFolderRule() {
    // Beside the replays the output folder box has no say; its browse button stays usable.
    FindControl(*this, TallyId::OutputFolder)
        ->setEnabled(!GetCheck(*this, TallyId::OutputBesideReplays));
}

void CDlgWC::RestoreSettings(CFileINI& settings) {
    settings.RestoreTallyPage(*this);
    // Qt does not emit clicked when a box is checked by code, so the rule has to be applied by
    // hand after a restore.
    ApplyOutputFolderRule();
}

void CDlgWC::SaveSettings(CFileINI& settings) {
    // Called only for its effect on the box: the number it accepts is written back before
    // SaveTallyPage reads the controls.
    ReadMinGames();
    settings.SaveTallyPage(*this);
    SavePatternHistory(Combo(*this, TallyId::UpperPattern), kUpperHistory);
    SavePatternHistory(Combo(*this, TallyId::LowerPattern), kLowerHistory);
}

void CDlgWC::RememberPattern(int comboId) {
    RememberPatternText(Combo(*this, comboId));
}

int CDlgWC::ReadMinGames() {
    std::u16string text = ReadText(TallyId::MinGames);
    int value = ReadIntField(text, 1, kMaxFieldValue);
    SetControlText(*this, TallyId::MinGames, QString::number(value));
    return value;
}

int CDlgWC::StartTally() {
    // Patterns are remembered before the start is attempted, so they stay in the lists even when
    // it returns -1. The pattern of a disabled filter is not remembered.
    if (GetCheck(*this, TallyId::UpperEnabled))
        RememberPattern(TallyId::UpperPattern);
    if (GetCheck(*this, TallyId::LowerEnabled))
        RememberPattern(TallyId::LowerPattern);
    // The workers receive a pointer to a member of this page, so the page has to outlive the job.
    return jobs.Start(TallyJobWorkers(&patternMessage), *logPane);
}

std::u16string CDlgWC::ReadText(int id) const {
    return GetControlText(*this, id).left(kTextMax).toStdU16String();
}

int CDlgWC::ReadField(int id) const {
    int index = GetListIndex(*this, id);
    // A list without a selection has index -1 and counts as its first entry.
    return index < 0 ? 0 : index;
}

// Reads widgets, so it belongs on the GUI thread, and it is not const because ReadMinGames writes
// to its box. The output folder and the patterns are copied even while their check boxes rule them
// out, so they have to be read together with the flags.
void CDlgWC::TakeSnapshot(JobSnapshot& snapshot) {
    snapshot.tallyFolder = ReadText(TallyId::TallyFolder);
    snapshot.tallyOutputFolder = ReadText(TallyId::OutputFolder);
    snapshot.tallyOutputName = ReadText(TallyId::OutputName);
    snapshot.includeSubfolders = GetCheck(*this, TallyId::IncludeSubfolders);
    snapshot.overwrite = GetCheck(*this, TallyId::Overwrite);
    snapshot.outputBesideReplays = GetCheck(*this, TallyId::OutputBesideReplays);
    snapshot.upperFilterEnabled = GetCheck(*this, TallyId::UpperEnabled);
    snapshot.lowerFilterEnabled = GetCheck(*this, TallyId::LowerEnabled);
    snapshot.minGames = ReadMinGames();
    snapshot.upperPattern = ReadText(TallyId::UpperPattern);
    snapshot.lowerPattern = ReadText(TallyId::LowerPattern);
    snapshot.upperFilterField = ReadField(TallyId::UpperField);
    snapshot.lowerFilterField = ReadField(TallyId::LowerField);
}
