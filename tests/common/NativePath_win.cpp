/*
 * Converts between the tests' byte-string paths and native wide paths, passing through UTF-16 text
 * both ways and giving "/" as the separator on the way back.
 */
#include "common/NativePath.h"

#include "platform/FileNames.h"

std::filesystem::path NativePath(const std::string& path) {
    const std::u16string text = FileNameToText(path);
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
}

std::string PathBytes(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    std::string bytes = TextToFileName(std::u16string(wide.begin(), wide.end()));
    for (char& byte : bytes) {
        if (byte == '\\') {
            byte = '/';
        }
    }
    return bytes;
}
