#pragma once
// The tally page: the folder to search, where and under which name the sheet goes, the minimum
// games, the two player-name filters with their pattern histories, the start and abort buttons
// and the log pane.
#include "app/widgets/QtModalMessage.h"

#include <QWidget>
#include <string>

class JobController;
class CFileINI;
class CQtLogPane;
struct JobSnapshot;

class CDlgWC : public QWidget {
public:
    CDlgWC(JobController& jobs, QWidget* parent);
    ~CDlgWC() override;

    void RestoreSettings(CFileINI& settings);
    // The page's keys of the settings file, then the pattern histories.
    void SaveSettings(CFileINI& settings);
    // Copies this page's values into the snapshot.
    void TakeSnapshot(JobSnapshot& snapshot);

    // Adds the pattern typed into the combo box comboId to its list when it is new.
    void RememberPattern(int comboId);
    // The minimum games, 1..999999999, also written back into its box.
    int ReadMinGames();
    // Remembers the patterns of the enabled filters, then starts the tally job: 0 when started,
    // -1 when refused because a job runs.
    int StartTally();

    CQtLogPane& GetLogPane() const { return *logPane; }

private:
    void AddLabels();
    void FillFieldLists();
    void SetDefaults();
    void Connect();
    void ApplyOutputFolderRule();
    void Browse(int editId);
    std::u16string ReadText(int id) const;
    int ReadField(int id) const;

    JobController& jobs;
    CQtLogPane* logPane = nullptr;
    QtModalMessage patternMessage;
};
