#pragma once
// Where the tests' temporary folders are made, and how one is made there.
#include <string>

// A new, empty folder under the system's place for temporary files; "" when none could be made.
std::string MakeUniqueTempFolder();
