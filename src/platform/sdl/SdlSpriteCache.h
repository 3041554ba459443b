// SVG sprites rasterised at the pixel sizes they are drawn at (in size buckets), kept as textures of one SDL renderer,
// made on worker threads in a window and under one byte budget.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/WorkerPool.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRasterCache.h"

namespace orb {

class SdlSpriteCache {
 public:
  // Big rasters are kept in diskCacheFolder between starts (none when it is empty). With workers, a size not yet
  // rasterised is made on them and the nearest raster the sprite has is drawn meanwhile; without, every raster is
  // made when it is first asked for, so a frame always shows its final pixels (screenshots, tests).
  SdlSpriteCache(SDL_Renderer* renderer, std::string spriteDir, std::string diskCacheFolder = "",
                 std::unique_ptr<WorkerPool> workers = nullptr)
      : renderer_(renderer),
        spriteDir_(std::move(spriteDir)),
        disk_(std::move(diskCacheFolder)),
        workers_(std::move(workers)) {}

  // The sprite <spriteDir>/<name>.svg rasterised for a box of width × height pixels (the raster may be up to one
  // size bucket larger; the renderer shrinks it); null when the file is missing or cannot be read, which is logged
  // once per sprite. While the right size is being made the nearest one is returned; a sprite with no raster at all
  // yet is made at once, so nothing pops in late.
  // intoLayer: the draw goes into a layer kept over later frames, which a stand-in then makes stale.
  SDL_Texture* Get(const std::string& name, int width, int height, bool intoLayer = false);
  // Starts making the raster Get would want for this box, so it is ready when first drawn (nothing without
  // workers); a raster that already serves it counts as drawn in this frame.
  void Prepare(const std::string& name, int width, int height);
  // Whether every sprite prepared since the last call has a raster to draw (its own or a stand-in), so drawing makes
  // none on the main thread.
  // The rasters prepared since the last call are handed to the workers together.
  bool TakePreparedReady() {
    SendUnsent();
    return std::exchange(preparedReady_, true);
  }
  // The threads rasters are made on (null without workers); others may share them.
  WorkerPool* Workers() const { return workers_.get(); }

  // A frame begins: rasters finished on the workers become textures, and the budget drops what no recent frame drew.
  void BeginFrame(long long budgetBytes);
  // A raster drawn within this many frames belongs to a screen still open (a board's balls, an effect that comes
  // back with every clear): the budget never drops it, since dropping it would only hold a frame soon for the
  // same raster made again. What stays unused longer is dropped, least recently drawn first, once over budget.
  static constexpr uint64_t kInUseFrames = 120;
  // True once after a frame drew a stand-in (a nearer size, another sprite's absence) whose real raster has since
  // arrived: that frame must be drawn again.
  bool TakeLateArrivals();
  // Of those, whether one was drawn into a layer; taken together with TakeLateArrivals.
  bool TakeLateArrivalsInLayer() { return std::exchange(lateArrivalsInLayer_, false); }

  // How many rasters were made (not read from the disk cache) since the cache was created.
  size_t Rasterisations() const { return rasterisations_; }
  // The bytes held by every raster's texture.
  long long HeldBytes() const { return heldBytes_; }
  size_t PendingRasters() const { return pending_.size(); }

  // A sprite keeps the sizes it is drawn at while they add up to at most this many times the area of its largest
  // one, and never more than kSizesPerSprite: every bucket an animation passes through (a growing burst, a bar that
  // fills, a banner that swells; together a few times the largest) stays, while a board that is resized again and
  // again does not pile sizes up.
  static constexpr long long kAreaPerSprite = 6;
  static constexpr size_t kSizesPerSprite = 24;

 private:
  struct Raster {
    int width = 0;  // the box it was made for
    int height = 0;
    int textureWidth = 0;  // what was made: it may cover more than the box
    int textureHeight = 0;
    TexturePtr texture;
    long long bytes = 0;
    uint64_t drawnInFrame = 0;
  };
  struct Sprite {
    std::shared_ptr<const std::string> svg;  // the file's text, read once; shared with the workers
    bool broken = false;   // missing or unreadable: already logged, never retried
    float aspect = 0;      // width over height, learned from the first raster
    bool drawn = false;    // has had a raster: a new size after that is a change of size
    std::vector<Raster> rasters;  // most recently used first
  };
  // What a worker hands back: the pixels, and the sprite's shape when this was its first raster.
  struct Made {
    SurfacePtr surface;
    float aspect = 0;
    bool rasterised = false;  // made, not read from the disk cache
  };
  // A raster being made. Whoever claims it first makes it: a worker, or the main thread when a frame cannot wait.
  struct Job {
    std::atomic<bool> claimed{false};
  };
  struct Pending {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<Job> job;
    std::future<Made> made;
    std::optional<Made> arrived;  // taken from `made`, waiting for a pass with upload room
    TexturePtr texture;           // a big raster's, filled a strip at a time
    int rowsUploaded = 0;
    bool awaited = false;  // a sprite's first raster, which a frame is held for
    bool stoodIn = false;  // a frame drew something else in its place
    bool stoodInLayer = false;  // ... into a layer
  };

  Sprite& Load(const std::string& name);
  Raster* Serving(Sprite& sprite, int width, int height);
  // The size Get makes for this box: exact on a sprite's first draw, a bucket once it changes size.
  static void SizeToMake(const Sprite& sprite, int& width, int& height);
  Made Make(const std::string& name, const std::string& svg, float aspect, int width, int height) const;
  Pending* FindPending(const std::string& name, const Sprite& sprite, int width, int height);
  // Collected for the workers (see SendUnsent); the pending entry is there at once, so a frame can claim it.
  void Submit(const std::string& name, const Sprite& sprite, int width, int height);
  void SendUnsent();
  SDL_Texture* Nearest(Sprite& sprite, int width, int height);
  SDL_Texture* MakeNow(const std::string& name, Sprite& sprite, int width, int height);
  SDL_Texture* Finish(const std::string& name, Sprite& sprite, Made made, int width, int height,
                      TexturePtr texture = nullptr);
  bool UploadStrip(Pending& pending, long long& uploaded);
  void FinishArrived();
  void DropLeastRecentBeyondBudget(Sprite& sprite);
  void DropLeastRecentlyDrawnBeyond(long long budgetBytes);
  static SurfacePtr RasteriseCovering(const std::string& svg, float& aspect, int width, int height);

  SDL_Renderer* renderer_;
  std::string spriteDir_;
  SdlRasterCache disk_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<Pending> pending_;
  uint64_t frame_ = 1;
  long long heldBytes_ = 0;
  size_t rasterisations_ = 0;
  bool lateArrivals_ = false;
  bool lateArrivalsInLayer_ = false;
  bool preparedReady_ = true;
  WorkerPool::Batch unsent_;  // jobs not yet handed over; dropped unsent with the cache
  std::unique_ptr<WorkerPool> workers_;  // last, so its threads stop before what their jobs read goes
};

}  // namespace orb
