#pragma once
// Maps keyed by text that are searched with a view of bytes as they are, so a lookup makes no
// text of its own.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct ViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename Value>
using ViewKeyedMap = std::unordered_map<std::string, Value, ViewHash, std::equal_to<>>;
