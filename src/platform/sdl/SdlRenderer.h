// The renderer on an SDL_Renderer: the window's (accelerated, vsync) or an offscreen one on a software surface.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlGlyphAtlas.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSpriteCache.h"
#include "platform/sdl/SdlTextCache.h"

namespace orb {

class SdlRenderer : public Renderer {
 public:
  // Draws on the window's renderer; Present shows each frame. Sprites are rasterised on worker threads and text is
  // drawn from a glyph atlas, so no frame waits for a new size or a new line. Big rasters are kept in
  // rasterCacheFolder between starts (none when it is empty).
  SdlRenderer(RendererPtr renderer, const std::string& spriteDir, std::shared_ptr<SdlFont> font,
              const std::string& rasterCacheFolder = "");
  // Draws into a surface of its own with SDL's software renderer; needs no video device. Every raster and line of
  // text is made when first drawn, so each frame has its final pixels.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, const std::string& spriteDir,
                                                std::shared_ptr<SdlFont> font);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  void BeginFrame(Color clear) override;
  void DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) override;
  void FillRect(const Rect& dst, Color color) override;
  void DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) override;
  void PrepareSprite(const std::string& sprite, const Rect& dst) override;
  void PrepareText(const std::string& utf8, int pixelSize) override;
  bool TakePreparedReady() override;
  bool TakeLateArrivals() override;
  bool TakeLateArrivalsInLayer() override;
  bool Busy() const override { return sprites_.PendingRasters() > 0 || (glyphs_ && glyphs_->PendingGlyphs() > 0); }
  void PushClip(const Rect& clip) override;
  void PopClip() override;
  // Finishes the frame but does not present it: a window's back buffer is undefined once presented, and
  // SaveScreenshot reads it between EndFrame and Present.
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  // The layer is a target texture of the output's size, copied 1:1 with no blending.
  bool BeginLayer() override;
  bool ResumeLayer() override;
  void EndLayer() override;
  bool BeginFrameFromLayer() override;
  // A window shows a frame in part only where the GL driver can copy part of the back buffer to the window, and only
  // on a machine with two cores or fewer, where filling the whole window each frame leaves too little time for the
  // rest (a partial copy does not wait for the display's refresh).
  bool KeepsShownPixels() const override { return copySubBuffer_ != nullptr; }
  void LimitFrameTo(const Rect& box) override;

  // Shows the frame on the window, waiting for vsync; nothing for an offscreen surface.
  void Present();
  // The size of what is drawn on, in pixels (the window's drawable size on a high-DPI screen).
  Vec2 OutputSize() const;

 private:
  SdlRenderer(SurfacePtr target, RendererPtr renderer, const std::string& spriteDir, std::shared_ptr<SdlFont> font,
              const std::string& rasterCacheFolder, std::unique_ptr<WorkerPool> workers);
  void ApplyClip();
  // Linear filtering for a scaled, turned or off-grid copy of the texture, nearest for a pixel-for-pixel one.
  void UseNearestWhenExact(SDL_Texture* texture, const SDL_FRect& box, double clockwise);
  // Sees, from SDL's event queue, that the renderer lost its target textures (or the device).
  static int SDLCALL WatchForLostTargets(void* self, SDL_Event* event);
  void DropLostLayer();
  bool LayerFitsOutput() const;
  // The part of the screen this frame draws, when it is limited and the frame is being drawn on the screen.
  const SDL_Rect* ScreenDamage() const;
  void FindPartialPresent();

  // Members go bottom-up: the cached textures before their renderer, the renderer before the surface it draws on.
  SurfacePtr target_;
  RendererPtr renderer_;
  SdlSpriteCache sprites_;
  SdlTextCache texts_;
  std::unique_ptr<SdlGlyphAtlas> glyphs_;  // a window's only; offscreen text is drawn line by line
  TexturePtr layer_;
  bool layerDrawn_ = false;
  std::atomic<bool> targetsLost_{false};  // the event watch may run on the thread that pushed the event
  std::vector<Rect> clips_;  // each already intersected with the one below
  bool clippedAway_ = false;
  // glXCopySubBufferMESA, and what it copies to: the window's GL display and drawable.
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  CopySubBuffer copySubBuffer_ = nullptr;
  bool lookForPartialPresent_ = false;
  void* glDisplay_ = nullptr;
  unsigned long glDrawable_ = 0;
  bool damaged_ = false;  // the frame being drawn is limited to damage_
  SDL_Rect damage_{};
  bool showDamage_ = false;  // the frame drawn is shown only inside shownDamage_
  SDL_Rect shownDamage_{};
  Vec2 lastShownSize_{};  // a frame of another size is drawn whole
};

}  // namespace orb
