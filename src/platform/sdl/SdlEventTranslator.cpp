#include "platform/sdl/SdlEventTranslator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orb {

namespace {

InputEvent Pointer(InputEvent::Kind kind, Vec2 position) { return InputEvent{kind, position, {}}; }

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(event.button, out);
      break;
    case SDL_MOUSEMOTION:
      TranslateMotion(event.motion, out);
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(event.wheel, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, event.type, out);
      break;
    case SDL_KEYDOWN:
      // Held keys repeat; one press is one command (a held Escape must not close two windows).
      if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
        // Ctrl+V pastes into the text field that has the keyboard, as typed text.
        if (std::string text = ClipboardText(); !text.empty()) out.push_back(InputEvent{InputEvent::Kind::Text, {}, std::move(text)});
      } else if (event.key.repeat == 0) {
        if (std::string name = KeyName(event.key.keysym.sym); !name.empty()) {
          out.push_back(InputEvent{InputEvent::Kind::Key, {}, std::move(name)});
        }
      }
      break;
    case SDL_TEXTINPUT:
      out.push_back(InputEvent{InputEvent::Kind::Text, {}, event.text.text});
      break;
    case SDL_QUIT:
      out.push_back(InputEvent{InputEvent::Kind::Quit, {}, {}});
      break;
    default:
      break;
  }
}

std::string SdlEventTranslator::ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

std::string SdlEventTranslator::KeyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

Vec2 SdlEventTranslator::FromWindow(int x, int y) const {
  const float sx = windowSize_.x > 0 ? screenSize_.x / windowSize_.x : 1.0f;
  const float sy = windowSize_.y > 0 ? screenSize_.y / windowSize_.y : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// SDL repeats every touch as a mouse event from SDL_TOUCH_MOUSEID; the finger events already carry it.
void SdlEventTranslator::TranslateButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  // A release that began outside the window is not ours; a press always is, even if a release went missing.
  if (!down && !mouseHeld_) return;
  mouseHeld_ = down;
  out.push_back(Pointer(down ? InputEvent::Kind::Press : InputEvent::Kind::Release, FromWindow(button.x, button.y)));
}

void SdlEventTranslator::TranslateMotion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out) {
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
  out.push_back(Pointer(InputEvent::Kind::Move, FromWindow(motion.x, motion.y)));
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
  if (notches == 0 || !std::isfinite(notches)) return;
  InputEvent event = Pointer(InputEvent::Kind::Wheel, FromWindow(wheel.mouseX, wheel.mouseY));
  event.wheel = notches;
  out.push_back(std::move(event));
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                         std::vector<InputEvent>& out) {
  // With mouse-to-touch emulation on, SDL also repeats the mouse as a finger; the mouse events already carry it.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 position = FromTouch(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    if (finger_) return;
    finger_ = finger.fingerId;
    out.push_back(Pointer(InputEvent::Kind::Press, position));
    return;
  }
  if (finger_ != finger.fingerId) return;
  if (type == SDL_FINGERUP) finger_.reset();
  out.push_back(Pointer(type == SDL_FINGERUP ? InputEvent::Kind::Release : InputEvent::Kind::Move, position));
}

}  // namespace orb
