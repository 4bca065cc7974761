/*
 * Ties each folder and subfolder box on one page to its counterpart on the other by connecting
 * their change signals in both directions, after copying the tally page's values across once.
 */
#include "app/window/SharedFolderBoxes.h"

#include "app/pages/record/RecordPageTable.h"
#include "app/pages/tally/TallyPageTable.h"
#include "app/widgets/PageControls.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

void FollowText(QLineEdit* from, QLineEdit* to) {
    // The receiving box is the connection's context, so the connection ends when either box is
    // destroyed and the captured pointer is not used afterwards.
    QObject::connect(from, &QLineEdit::textChanged, to, [to](const QString& text) {
        // The equal text comes back from the other box: setting it again would loop.
        if (to->text() != text)
            to->setText(text);
    });
}

void FollowCheck(QCheckBox* from, QCheckBox* to) {
    QObject::connect(from, &QCheckBox::toggled, to, [to](bool checked) {
        if (to->isChecked() != checked)
            to->setChecked(checked);
    });
}

} // namespace

void ShareFolderBoxes(QWidget& tallyPage, QWidget& recordPage) {
    auto* tallyFolder = qobject_cast<QLineEdit*>(FindControl(tallyPage, TallyId::TallyFolder));
    auto* recordFolder = qobject_cast<QLineEdit*>(FindControl(recordPage, RecordId::Folder));
    auto* tallySub = qobject_cast<QCheckBox*>(FindControl(tallyPage, TallyId::IncludeSubfolders));
    auto* recordSub =
        qobject_cast<QCheckBox*>(FindControl(recordPage, RecordId::IncludeSubfolders));
    // Copied before the connections exist, so the values go one way only: the record page's
    // earlier contents are replaced.
    recordFolder->setText(tallyFolder->text());
    recordSub->setChecked(tallySub->isChecked());
    FollowText(tallyFolder, recordFolder);
    FollowText(recordFolder, tallyFolder);
    FollowCheck(tallySub, recordSub);
    FollowCheck(recordSub, tallySub);
}
