#pragma once
// The tally page. For now it holds its log pane; the tally's controls join it later.
#include <QWidget>

class CDlgBase;
class CFileINI;
class CQtLogPane;
struct JobSnapshot;

class CDlgWC : public QWidget {
public:
    CDlgWC(CDlgBase& window, QWidget* parent);
    ~CDlgWC() override;

    void RestoreSettings(CFileINI& settings);
    void SaveSettings(CFileINI& settings);
    // Copies this page's values into the snapshot.
    void TakeSnapshot(JobSnapshot& snapshot);

    CQtLogPane& GetLogPane() const { return *logPane; }

private:
    CDlgBase& window;
    CQtLogPane* logPane = nullptr;
};
