#include "platform/cpu_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// __builtin_cpu_supports checks the OS side too (XCR0 has the YMM state enabled), so a
// vzeroupper is never executed where it would fault.
bool hasAvx() noexcept {
  static const bool avx = __builtin_cpu_supports("avx");
  return avx;
}

bool hasXgetbv1() noexcept {
  static const bool supported = [] {
    if (!hasAvx()) return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid_max(0, nullptr) < 0xD) return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    return (a & (1u << 2)) != 0;
  }();
  return supported;
}

}  // namespace

void clearUpperVectorState() noexcept {
  // The mnemonic is written out so that this file builds for plain x86-64; it only runs after
  // the check. The clobbers keep a caller built with AVX from holding values in YMM across it.
  if (hasAvx()) {
    asm volatile("vzeroupper"
                 :
                 :
                 : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
#if defined(__x86_64__)
                   "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15",
#endif
                   "memory");
  }
}

std::optional<bool> upperVectorStateInUse() noexcept {
  if (!hasXgetbv1()) return std::nullopt;
  unsigned lo = 0, hi = 0;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  (void)hi;
  // Bit 2 of XINUSE: the AVX state component, the upper halves of YMM0..15.
  return (lo & (1u << 2)) != 0;
}

#else

void clearUpperVectorState() noexcept {}

std::optional<bool> upperVectorStateInUse() noexcept { return std::nullopt; }

#endif

}  // namespace platform
