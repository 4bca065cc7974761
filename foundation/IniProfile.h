#pragma once
// One settings value per call, read from or written to the settings file at path, in the manner
// of the platform's private-profile functions. Each write loads the file and saves it atomically;
// to write many keys at once, use a CIniStore.

class CCharW;

// out := the value, or def when the file, the section or the key is missing; returns out's length.
int ReadProfileString(const char16_t* section, const char16_t* key, const char16_t* def,
                      CCharW& out, const char16_t* path);
// Writes one value: 0, or -1 (the file then stays as it was).
int WriteProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                       const char16_t* path);
