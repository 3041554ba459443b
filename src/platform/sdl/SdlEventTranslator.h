// Turns SDL's mouse, touch, keyboard and text events into the engine's input events, in screen pixels.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace orb {

class SdlEventTranslator {
 public:
  // Mouse positions come in window coordinates and the screen is the renderer's output, which differ on high DPI.
  void SetSizes(Vec2 windowSize, Vec2 screenSize) {
    windowSize_ = windowSize;
    screenSize_ = screenSize;
  }
  // Appends what the event means to the game; window events are the back end's, as they need the renderer.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  // The engine's name for a key: SDL's name in lower case ("escape", "return", "f1", "a", "1"); empty for a key
  // without one. Android's back key is "escape", so it backs out of windows as Escape does on a desktop.
  static std::string KeyName(SDL_Keycode key);
  // The clipboard's text, "" when it holds none.
  static std::string ClipboardText();

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromTouch(float x, float y) const { return {x * screenSize_.x, y * screenSize_.y}; }
  void TranslateButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out);
  void TranslateMotion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out);
  void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type, std::vector<InputEvent>& out);

  Vec2 windowSize_{1, 1};
  Vec2 screenSize_{1, 1};
  bool mouseHeld_ = false;
  // The game follows one pointer: the first finger down, until it lifts; other fingers are ignored meanwhile.
  std::optional<SDL_FingerID> finger_;
};

}  // namespace orb
