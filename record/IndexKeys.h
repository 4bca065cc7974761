#pragma once
// How paths become keys of the index. A key is the path's bytes as the file system knows them,
// so every name, whatever its encoding, has its own key; a folder's replays are a range of keys.
#include <string>

class CSqliteStatement;

struct FolderKeys {
    std::string prefix; // the folder's bytes ending in "/": every key under it starts with these
    std::string end;    // the first key after the range: the prefix with "/" raised to "0"
    std::string folder; // the folder column of the files directly in it
};

FolderKeys MakeFolderKeys(const std::u16string& folder);
// The folder column of a key: everything before its last "/".
std::string FolderOfKey(const std::string& key);
// Binds the folder to a statement whose ?1 and ?2 bound a range of keys (recursive) or whose ?1
// is a folder column (only the files directly in it).
void BindFolder(CSqliteStatement& statement, const FolderKeys& keys, bool recursive);
