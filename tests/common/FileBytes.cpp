#include "common/FileBytes.h"

#include "common/NativePath.h"
#include "platform/Utf8.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(NativePath(path), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Utf16LeFile(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        // Low byte first: the unit 0x65E5 becomes E5 65.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string U16(const std::string& utf8) {
    return Utf8ToUtf16(utf8);
}

std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}
