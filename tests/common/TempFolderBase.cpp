#include "common/TempFolderBase.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// TMPDIR when set, else the memory file system when there is one (trees of many files are made
// and removed faster there), else /tmp.
std::string TempBase() {
    if (const char* temp = std::getenv("TMPDIR")) {
        return temp;
    }
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

} // namespace

std::string MakeUniqueTempFolder() {
    std::string pattern = TempBase() + "/quorvane-test-XXXXXX";
    return mkdtemp(pattern.data()) == nullptr ? std::string() : pattern;
}
