#include "platform/sdl/FreedMemoryReturner.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orb {

void FreedMemoryReturner::AfterPass(double seconds) {
  if (last_ < 0) last_ = seconds;
  if (seconds - last_ < kEverySeconds) return;
  last_ = seconds;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace orb
