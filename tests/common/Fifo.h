#pragma once
// A FIFO where a replay could be, to show that reading never waits for a writer.
#include <string>

// 0, or -1. Windows keeps its pipes apart from the folders (under \\.\pipe\): -1 there always,
// and the tests that need one are left out of a Windows build.
int MakeFifo(const std::string& path);
