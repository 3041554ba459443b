// SDL input turned into the engine's events, and the window back end opened on SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlFactory.h"

namespace orb {
namespace {

using Kind = InputEvent::Kind;

// The zeroed event leaves every field not set here at 0. A which of 0 is an ordinary mouse;
// SDL_TOUCH_MOUSEID marks the mouse events SDL makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Position is in window units, as SDL reports it, and not in screen pixels.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Here x and y are fractions of the window from 0 to 1, unlike the mouse's. A touch of
// SDL_MOUSE_TOUCHID marks a finger SDL made out of a mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Just the two fields the pointer tests compare.
struct Seen {
  Kind kind;
  Vec2 position;
};

// One translator takes the whole list, because what an event means depends on those before it: a
// move counts only while a press is being followed.
std::vector<Seen> Translate(const std::vector<SDL_Event>& events) {
  SdlEventTranslator translator;
  // Mouse positions are doubled by this, while a finger's fractions are multiplied by the 1080 ×
  // 1920 pixels directly.
  translator.SetSizes({540, 960}, {1080, 1920});  // a 2× high-DPI screen
  std::vector<InputEvent> out;
  for (const SDL_Event& e : events) translator.Translate(e, out);
  std::vector<Seen> seen;
  for (const InputEvent& e : out) seen.push_back({e.kind, e.position});
  return seen;
}

void ExpectSeen(const std::vector<Seen>& got, const std::vector<Seen>& want) {
  // Stops before the loop when the counts differ, since it would otherwise read past the end of
  // the shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << "event " << i;
    EXPECT_EQ(got[i].position, want[i].position) << "event " << i;
  }
}

TEST(SdlEventTranslatorTest, LeftMouseDragBecomesPressMoveReleaseInScreenPixels) {
  // The first and last motion give nothing, as no button is down. The press at (10, 20) comes out
  // at (20, 40).
  ExpectSeen(Translate({MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
                        MouseButton(SDL_MOUSEBUTTONUP, 50, 60), MouseMotion(70, 80)}),
             {{Kind::Press, {20, 40}}, {Kind::Move, {60, 80}}, {Kind::Release, {100, 120}}});
}

TEST(SdlEventTranslatorTest, OtherButtonsAndStrayReleasesAreIgnored) {
  // The right button starts no press, so the motion after it is dropped, and so is a left release
  // that had no press before it.
  ExpectSeen(Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), MouseMotion(2, 2),
                        MouseButton(SDL_MOUSEBUTTONUP, 3, 3)}),
             {});
}

TEST(SdlEventTranslatorTest, ATouchCountsOnceThoughSdlAlsoSendsItAsAMouse) {
  // 0.5 × 1080 = 540 and 0.25 × 1920 = 480. The mouse twin at (270, 240) doubles to the same
  // point, so counting it would give every touch twice.
  ExpectSeen(Translate({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                        MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID),
                        Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), MouseMotion(270, 480, SDL_TOUCH_MOUSEID),
                        Finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
                        MouseButton(SDL_MOUSEBUTTONUP, 270, 720, SDL_TOUCH_MOUSEID)}),
             {{Kind::Press, {540, 480}}, {Kind::Move, {540, 960}}, {Kind::Release, {540, 1440}}});
}

TEST(SdlEventTranslatorTest, OnlyTheFirstFingerDownIsFollowed) {
  // Finger 2 is ignored from down to up while finger 1 is followed, and can start a press of its
  // own once finger 1 has lifted. The last event is a mouse's copy and adds nothing.
  ExpectSeen(Translate({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
                        Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
                        Finger(SDL_FINGERUP, 1, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
                        Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)}),
             {{Kind::Press, {108, 192}}, {Kind::Release, {270, 960}}, {Kind::Press, {540, 960}}});
}

// A wheel turn is one event at the pointer, in notches away from the player whichever way the system flips it.
TEST(SdlEventTranslatorTest, TheWheelTurnsAtThePointer) {
  const auto wheel = [](float notches, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    // The precise value carries the half notch; the whole number below cuts 1.5 to 1, and reading
    // that one would fail the last check.
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = direction;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 200;
    return e;
  };
  SdlEventTranslator translator;
  translator.SetSizes({540, 960}, {1080, 1920});
  std::vector<InputEvent> out;
  // Two of the four get through. A turn of zero is no turn, and one from the touch mouse is
  // dropped like its buttons.
  for (const SDL_Event& e : {wheel(2, SDL_MOUSEWHEEL_NORMAL), wheel(1.5f, SDL_MOUSEWHEEL_FLIPPED), wheel(0, 0),
                             wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)})
    translator.Translate(e, out);
  ASSERT_EQ(out.size(), 2u);
  for (const InputEvent& e : out) {
    EXPECT_EQ(e.kind, Kind::Wheel);
    // The pointer's (100, 200) doubled, taken from the wheel event itself, as no motion came
    // before it.
    EXPECT_EQ(e.position, (Vec2{200, 400}));
  }
  EXPECT_FLOAT_EQ(out[0].wheel, 2);
  // A flipped event has its sign turned back, so 1.5 becomes -1.5.
  EXPECT_FLOAT_EQ(out[1].wheel, -1.5f);
}

TEST(SdlEventTranslatorTest, KeysTextAndQuit) {
  const std::pair<SDL_Keycode, const char*> names[] = {
      {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}, {SDLK_BACKSPACE, "backspace"}, {SDLK_SPACE, "space"},
      {SDLK_UP, "up"},         {SDLK_DOWN, "down"},     {SDLK_LEFT, "left"},           {SDLK_RIGHT, "right"},
      {SDLK_F1, "f1"},         {SDLK_F12, "f12"},       {SDLK_a, "a"},                 {SDLK_z, "z"},
      {SDLK_0, "0"},           {SDLK_9, "9"},           {SDLK_AC_BACK, "escape"},
  };
  // Letters and digits are named by their own character, and the Android back key shares its name
  // with Escape, so both lead to one command.
  for (const auto& [key, name] : names) EXPECT_EQ(SdlEventTranslator::KeyName(key), name);

  SdlEventTranslator translator;
  std::vector<InputEvent> out;
  SDL_Event e{};
  e.key.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  translator.Translate(e, out);
  e.key.repeat = 1;  // held down: not a second command
  // The second translation must add nothing, which is why four calls leave three events.
  translator.Translate(e, out);
  SDL_Event text{};
  text.text.type = SDL_TEXTINPUT;
  // Typed text comes as UTF-8 and is passed on unchanged: two characters, six bytes.
  SDL_strlcpy(text.text.text, "你好", sizeof(text.text.text));
  translator.Translate(text, out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  translator.Translate(quit, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, Kind::Key);
  EXPECT_EQ(out[0].text, "escape");
  EXPECT_EQ(out[1].kind, Kind::Text);
  EXPECT_EQ(out[1].text, "你好");
  EXPECT_EQ(out[2].kind, Kind::Quit);
}

TEST(SdlWindowBackendTest, OpensDrawsAndReportsQuitOnTheDummyDriver) {
  WindowOptions options;
  options.width = 90;
  options.height = 160;
  std::unique_ptr<Backend> backend = MakeWindowBackend(options);
  EXPECT_EQ(backend->ScreenSize(), (Vec2{90, 160}));
  Renderer* renderer = backend->FrameRenderer();
  ASSERT_NE(renderer, nullptr);
  renderer->BeginFrame(Color::Bytes(20, 30, 40));
  renderer->DrawText("元素球阵", {4, 4}, 16, Color{});
  renderer->EndFrame();
  backend->Present();
  EXPECT_GT(backend->Metrics().Advance(U'球', 16), 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<InputEvent> events;
  backend->PollEvents(events);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, Kind::Quit);
}

// The sizes are read again right after each toggle: the dummy display never confirms a change, as an X server
// without a window manager does not, and leaving full screen must bring the window's own size back.
TEST(SdlWindowBackendTest, FullScreenAndBackReportTheNewSizeAtOnce) {
  WindowOptions options;
  options.width = 90;
  options.height = 160;
  std::unique_ptr<Backend> backend = MakeWindowBackend(options);
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  const Vec2 screen{static_cast<float>(display.w), static_cast<float>(display.h)};
  std::vector<InputEvent> events;
  // Two round trips, so the window's size has to survive a second visit to full screen and not
  // just the first.
  for (const Vec2 want : {screen, Vec2{90, 160}, screen, Vec2{90, 160}}) {
    backend->ToggleFullscreen();
    EXPECT_EQ(backend->ScreenSize(), want);
    // Emptied each time, so that the Resize found at the front belongs to this toggle.
    events.clear();
    backend->PollEvents(events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().kind, Kind::Resize);
    // A Resize carries the new size in its position field, and it must agree with what
    // ScreenSize() already said.
    EXPECT_EQ(events.front().position, want);
  }
}

}  // namespace
}  // namespace orb
