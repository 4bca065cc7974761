#pragma once
// The parsers of outside input read files, so each input is written to a file of its own process
// first. The file lives in a temporary folder (TMPDIR, else /dev/shm or /tmp), removed at exit.
#include <cstddef>
#include <cstdint>
#include <string>

// Replaces the process's scratch file with the given bytes and returns its path.
const std::string& WriteFuzzFile(const uint8_t* data, size_t size);
