/*
 * Writes input events as a line-based text script, with "frames N" lines for the time between
 * them. framesWritten_ holds how many frames the script has run so far, and Finish closes it with
 * "quit".
 */
#include "platform/SessionRecorder.h"

#include <cmath>

#include "platform/DecimalText.h"
#include "platform/Input.h"
#include "platform/IntMath.h"

namespace orb {

namespace {
// Rounds to the nearest pixel, halves away from zero, so 2.5 gives 3.
long Pixel(float v) { return TruncatedInt(std::round(v)); }
}  // namespace

SessionRecorder::SessionRecorder(const std::string& path, uint64_t seed, Vec2 screen) : out_(path) {
  out_ << "# recorded session\nseed " << seed << "\nscreen " << Pixel(screen.x) << " " << Pixel(screen.y) << "\n";
}

void SessionRecorder::RunFramesUpTo(uint64_t frame) {
  // Several events can share a frame, so there may be nothing to add; the test also keeps the
  // unsigned subtraction below from wrapping.
  if (frame <= framesWritten_) return;
  out_ << "frames " << (frame - framesWritten_) << "\n";
  framesWritten_ = frame;
}

void SessionRecorder::Record(const InputEvent& event, uint64_t frame) {
  // Stops one frame short so the event comes before its own frame runs: a first event at frame 6
  // writes "frames 5", and a next one at frame 9 adds "frames 3".
  RunFramesUpTo(frame - 1);
  const auto point = [&](const char* command) {
    out_ << command << " " << Pixel(event.position.x) << " " << Pixel(event.position.y) << "\n";
  };
  switch (event.kind) {
    case InputEvent::Kind::Press: point("press"); break;
    case InputEvent::Kind::Move: point("move"); break;
    case InputEvent::Kind::Release: point("release"); break;
    case InputEvent::Kind::Wheel:
      out_ << "wheel " << Pixel(event.position.x) << " " << Pixel(event.position.y) << " " << decimal::Shortest(event.wheel)
           << "\n";
      break;
    case InputEvent::Kind::Key:
      // A key no script can name (a shift, a keypad key) does nothing in the game; leaving it out keeps the
      // recording a valid script.
      if (Input::IsKeyName(event.text)) out_ << "key " << event.text << "\n";
      break;
    case InputEvent::Kind::Text: out_ << "text " << event.text << "\n"; break;
    // For a resize, position carries the new screen size.
    case InputEvent::Kind::Resize: point("screen"); break;
    case InputEvent::Kind::Expose:
    case InputEvent::Kind::Quit: break;
    case InputEvent::Kind::FocusLost: out_ << "focus off\n"; break;
    case InputEvent::Kind::FocusGained: out_ << "focus on\n"; break;
  }
}

void SessionRecorder::Finish(uint64_t lastFrame) {
  RunFramesUpTo(lastFrame);
  out_ << "quit\n";
  out_.flush();
}

}  // namespace orb
