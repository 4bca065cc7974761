#pragma once
// Which engine plays the games: the reference engine or one of the lane kernels. The best kernel
// the processor runs is chosen at run time; QUORVANE_ENGINE=reference|portable|avx2|avx512
// forces one (a kernel the processor cannot run is replaced by the best one it can).
#include "simulation/fast/SetLanes.h"
#include "simulation/fast/WorldLanes.h"

#include <optional>
#include <string_view>

namespace fast {

enum class EngineKind { Reference, Portable, Avx2, Avx512 };

bool EngineSupported(EngineKind kind);

// The fastest kernel the processor runs.
EngineKind BestEngine();

// The forced engine when QUORVANE_ENGINE names one the processor runs, else BestEngine().
EngineKind ChosenEngine();

std::optional<EngineKind> EngineFromName(std::string_view name);

const char* EngineName(EngineKind kind);

// The kernels of a lane engine; none for the reference engine.
SetLaneKernel SetKernelFor(EngineKind kind);
WorldLaneKernel WorldKernelFor(EngineKind kind);

} // namespace fast
