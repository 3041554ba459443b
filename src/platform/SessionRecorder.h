// Records a window session as a headless script: every input with the frame it reaches, so it can be replayed.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Backend.h"

namespace orb {

class SessionRecorder {
 public:
  // Starts the script with the seed and the screen size the session began with.
  SessionRecorder(const std::string& path, uint64_t seed, Vec2 screen);
  bool IsOpen() const { return out_.is_open() && out_.good(); }
  // The event reaches the game in frame `frame` (1 for the first simulated frame).
  void Record(const InputEvent& event, uint64_t frame);
  // Ends the script after the last simulated frame.
  void Finish(uint64_t lastFrame);
  // The script line (with its newline) that gives the event again; "" for one no script gives (a key no script can
  // name, an expose, a quit).
  static std::string ScriptLine(const InputEvent& event);

 private:
  void RunFramesUpTo(uint64_t frame);
  std::ofstream out_;
  uint64_t framesWritten_ = 0;
};

}  // namespace orb
