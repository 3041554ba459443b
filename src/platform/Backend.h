// The narrow boundary between the engine and a back end: drawing, text metrics, sound voices and input events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace orb {

// One input event; every back end turns what it sees into these, so a session can be recorded and replayed.
struct InputEvent {
  // Expose: the window's contents were lost and must be drawn again, though nothing in the game changed.
  // FocusLost / FocusGained: the window lost or regained the keyboard focus (the game pauses meanwhile).
  // Wheel: the mouse wheel turned over `position`, by `wheel` notches (positive away from the player).
  enum class Kind { Press, Move, Release, Key, Text, Resize, Expose, Quit, FocusLost, FocusGained, Wheel };
  Kind kind = Kind::Press;
  Vec2 position;       // screen pixels, for Press/Move/Release/Wheel; width/height for Resize
  std::string text;    // key name for Key, UTF-8 text for Text
  float wheel = 0;
};

// Glyph metrics in pixels at a given font pixel size. The line breaker measures with these.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codepoint, int pixelSize) = 0;
  virtual float LineHeight(int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;
};

// Draws one frame in screen pixels. Sprites are named; the renderer rasterises their SVG at the size it is asked for.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(Color clear) = 0;
  // dst is the unrotated box in screen pixels; the sprite is rotated by rotationDegrees (counter-clockwise) about
  // its centre and tinted by tint (alpha included).
  virtual void DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) = 0;
  virtual void FillRect(const Rect& dst, Color color) = 0;
  // Draws UTF-8 text with its top-left at (x, y) at the given pixel size.
  virtual void DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) = 0;
  virtual void PushClip(const Rect& clip) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;
  // Writes the last finished frame as a PNG; false (with a log line) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // A sprite about to be drawn into dst (a scene just built, an object not yet shown): a renderer that rasterises
  // in the background may start on it now.
  virtual void PrepareSprite(const std::string& sprite, const Rect& dst) { (void)sprite, (void)dst; }
  // A line of text about to be drawn: a renderer that renders glyphs in the background may start on the new ones.
  virtual void PrepareText(const std::string& utf8, int pixelSize) { (void)utf8, (void)pixelSize; }
  // Whether everything prepared since the last call can be drawn as it stands: no sprite without any raster yet, no
  // glyph not yet rendered. A frame that cannot may be held back a pass or two while they are made off the main
  // thread, instead of the main thread making them all at once.
  virtual bool TakePreparedReady() { return true; }
  // True once after a frame was drawn with a stand-in for a raster that has since arrived: that frame must be drawn
  // again even though nothing in it changed.
  virtual bool TakeLateArrivals() { return false; }
  // Of those arrivals, whether a stand-in was drawn into the layer (between BeginLayer and EndLayer): the layer must
  // then be baked again. Asked right after TakeLateArrivals said true.
  virtual bool TakeLateArrivalsInLayer() { return false; }
  // Whether something asked of the renderer is still being made (a raster on a worker thread): a frame drawn now
  // may change when it arrives.
  virtual bool Busy() const { return false; }
  // A layer: a picture of a frame's first calls (what stays the same from frame to frame), drawn once and copied
  // at the start of later frames so they draw only the rest. After BeginLayer the calls up to EndLayer, a
  // BeginFrame first, draw into the layer instead of the screen; false for a renderer that keeps no layer.
  virtual bool BeginLayer() { return false; }
  // Like BeginLayer, but the calls up to EndLayer draw on over the layer's pixels as they were left, with no
  // BeginFrame: a layer grows by the calls after those it holds. False when there is no layer to go on with.
  virtual bool ResumeLayer() { return false; }
  virtual void EndLayer() {}
  // Begins a frame by copying the layer over the whole screen instead of clearing it; false (nothing drawn) when
  // there is no layer to copy: none drawn yet, its pixels lost with the renderer's targets, or the screen resized.
  virtual bool BeginFrameFromLayer() { return false; }
  // Whether the screen keeps what it shows between frames, so that a frame may be drawn and shown in part.
  virtual bool KeepsShownPixels() const { return false; }
  // The frame about to be drawn differs from the one on screen only inside `box` (screen pixels): the screen's
  // drawing, its clear included, stays inside it and only it is shown. Lasts until the frame is shown.
  virtual void LimitFrameTo(const Rect& box) { (void)box; }
};

// Plays PCM clips on voices. A voice plays one clip at a time; starting a clip replaces what it was playing.
struct PcmClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono; none for a clip known only by its length (see Mixer::NeedsSamples)
  double lengthSeconds = 0;      // the length of a clip without samples
  float Seconds() const {
    if (samples.empty()) return static_cast<float>(lengthSeconds);
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual void AddClip(const std::string& name, std::shared_ptr<const PcmClip> clip) = 0;
  // Lets go of a clip's samples; a voice playing it keeps them until it stops or plays another. It is added again
  // before it next plays.
  virtual void ForgetClip(const std::string& name) { (void)name; }
  // False for a mixer that only keeps time (no device): it is handed each clip's length instead of its samples,
  // so nothing is synthesised for it.
  virtual bool NeedsSamples() const { return true; }
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  virtual void Play(int voice, const std::string& clip, float volume, bool loop) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) = 0;
  // Called once a frame with the real (unscaled) frame time; a silent mixer uses it to end clips on time.
  virtual void Advance(float seconds) = 0;
  // Holds every voice where it is, and lets them go on where they stopped.
  virtual void SetPaused(bool paused) { (void)paused; }
  // Opens the sound device of a mixer made without one (the window's, once its first frame is shown); until
  // then such a mixer takes clips and voices, plays nothing and keeps time as a silent one does.
  virtual void OpenDevice() {}
  // False while the device OpenDevice asked for is still being opened; whether samples are needed is known after.
  virtual bool DeviceSettled() { return true; }
};

// A whole back end: screen, events, drawing, text metrics and sound.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Vec2 ScreenSize() const = 0;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // The renderer for this frame, or null when nothing needs drawing (a headless frame without a screenshot).
  virtual Renderer* FrameRenderer() = 0;
  virtual FontMetrics& Metrics() = 0;
  virtual Mixer& Audio() = 0;
  // Shows the drawn frame; a window waits for vsync here.
  virtual void Present() = 0;
  // Sleeps until an event arrives or the seconds pass, whichever is first; the event stays for PollEvents.
  virtual void WaitForEvents(double seconds) = 0;
  // Switches between a window and the whole screen; nothing on a face without a window.
  virtual void ToggleFullscreen() {}
  // The system's clipboard. A paste's text comes back as typed text (a Text event among the polled ones), at once
  // or, where the clipboard answers later (the browser's), when it does; an empty clipboard gives none.
  virtual void CopyText(const std::string& text) { (void)text; }
  virtual void RequestPaste() {}
  // A text field took the keyboard or gave it up: a face whose keyboard must be asked for (a phone's, in the
  // browser) shows or hides it.
  virtual void TextEntryFocus(bool focused) { (void)focused; }
};

}  // namespace orb
