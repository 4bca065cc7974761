/*
 * Ties engine kinds, names and kernels together in one table and picks the engine for a run. A
 * name forced through the environment is looked up and checked against the processor; when either
 * step fails, the choice falls to the best supported kernel.
 */
#include "simulation/fast/EngineChoice.h"

#include <cstdlib>

namespace fast {

namespace {

struct EngineEntry {
    EngineKind kind;
    const char* name;
    SetLaneKernel setKernel;
    WorldLaneKernel worldKernel;
};

// The reference engine must stay first, since EntryFor falls back to row 0. Names are compared
// exactly, including case.
constexpr EngineEntry kEngines[] = {
    {EngineKind::Reference, "reference", nullptr, nullptr},
    {EngineKind::Portable, "portable", PlaySetLanesPortable, PlayWorldLanesPortable},
    {EngineKind::Avx2, "avx2", PlaySetLanesAvx2, PlayWorldLanesAvx2},
    {EngineKind::Avx512, "avx512", PlaySetLanesAvx512, PlayWorldLanesAvx512},
};

const EngineEntry& EntryFor(EngineKind kind) {
    for (const EngineEntry& entry : kEngines) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return kEngines[0];
}

} // namespace

bool EngineSupported(EngineKind kind) {
    switch (kind) {
    case EngineKind::Avx512:
        return __builtin_cpu_supports("avx512f");
    case EngineKind::Avx2:
        return __builtin_cpu_supports("avx2");
    default:
        return true;
    }
}

EngineKind BestEngine() {
    // Widest registers first. The reference engine is never picked here, only by name.
    for (EngineKind kind : {EngineKind::Avx512, EngineKind::Avx2}) {
        if (EngineSupported(kind)) {
            return kind;
        }
    }
    return EngineKind::Portable;
}

EngineKind ChosenEngine() {
    const char* forced = std::getenv("QUORVANE_ENGINE");
    // getenv returns null for an unset variable, and a string_view cannot be built from null.
    const std::optional<EngineKind> kind = EngineFromName(forced ? forced : "");
    // Forcing avx512 on a processor that has only AVX2 gives Avx2.
    return kind && EngineSupported(*kind) ? *kind : BestEngine();
}

std::optional<EngineKind> EngineFromName(std::string_view name) {
    for (const EngineEntry& entry : kEngines) {
        if (name == entry.name) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

const char* EngineName(EngineKind kind) {
    return EntryFor(kind).name;
}

SetLaneKernel SetKernelFor(EngineKind kind) {
    return EntryFor(kind).setKernel;
}

WorldLaneKernel WorldKernelFor(EngineKind kind) {
    return EntryFor(kind).worldKernel;
}

} // namespace fast
