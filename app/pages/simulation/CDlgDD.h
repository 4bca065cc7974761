#pragma once
// The simulation page: the inputs of the set simulation, the sweep and the challenger
// simulation, their start buttons, the abort button and the log pane.
#include <QString>
#include <QWidget>
#include <string>

class JobController;
class CFileINI;
class CQtLogPane;
struct JobSnapshot;

class CDlgDD : public QWidget {
public:
    CDlgDD(JobController& jobs, QWidget* parent);
    ~CDlgDD() override;

    void RestoreSettings(CFileINI& settings);
    void SaveSettings(CFileINI& settings);

    // The value readers: each clamps and writes the value it used back into its control.
    int ReadNumber(int id);
    double ReadWinRate();
    int ReadFirstTo();
    int ReadHandicap() const;
    std::u16string ReadText(int id) const;

    // Puts a win rate in percent into its box, where the pages that follow this one see it.
    void SetWinRate(const QString& percent);

    // Copies this page's values into the snapshot, clamping as the readers do.
    void TakeSnapshot(JobSnapshot& snapshot);
    // With the fixed total checked, recomputes the set count from it.
    void DeriveFixedTotal();

    CQtLogPane& GetLogPane() const { return *logPane; }

private:
    void FillLists();
    void ApplyThreadCountRule();
    void Connect();
    void BrowseOutputFolder();

    JobController& jobs;
    CQtLogPane* logPane = nullptr;
};
