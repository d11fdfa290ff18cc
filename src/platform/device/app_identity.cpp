/*
 * Fixes the build kind at compile time, from NDEBUG alone.
 */
#include "platform/device/app_identity.h"

namespace zub {

bool development_build() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

}  // namespace zub
