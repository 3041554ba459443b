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
  RunFramesUpTo(frame - 1);
  out_ << ScriptLine(event);
}

std::string SessionRecorder::ScriptLine(const InputEvent& event) {
  const auto point = [&](const char* command) {
    return std::string(command) + " " + std::to_string(Pixel(event.position.x)) + " " +
           std::to_string(Pixel(event.position.y)) + "\n";
  };
  switch (event.kind) {
    case InputEvent::Kind::Press: return point("press");
    case InputEvent::Kind::Move: return point("move");
    case InputEvent::Kind::Release: return point("release");
    case InputEvent::Kind::Wheel:
      return "wheel " + std::to_string(Pixel(event.position.x)) + " " + std::to_string(Pixel(event.position.y)) + " " +
             decimal::Shortest(event.wheel) + "\n";
    case InputEvent::Kind::Key:
      // A key no script can name (a shift, a keypad key) does nothing in the game; leaving it out keeps the
      // recording a valid script.
      return Input::IsKeyName(event.text) ? "key " + event.text + "\n" : "";
    case InputEvent::Kind::Text: return "text " + event.text + "\n";
    case InputEvent::Kind::Resize: return point("screen");
    case InputEvent::Kind::Expose:
    case InputEvent::Kind::Quit: return "";
    case InputEvent::Kind::FocusLost: return "focus off\n";
    case InputEvent::Kind::FocusGained: return "focus on\n";
  }
  return "";
}

void SessionRecorder::Finish(uint64_t lastFrame) {
  RunFramesUpTo(lastFrame);
  out_ << "quit\n";
  out_.flush();
}

}  // namespace orb
