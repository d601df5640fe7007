#pragma once
// The vector-register state our pixel loops start from.
//
// Some libraries we link (Qt's AVX2 fill of a QImage among them) return from 256-bit AVX code
// without a vzeroupper, leaving the upper halves of the YMM registers marked in use. From then
// on every non-VEX SSE instruction of this thread (all of our code, built for plain x86-64)
// carries a false dependency on the old register contents, and a per-pixel loop runs about ten
// times slower. Any QImage::fill, and so the start of a QGuiApplication, is enough to get there.
//
// Call clearUpperVectorState() at the entry of a hot pixel loop. It costs a few cycles, does
// nothing on CPUs without AVX and on other architectures, and is safe to call anywhere: the
// upper halves are never preserved across a call.

#include <optional>

namespace platform {

// Marks the upper halves of the vector registers clean (vzeroupper) when the CPU has AVX.
void clearUpperVectorState() noexcept;

// Whether the upper halves are marked in use right now, as the CPU reports it (XGETBV with
// ECX = 1). Nothing when the CPU cannot tell (no AVX, no XGETBV1, not x86). For tests and
// benchmarks: it shows the state without timing anything.
std::optional<bool> upperVectorStateInUse() noexcept;

}  // namespace platform
