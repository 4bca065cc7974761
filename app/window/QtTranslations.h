#pragma once
// Qt's own texts in the window (the buttons of message boxes, the file and folder dialogs, the
// edit boxes' menus) in Japanese, as everything else the window says: Qt's translations, as
// Debian's qt6-translations-l10n installs them. Without that package they stay in English.
class QCoreApplication;

// Installs the translations into app, which owns them; false when they could not be loaded.
bool InstallQtJapanese(QCoreApplication& app);
