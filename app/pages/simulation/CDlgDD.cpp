/*
 * Builds the simulation page from its control table, fills its lists and turns button clicks into
 * jobs. The inputs live in the controls themselves, with no copy in members: a number reader
 * parses its box, clamps the value and puts back what it used, so the next read starts from the
 * corrected text. The set count can itself be derived from other boxes and goes through its own
 * box, so DeriveFixedTotal has to run before TakeSnapshot gathers the values.
 */
#include "app/pages/simulation/CDlgDD.h"

#include "app/pages/simulation/SimulationFields.h"
#include "app/pages/simulation/SimulationPageTable.h"
#include "app/settings/CFileINI.h"
#include "app/widgets/CQtLogPane.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/FolderPicker.h"
#include "app/widgets/PageBuilder.h"
#include "app/widgets/PageControls.h"
#include "app/window/JobController.h"
#include "jobs/JobSnapshot.h"
#include "platform/Processors.h"
#include "simulation/InputClamp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char16_t* kChallengerNames[] = {
    u"ケルナ", u"ザフィ",       u"ノルエ", u"ノルカ", u"ベスカ", u"ヴァイ",
    u"ミュゼ", u"トルっちゃん", u"ソラネ", u"ユフェ", u"ヒュペ",
};
// Suggestions only: the box is editable, and ReadFirstTo takes whatever number is typed into it.
constexpr const char16_t* kFirstToChoices[] = {u"3",  u"5",  u"7",   u"10",  u"15",  u"20",
                                               u"30", u"50", u"100", u"500", u"1000"};
// The position in this list is the value ReadHandicap returns and the snapshot carries as
// handicapMode: 0 no handicap, 1 giving one, 2 receiving one. Reordering the texts changes what a
// chosen entry means.
constexpr const char16_t* kHandicapModes[] = {u"ハンデなし", u"ハンデをあげる", u"ハンデをもらう"};

constexpr int kTextMax = 255;

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

CDlgDD::CDlgDD(JobController& jobs, QWidget* parent) : QWidget(parent), jobs(jobs) {
    // The controls exist only once BuildPage has run. The lookups below use what they find without
    // a null check, so this call has to stay first, and each id they ask for needs a row in the
    // page table.
    BuildPage(this, SimulationPageTable(), DialogUnits(PageFont()));
    logPane = static_cast<CQtLogPane*>(FindControl(*this, SimId::Log));
    FillLists();
    Connect();
}

CDlgDD::~CDlgDD() = default;

void CDlgDD::FillLists() {
    auto* names = qobject_cast<QComboBox*>(FindControl(*this, SimId::ChallengerName));
    for (const char16_t* name : kChallengerNames)
        names->addItem(QString::fromUtf16(name));
    auto* firstTo = qobject_cast<QComboBox*>(FindControl(*this, SimId::FirstTo));
    for (const char16_t* choice : kFirstToChoices)
        firstTo->addItem(QString::fromUtf16(choice));
    auto* handicap = qobject_cast<QComboBox*>(FindControl(*this, SimId::Handicap));
    for (const char16_t* mode : kHandicapModes)
        handicap->addItem(QString::fromUtf16(mode));
}

void CDlgDD::Connect() {
    // Passing this as the context ends the connection with the page, so no handler runs on a
    // destroyed page. The id must belong to a push button.
    auto onClick = [this](int id, auto handler) {
        auto* button = qobject_cast<QPushButton*>(FindControl(*this, id));
        connect(button, &QPushButton::clicked, this, handler);
    };
    // The derived set count must be in its box before the job starts, because TakeSnapshot reads
    // the box and does not derive the count itself.
    onClick(SimId::RunSets, [this] {
        DeriveFixedTotal();
        jobs.StartPageJob(PageJob::SetSimulation, *logPane);
    });
    onClick(SimId::RunChallenger, [this] { jobs.StartPageJob(PageJob::Challenger, *logPane); });
    onClick(SimId::RunSweep, [this] { jobs.StartPageJob(PageJob::Sweep, *logPane); });
    onClick(SimId::Abort, [this] { jobs.RequestAbort(); });
    onClick(SimId::BrowseFolder, [this] { BrowseOutputFolder(); });
    // A first-to beyond the largest one (a number typed after the old one, say) shows the value
    // that is used as soon as the box is left, not only once a job starts.
    auto* firstTo = qobject_cast<QComboBox*>(FindControl(*this, SimId::FirstTo));
    connect(firstTo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (LeadingIntOverflows(GetControlText(*this, SimId::FirstTo).toStdU16String()))
            ReadFirstTo();
    });
}

void CDlgDD::BrowseOutputFolder() {
    auto* edit = qobject_cast<QLineEdit*>(FindControl(*this, SimId::OutputFolder));
    BrowseForFolder(
        this, edit,
        QStringLiteral("シミュレーション結果のテキストファイルを出力する場所を選びます"));
}

// The thread rule works on the text in the box, so it has to follow the restore; run earlier, its
// result would be overwritten by the stored value.
void CDlgDD::RestoreSettings(CFileINI& settings) {
    settings.RestoreSimulationPage(*this);
    ApplyThreadCountRule();
}

void CDlgDD::SaveSettings(CFileINI& settings) {
    settings.SaveSimulationPage(*this);
}

void CDlgDD::ApplyThreadCountRule() {
    // Reads with a lower bound of 0 and not through ReadNumber, so that InitialThreadCount decides
    // on the stored number together with the processor count, not on one already fitted to the
    // field's bounds.
    std::u16string text = GetControlText(*this, SimId::Threads).toStdU16String();
    int threads = InitialThreadCount(ReadIntField(text, 0, kMaxFieldValue), ProcessorCount());
    SetControlText(*this, SimId::Threads, ToQString(IntFieldText(threads)));
}

// The id must be listed in kSimNumberFields, since the lookup gives nullptr for any other and the
// bounds are taken from its result directly. The box is rewritten even when the value was already
// in range, so its text takes the form IntFieldText gives it.
int CDlgDD::ReadNumber(int id) {
    const NumberField* field = FindSimNumberField(id);
    std::u16string text = GetControlText(*this, id).toStdU16String();
    int value = ReadIntField(text, field->minimum, field->maximum);
    SetControlText(*this, id, ToQString(IntFieldText(value)));
    return value;
}

void CDlgDD::SetWinRate(const QString& percent) {
    SetControlText(*this, SimId::WinRate, percent);
}

double CDlgDD::ReadWinRate() {
    // The leading :: picks the free parsing function; without it the name would mean this member,
    // which takes no argument.
    double percent = ::ReadWinRate(GetControlText(*this, SimId::WinRate).toStdU16String());
    SetControlText(*this, SimId::WinRate, ToQString(WinRateText(percent)));
    return percent;
}

int CDlgDD::ReadFirstTo() {
    std::u16string text = GetControlText(*this, SimId::FirstTo).toStdU16String();
    int firstTo = ::ReadFirstTo(text);
    // Only a changed value is written back (raised to 1, or cut to the largest first-to); a valid
    // text stays as typed.
    if (firstTo != ReadLeadingInt(text) || LeadingIntOverflows(text))
        SetControlText(*this, SimId::FirstTo, ToQString(IntFieldText(firstTo)));
    return firstTo;
}

// Without a selection the list index is negative; that counts as 0, the no-handicap entry.
int CDlgDD::ReadHandicap() const {
    int index = GetListIndex(*this, SimId::Handicap);
    return index < 0 ? 0 : index;
}

// Cuts to kTextMax UTF-16 units, not characters, and leaves the text in the box as it is.
std::u16string CDlgDD::ReadText(int id) const {
    return GetControlText(*this, id).left(kTextMax).toStdU16String();
}

// Does nothing unless the fixed total is checked, so a typed set count then stays. The three
// inputs are clamped and written back before the division of the total, so the boxes show the
// numbers the set count came from.
void CDlgDD::DeriveFixedTotal() {
    if (!GetCheck(*this, SimId::FixedTotalOn))
        return;
    int firstTo = ReadFirstTo();
    int matchesPerSet = ReadNumber(SimId::MatchesPerSet);
    int millions = ReadNumber(SimId::FixedTotal);
    int sets = DeriveSetCount(millions, firstTo, matchesPerSet);
    SetControlText(*this, SimId::Sets, ToQString(IntFieldText(sets)));
}

// Not const, because the number readers may rewrite their boxes on the way. It reads widgets, so
// it belongs on the GUI thread.
void CDlgDD::TakeSnapshot(JobSnapshot& snapshot) {
    snapshot.multiThread = GetCheck(*this, SimId::MultiThread);
    snapshot.fixedTotal = GetCheck(*this, SimId::FixedTotalOn);
    snapshot.writeResultFile = GetCheck(*this, SimId::ResultOn);
    snapshot.writeDetailFile = GetCheck(*this, SimId::DetailOn);
    snapshot.threads = ReadNumber(SimId::Threads);
    snapshot.challengesPerWeek = ReadNumber(SimId::PerWeek);
    snapshot.weeks = ReadNumber(SimId::Weeks);
    snapshot.parallelWorlds = ReadNumber(SimId::Worlds);
    snapshot.matchesPerSet = ReadNumber(SimId::MatchesPerSet);
    snapshot.sets = ReadNumber(SimId::Sets);
    snapshot.totalMillions = ReadNumber(SimId::FixedTotal);
    snapshot.sweepFrom = ReadNumber(SimId::SweepFrom);
    snapshot.sweepTo = ReadNumber(SimId::SweepTo);
    snapshot.sweepStep = ReadNumber(SimId::SweepStep);
    snapshot.handicapAmount = ReadNumber(SimId::HandicapGames);
    snapshot.winRate = ReadWinRate();
    snapshot.outputFolder = ReadText(SimId::OutputFolder);
    snapshot.resultFileName = ReadText(SimId::ResultFile);
    snapshot.detailFileName = ReadText(SimId::DetailFile);
    snapshot.firstToList = ReadText(SimId::SweepFirstToList);
    snapshot.challengerName = ReadText(SimId::ChallengerName);
    snapshot.firstTo = ReadFirstTo();
    snapshot.handicapMode = ReadHandicap();
}
