// The font's glyphs rendered once per pixel size into a few shared textures, and lines of text drawn from them.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/WorkerPool.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlHandles.h"

namespace orb {

// A window draws text that changes every frame (damage numbers, counters, a banner's growing letters): a glyph is
// far cheaper to render than a line, and each one is rendered once, so a new line costs the main thread almost
// nothing and no texture per line is kept. Glyphs sit at the pens the font metrics give, so drawn text lines up with
// its layout.
class SdlGlyphAtlas {
 public:
  // With workers, the glyphs a frame prepares are rendered on them, each thread with a font handle of its own.
  SdlGlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, WorkerPool* workers = nullptr)
      : renderer_(renderer), font_(font), workers_(workers), handles_(std::make_shared<FontHandles>(std::move(font))) {}
  // Waits for the glyphs being rendered, whose font handles go with the atlas.
  ~SdlGlyphAtlas();
  SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
  SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

  // Draws the line in white tinted by tint, its top-left at (x, y) in whole pixels. A glyph a worker is rendering
  // is drawn meanwhile from the nearest size it has (text growing or shrinking through sizes); one with no size
  // yet is rendered now, or waited for when a worker is already on it. intoLayer: see TakeLateArrivalsInLayer.
  void Draw(std::string_view utf8, int x, int y, int pixelSize, SDL_Color tint, bool intoLayer = false);
  // Starts rendering the line's new glyphs on the workers (nothing without workers).
  void Prepare(std::string_view utf8, int pixelSize);
  // Whether every glyph prepared since the last call can be drawn without rendering it: rendered, or a worker is
  // rendering it and another size stands in.
  bool TakePreparedReady() {
    SendOrders();
    return std::exchange(preparedReady_, true);
  }
  // True once after a frame drew a stand-in whose glyph has since been rendered: that frame must be drawn again;
  // of those, whether one was drawn into a layer.
  bool TakeLateArrivals();
  bool TakeLateArrivalsInLayer() { return std::exchange(lateArrivalsInLayer_, false); }
  // Before a frame draws anything: the glyphs new in the last one move into their pages. Changing a page a frame
  // has already drawn from would make the GPU finish that frame's drawing first, so new glyphs are drawn from
  // textures of their own until then.
  void BeginFrame();
  long long HeldBytes() const { return static_cast<long long>(pages_.size()) * kPageSide * kPageSide * 4; }
  size_t Glyphs() const { return glyphs_.size(); }
  size_t PendingGlyphs() const { return pending_.size(); }

  // Pages are made as glyphs need room, a megabyte at a time; when all are full, every glyph is rendered afresh as
  // it is next drawn.
  static constexpr int kPageSide = 512;
  static constexpr size_t kMaxPages = 8;

 private:
  struct Glyph {
    int advance = 0;
    SDL_Rect ink{};  // the glyph's visible pixels, from the pen and the line's top
    int page = -1;   // -1: in no page
    SDL_Rect source{};
    TexturePtr own;  // the glyph as rendered: drawn from until it is in its page, or always if no page fits it
    SDL_Rect ownSource{};
    SurfacePtr pixels;  // new this frame, to be copied into its page
  };
  // A glyph's pixels as the font renders them, trimmed to its ink; made on any thread.
  struct Rendered {
    bool done = false;  // false: the job was claimed by the main thread, or had no font handle
    int advance = 0;
    int minX = 0;
    SurfacePtr surface;
    SDL_Rect ink{};
  };
  // Whoever claims a glyph first renders it: a worker, or the main thread when a frame cannot wait.
  struct Job {
    std::atomic<bool> claimed{false};
  };
  // A glyph for the workers, sent with the rest of the frame's.
  struct GlyphOrder {
    std::shared_ptr<Job> job;
    std::promise<Rendered> promise;
    char32_t shown = 0;
    int pixelSize = 0;
  };
  struct Pending {
    std::shared_ptr<Job> job;
    std::future<Rendered> rendered;
    bool stoodIn = false;  // a frame drew another size in its place
    bool stoodInLayer = false;
  };
  // Font handles for the workers, one per thread rendering at a time, opened as they are first needed.
  class FontHandles {
   public:
    explicit FontHandles(std::shared_ptr<SdlFont> font) : font_(std::move(font)) {}
    // A handle no other thread holds; null when none can be opened.
    FontPtr Borrow();
    void GiveBack(FontPtr handle);

   private:
    std::mutex mutex_;
    std::shared_ptr<SdlFont> font_;  // outlives the handles: it keeps the font library open
    std::vector<FontPtr> idle_;
  };
  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  static uint64_t Key(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
  }
  const Glyph& Find(char32_t codepoint, int pixelSize);
  const Glyph* StandIn(char32_t codepoint, int pixelSize, int& standInSize) const;
  void DrawScaled(const Glyph& glyph, int x, int y, float scale, SDL_Color tint);
  char32_t Shown(char32_t codepoint) const;
  static Rendered RenderWith(TTF_Font* font, char32_t shown);
  Rendered RenderHere(char32_t codepoint, int pixelSize);
  Rendered Claim(Pending& pending);
  void Order(uint64_t key, char32_t codepoint, int pixelSize);
  void SendOrders();
  const Glyph& Adopt(uint64_t key, Rendered rendered, bool midFrame);
  void CopyIntoPage(const Glyph& glyph, const SDL_Surface& pixels);
  void AdoptArrived();
  static bool FitsAPage(int width, int height);
  bool Place(int width, int height, Glyph& glyph);
  bool AddPage();
  void Clear();

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFont> font_;
  WorkerPool* workers_;
  // Shared with the jobs: a batch gives its handle back after its last glyph, which may be after the atlas is gone.
  std::shared_ptr<FontHandles> handles_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, Pending> pending_;
  std::vector<GlyphOrder> orders_;  // not yet sent
  bool preparedReady_ = true;
  bool lateArrivals_ = false;
  bool lateArrivalsInLayer_ = false;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;
  std::vector<int> pageBottoms_;  // the first row of each page no shelf holds yet
  std::vector<uint64_t> fresh_;   // the glyphs new this frame
  bool full_ = false;             // a glyph found no room: start over next frame
};

}  // namespace orb
