#pragma once
// Questions about directory entries and the few operations on them that the file layer needs.
#include "platform/FilesCause.h"

#include <string>

enum class PathKind {
    Missing,
    Folder,
    NotFolder,
};

// What is at path, following symbolic links.
PathKind ProbePath(const std::string& path);
// Whether an entry of that name exists (a dangling symbolic link counts).
bool EntryExists(const std::string& path);
// Renames from over to, replacing an existing file in one step.
FileCause RenameEntry(const std::string& from, const std::string& to);
void RemoveEntry(const std::string& path);
// Makes the entries of folder (created, renamed) durable; failures are ignored.
void SyncFolder(const std::string& folder);
