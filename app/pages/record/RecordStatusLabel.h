#pragma once
// The head-to-head page's one status line: what the table on show holds and where it came from.
// The trailing details go first, then the folder shrinks in its middle, so that the line fits and
// still names the folder; the whole text is the tooltip and the accessible description.
#include <QLabel>

class RecordStatusLabel : public QLabel {
public:
    using QLabel::QLabel;

    // lead, then folder, then filters are always shown; details only where they fit.
    void SetStatus(const QString& lead, const QString& folder, const QString& filters,
                   const QString& details);
    // Everything the line would say with room enough.
    QString FullText() const { return toolTip(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QString lead;
    QString folder;
    QString filters;
    QString details;
};
