// Every test process runs SDL on its dummy video and audio drivers unless the caller chose others, so no test
// depends on the machine's display or sound card, whoever starts it (ctest, a debugger, the binary by hand).
#include <cstdlib>

namespace orb::test {
namespace {

const bool kDummyDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
}  // namespace orb::test
