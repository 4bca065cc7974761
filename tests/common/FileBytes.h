#pragma once
// Whole files and texts as the tests' expectations and messages need them.
#include <string>
#include <string_view>

void WriteFileBytes(const std::string& path, const std::string& bytes);
// Empty when the file cannot be read.
std::string ReadFileBytes(const std::string& path);
// The bytes of a UTF-16LE file: FF FE, then the units low byte first.
std::string Utf16LeFile(const std::u16string& text);
std::u16string U16(const std::string& utf8);
std::string U8(std::u16string_view text);
