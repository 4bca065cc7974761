/*
 * Keeps the four parts of the status line and composes the visible text from them anew whenever
 * they or the label's size change.
 */
#include "app/pages/record/RecordStatusLabel.h"

#include <QFontMetrics>

void RecordStatusLabel::SetStatus(const QString& newLead, const QString& newFolder,
                                  const QString& newFilters, const QString& newDetails) {
    lead = newLead;
    folder = newFolder;
    filters = newFilters;
    details = newDetails;
    const QString full = lead + folder + filters + details;
    // FullText reads the tooltip back, so it has to hold the uncut text.
    setToolTip(full);
    setAccessibleDescription(full);
    Fit();
}

void RecordStatusLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void RecordStatusLabel::Fit() {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const QString kept = lead + folder + filters;
    if (metrics.horizontalAdvance(kept + details) <= room) {
        setText(kept + details);
        return;
    }
    // With room for 300 pixels and 220 taken by lead and filters, the folder gets 80; a negative
    // rest counts as 0.
    const int forFolder = room - metrics.horizontalAdvance(lead + filters);
    setText(lead + metrics.elidedText(folder, Qt::ElideMiddle, std::max(forFolder, 0)) + filters);
}
