#pragma once
// A file's times as tests read and set them, in nanoseconds since 1970-01-01 UTC (whole ticks of
// 100 ns on Windows); 0 when the file cannot be asked.
#include <string>

long long ModifiedNs(const std::string& path);
// When the file's data or attributes last changed.
long long ChangeNs(const std::string& path);
// Sets the modification time, as cp -p and touch -r do.
void SetModifiedNs(const std::string& path, long long modified);
