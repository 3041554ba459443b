// Gives the pages malloc keeps free inside its heaps back to the system every few seconds of a window's play.
#pragma once

namespace orb {

// Screens and effects that close free many small blocks scattered among live ones; malloc only returns the free
// space at a heap's very top by itself, so without this the resident set keeps what every closed window once held.
class FreedMemoryReturner {
 public:
  // Called after each pass of the window's loop with the time in seconds; returns the free pages once the last
  // return is long enough ago that the walk over the heaps (about a millisecond) is paid for.
  void AfterPass(double seconds);

  static constexpr double kEverySeconds = 5.0;

 private:
  double last_ = -1.0;
};

}  // namespace orb
