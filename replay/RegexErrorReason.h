#pragma once
// The reason line of the bad-pattern message, chosen by the engine's error category.
#include <regex>

const char16_t* DescribeRegexError(std::regex_constants::error_type code);
