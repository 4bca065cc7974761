#pragma once
// The head-to-head page shows the tally page's replay folder and subfolder box rather than
// copies: what is typed, dropped, browsed or checked on either page is at once on both. The
// tally page's boxes are the ones the jobs read and the settings keep.
class QWidget;

// Starts from the tally page's values.
void ShareFolderBoxes(QWidget& tallyPage, QWidget& recordPage);
