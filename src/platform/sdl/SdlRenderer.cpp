#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/SpriteSizeBucket.h"

namespace orb {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Keeps rounding defined for any float a caller hands in; no screen comes near this many pixels.
int RoundPixel(float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e7f, 1.0e7f))); }

// The largest side rasterised is the biggest bucket; a bigger box stretches it, so a runaway scale cannot exhaust
// memory.
int SpritePixels(float side) { return std::clamp(RoundPixel(side), 1, SpriteSizeBucket::kMaxPixels); }

void Modulate(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

bool HasArea(const Rect& r) { return r.w > 0 && r.h > 0; }  // false for NaN too

// The rasters and glyphs a window keeps add up to at most this many screens of pixels, least recently drawn dropped
// first: a battle's backdrop, grids, panels and effects fit with room for the next scene's.
constexpr long long kScreensOfRasters = 3;

// Enough threads that a scene's backdrops are made together, few enough to leave the main thread its core.
constexpr unsigned kMaxRasterThreads = 3;

// The cores this process may run on (a machine's, or fewer when it is pinned to some).
int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
  return SDL_GetCPUCount();
}

constexpr int kFewCores = 2;

// The smallest box of whole pixels holding `box`, inside the output; empty when nothing of it is.
SDL_Rect PixelsCovering(const Rect& box, int outputWidth, int outputHeight) {
  const auto clamped = [](float v, int limit) {
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
  };
  const int left = clamped(std::floor(box.x), outputWidth), top = clamped(std::floor(box.y), outputHeight);
  const int right = clamped(std::ceil(box.x + box.w), outputWidth);
  const int bottom = clamped(std::ceil(box.y + box.h), outputHeight);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

SdlRenderer::SdlRenderer(RendererPtr renderer, const std::string& spriteDir, std::shared_ptr<SdlFont> font,
                         const std::string& rasterCacheFolder)
    : SdlRenderer(nullptr, std::move(renderer), spriteDir, std::move(font), rasterCacheFolder,
                  std::make_unique<WorkerPool>(std::min(WorkerPool::DefaultThreads(), kMaxRasterThreads),
                                               /*background=*/true)) {}

SdlRenderer::SdlRenderer(SurfacePtr target, RendererPtr renderer, const std::string& spriteDir,
                         std::shared_ptr<SdlFont> font, const std::string& rasterCacheFolder,
                         std::unique_ptr<WorkerPool> workers)
    : target_(std::move(target)),
      renderer_(std::move(renderer)),
      sprites_(renderer_.get(), spriteDir, rasterCacheFolder, std::move(workers)),
      texts_(renderer_.get(), font),
      glyphs_(target_ ? nullptr : std::make_unique<SdlGlyphAtlas>(renderer_.get(), font, sprites_.Workers())) {
  SDL_AddEventWatch(&SdlRenderer::WatchForLostTargets, this);
  lookForPartialPresent_ = !target_ && UsableCores() <= kFewCores;
}

// Asked of the GL context current on this thread, the one the window's renderer draws with: the renderer makes it
// current at its first drawing, which may be on another thread than the one that made it.
void SdlRenderer::FindPartialPresent() {
  lookForPartialPresent_ = false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using Extensions = const char* (*)(void* display, int screen);
  const auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  const auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!currentDisplay || !currentDrawable || !extensions) return;
  glDisplay_ = currentDisplay();
  glDrawable_ = currentDrawable();
  const char* names = glDisplay_ && glDrawable_ ? extensions(glDisplay_, 0) : nullptr;
  if (names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr) return;
  copySubBuffer_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (copySubBuffer_) Log::Info("双核以下的机器：每帧只绘制并显示画面变化的部分");
}

SdlRenderer::~SdlRenderer() { SDL_DelEventWatch(&SdlRenderer::WatchForLostTargets, this); }

int SDLCALL SdlRenderer::WatchForLostTargets(void* self, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    static_cast<SdlRenderer*>(self)->targetsLost_ = true;
  return 1;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, const std::string& spriteDir,
                                                    std::shared_ptr<SdlFont> font) {
  // ARGB8888 is the software blitter's fast path; screenshots convert to RGBA when they are read back.
  SurfacePtr target(width > 0 && height > 0
                        ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                        : nullptr);
  RendererPtr renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
  if (!renderer) {
    throw std::runtime_error("无法创建离屏画面 " + std::to_string(width) + "×" + std::to_string(height) + "：" +
                             SDL_GetError());
  }
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(std::move(target), std::move(renderer), spriteDir, std::move(font), "", nullptr));
}

void SdlRenderer::BeginFrame(Color clear) {
  const Vec2 size = OutputSize();
  const long long screenBytes = static_cast<long long>(size.x) * static_cast<long long>(size.y) * 4;
  if (glyphs_) glyphs_->BeginFrame();
  sprites_.BeginFrame(kScreensOfRasters * screenBytes - (glyphs_ ? glyphs_->HeldBytes() : 0));
  clips_.clear();
  ApplyClip();
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  // A clear ignores the clip, so a frame drawn in part clears its part only.
  if (const SDL_Rect* damage = ScreenDamage()) {
    SDL_RenderFillRect(renderer_.get(), damage);
  } else {
    SDL_RenderClear(renderer_.get());
  }
}

const SDL_Rect* SdlRenderer::ScreenDamage() const {
  return damaged_ && SDL_GetRenderTarget(renderer_.get()) == nullptr ? &damage_ : nullptr;
}

void SdlRenderer::LimitFrameTo(const Rect& box) {
  const Vec2 size = OutputSize();
  // A frame of another size, or one after the window's pixels or the renderer's targets were lost, is drawn whole.
  if (!(size == lastShownSize_) || targetsLost_) return;
  damage_ = PixelsCovering(box, static_cast<int>(size.x), static_cast<int>(size.y));
  damaged_ = true;
}

void SdlRenderer::EndFrame() {
  if (SDL_GetRenderTarget(renderer_.get()) != nullptr) return;
  lastShownSize_ = OutputSize();
  showDamage_ = damaged_;
  shownDamage_ = damage_;
  damaged_ = false;
}

void SdlRenderer::DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) {
  if (clippedAway_ || !HasArea(dst) || !(tint.a > 0)) return;
  SDL_Texture* texture = sprites_.Get(sprite, SpritePixels(dst.w), SpritePixels(dst.h),
                                         SDL_GetRenderTarget(renderer_.get()) != nullptr);
  if (texture == nullptr) return;
  Modulate(texture, tint);
  const SDL_FRect box{dst.x, dst.y, dst.w, dst.h};
  // The game turns counter-clockwise; SDL turns clockwise on a y-down screen.
  const double clockwise = -std::fmod(static_cast<double>(rotationDegrees), 360.0);
  UseNearestWhenExact(texture, box, clockwise);
  SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &box, clockwise, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::UseNearestWhenExact(SDL_Texture* texture, const SDL_FRect& box, double clockwise) {
  // A raster copied pixel for pixel onto whole pixels samples every texel at its centre, where linear filtering
  // gives the texel itself: nearest draws the same pixels and a software GL fills them much faster.
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const bool exact = clockwise == 0 && box.w == static_cast<float>(width) && box.h == static_cast<float>(height) &&
                     box.x == std::floor(box.x) && box.y == std::floor(box.y);
  const SDL_ScaleMode wanted = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode current = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
  // The mode is the texture's, not the draw's: copies already queued with the old mode are drawn first.
  SDL_RenderFlush(renderer_.get());
  SDL_SetTextureScaleMode(texture, wanted);
}

void SdlRenderer::FillRect(const Rect& dst, Color color) {
  if (clippedAway_ || !HasArea(dst) || !(color.a > 0)) return;
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  const SDL_FRect box{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderFillRectF(renderer_.get(), &box);
}

void SdlRenderer::PrepareSprite(const std::string& sprite, const Rect& dst) {
  if (HasArea(dst)) sprites_.Prepare(sprite, SpritePixels(dst.w), SpritePixels(dst.h));
}

void SdlRenderer::PrepareText(const std::string& utf8, int pixelSize) {
  if (glyphs_) glyphs_->Prepare(utf8, pixelSize);
}

bool SdlRenderer::TakeLateArrivals() {
  const bool sprites = sprites_.TakeLateArrivals();
  const bool glyphs = glyphs_ && glyphs_->TakeLateArrivals();
  return sprites || glyphs;
}

bool SdlRenderer::TakeLateArrivalsInLayer() {
  const bool sprites = sprites_.TakeLateArrivalsInLayer();
  const bool glyphs = glyphs_ && glyphs_->TakeLateArrivalsInLayer();
  return sprites || glyphs;
}

bool SdlRenderer::TakePreparedReady() {
  const bool spritesReady = sprites_.TakePreparedReady();
  const bool glyphsReady = glyphs_ == nullptr || glyphs_->TakePreparedReady();
  return spritesReady && glyphsReady;
}

void SdlRenderer::DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) {
  if (clippedAway_ || !(color.a > 0)) return;
  if (glyphs_) {
    glyphs_->Draw(utf8, RoundPixel(topLeft.x), RoundPixel(topLeft.y), pixelSize,
                  SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                  SDL_GetRenderTarget(renderer_.get()) != nullptr);
    return;
  }
  const SdlTextCache::Line* line = texts_.Get(utf8, pixelSize);
  if (line == nullptr) return;
  Modulate(line->texture.get(), color);
  // Whole pixels keep glyph edges crisp; a half-pixel offset would blur every label under linear filtering.
  const SDL_FRect box{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(line->width),
                      static_cast<float>(line->height)};
  UseNearestWhenExact(line->texture.get(), box, 0);
  SDL_RenderCopyF(renderer_.get(), line->texture.get(), nullptr, &box);
}

void SdlRenderer::PushClip(const Rect& clip) {
  clips_.push_back(clips_.empty() ? clip : clips_.back().Intersect(clip));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (clips_.empty()) {
    Log::Error("PopClip 多于 PushClip");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  clippedAway_ = false;
  const SDL_Rect* damage = ScreenDamage();
  if (clips_.empty()) {
    clippedAway_ = damage && (damage->w <= 0 || damage->h <= 0);
    SDL_RenderSetClipRect(renderer_.get(), clippedAway_ ? nullptr : damage);
    return;
  }
  const Rect& clip = clips_.back();
  const int left = RoundPixel(clip.x), top = RoundPixel(clip.y);
  SDL_Rect pixels{left, top, RoundPixel(clip.x + clip.w) - left, RoundPixel(clip.y + clip.h) - top};
  if (damage && SDL_IntersectRect(&pixels, damage, &pixels) == SDL_FALSE) pixels = {};
  // SDL reads an empty clip rectangle differently per renderer, so an empty clip draws nothing here instead.
  clippedAway_ = pixels.w <= 0 || pixels.h <= 0;
  if (!clippedAway_) SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

bool SdlRenderer::LayerFitsOutput() const {
  int width = 0, height = 0, layerWidth = 0, layerHeight = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return layer_ && SDL_QueryTexture(layer_.get(), nullptr, nullptr, &layerWidth, &layerHeight) == 0 &&
         layerWidth == width && layerHeight == height;
}

void SdlRenderer::DropLostLayer() {
  // A lost device takes every texture with it, so the layer is made anew rather than only drawn again.
  if (!targetsLost_.exchange(false)) return;
  layer_.reset();
  layerDrawn_ = false;
}

bool SdlRenderer::BeginLayer() {
  DropLostLayer();
  if (!LayerFitsOutput()) layer_.reset();
  layerDrawn_ = false;
  if (!layer_) {
    const Vec2 size = OutputSize();
    layer_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(size.x), static_cast<int>(size.y)));
    if (!layer_) return false;
    // Copied pixel for pixel, so neither filtering nor blending may touch it.
    SDL_SetTextureScaleMode(layer_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_.get(), layer_.get()) == 0) return true;
  Log::Warning(std::string("无法绘制到画面图层：") + SDL_GetError());
  layer_.reset();
  return false;
}

bool SdlRenderer::ResumeLayer() {
  DropLostLayer();
  if (!layerDrawn_ || !LayerFitsOutput()) return false;
  if (SDL_SetRenderTarget(renderer_.get(), layer_.get()) != 0) return false;
  clips_.clear();
  ApplyClip();
  return true;
}

void SdlRenderer::EndLayer() {
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  layerDrawn_ = true;
}

bool SdlRenderer::BeginFrameFromLayer() {
  DropLostLayer();
  if (!layerDrawn_ || !LayerFitsOutput()) return false;
  clips_.clear();
  ApplyClip();
  return SDL_RenderCopy(renderer_.get(), layer_.get(), nullptr, nullptr) == 0;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  const bool saved =
      shot && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot.get(), path.c_str()) == 0;
  if (!saved) Log::Error("无法保存截图 " + path + "：" + SDL_GetError());
  return saved;
}

void SdlRenderer::Present() {
  const bool inPart = std::exchange(showDamage_, false) && copySubBuffer_ != nullptr;
  if (target_) return;
  if (!inPart) {
    SDL_RenderPresent(renderer_.get());
    if (lookForPartialPresent_) FindPartialPresent();
    return;
  }
  SDL_RenderFlush(renderer_.get());
  // GL counts rows from the bottom.
  const int height = static_cast<int>(OutputSize().y);
  if (shownDamage_.w > 0 && shownDamage_.h > 0)
    copySubBuffer_(glDisplay_, glDrawable_, shownDamage_.x, height - shownDamage_.y - shownDamage_.h, shownDamage_.w,
                   shownDamage_.h);
}

Vec2 SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace orb
