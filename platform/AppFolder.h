#pragma once
// Where the program keeps its own files (settings, histories, the reservation file, the listing).
// In order: the environment variable QUORVANE_HOME when set and not empty; the executable's
// folder when it holds a file named "portable" or an existing "quorvane.ini" (a portable copy, or
// one that earlier builds set up there); otherwise the per-user folder (see UserFolder.h). The
// folder QUORVANE_HOME names and the per-user folder are made on first use, private to the user,
// as UserFolder.h makes them. An installed program therefore never writes beside its executable.
#include <string>

enum class ProgramFolderKind { Override, Portable, PerUser };

// Which rule gives the program folder; executableFolder ends with "/".
ProgramFolderKind ChooseProgramFolderKind(const std::string& homeOverride,
                                          const std::string& executableFolder);
// The program's folder, always ending with "/" (UTF-8). When it cannot be made, it is still
// returned: writes into it then fail and are reported like those into any unwritable
// folder.
std::string GetProgramFolder();
// The folder of the running executable, ending with "/".
std::string GetExecutableFolder();
// The program file's own name without its folder (UTF-8), e.g. "quorvane".
std::string GetProgramFileName();
