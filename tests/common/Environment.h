#pragma once
// Environment variables for tests that set the program folder or force an engine.
#include <string>

void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);
