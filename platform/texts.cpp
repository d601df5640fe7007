/*
 * Keeps one shared set of texts, built on first use and overwritten in place by setTexts().
 */
#include "platform/texts.h"

namespace platform {

namespace {
PlatformTexts& current() {
  static PlatformTexts instance;
  return instance;
}
}  // namespace

const PlatformTexts& texts() { return current(); }

void setTexts(const PlatformTexts& texts) { current() = texts; }

}  // namespace platform
