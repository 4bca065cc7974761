#pragma once
// Damage done to an index file behind SQLite's back, as a failing disk or another program does.
#include <string>

inline constexpr long kIndexPageSize = 4096;

// Overwrites the bytes at offset with bytes.
void OverwriteBytes(const std::string& path, long offset, const std::string& bytes);
// Overwrites the page (numbered from 1) with bytes no page holds.
void DamagePage(const std::string& path, int page);
