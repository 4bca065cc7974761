// _wputenv_s changes the C runtime's copy of the environment, which getenv and _wgetenv read, and
// the process's own, which child processes inherit.
#include "common/Environment.h"

#include "platform/FileNames.h"

#include <cstdlib>

namespace {

std::wstring Wide(const std::string& bytes) {
    const std::u16string text = FileNameToText(bytes);
    return std::wstring(text.begin(), text.end());
}

} // namespace

void SetEnvironment(const char* name, const std::string& value) {
    _wputenv_s(Wide(name).c_str(), Wide(value).c_str());
}

void UnsetEnvironment(const char* name) {
    _wputenv_s(Wide(name).c_str(), L"");
}
