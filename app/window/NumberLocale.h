#pragma once
// Numbers are read and written the same way in the window, in the reports and in quorvane-cli,
// whatever the desktop's locale: the application object takes every category from the
// environment, this puts the numeric one back to the C locale.
void KeepNumbersLocaleIndependent();
