/*
 * Handles a single setting through a CIniStore that lives for one call, so nothing is cached
 * between calls and each one loads the file again before it answers or writes.
 */
#include "foundation/IniProfile.h"

#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"

int ReadProfileString(const char16_t* section, const char16_t* key, const char16_t* def,
                      CCharW& out, const char16_t* path) {
    CIniStore store;
    store.Load(path);
    store.Get(section, key, def, out);
    return out.GetLength();
}

int WriteProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                       const char16_t* path) {
    CIniStore store;
    store.Load(path);
    if (store.Set(section, key, value) != 0) {
        return -1;
    }
    return store.Save();
}
