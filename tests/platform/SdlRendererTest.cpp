// The SDL renderer drawn offscreen and read back from its PNG, and the Chinese font's metrics.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <chrono>
#include <future>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/SpriteSizeBucket.h"
#include "platform/WorkerPool.h"
#include "platform/Text.h"
#include "platform/sdl/SdlFactory.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlGlyphAtlas.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSpriteCache.h"
#include "platform/sdl/SdlTextCache.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

// Eight full-width characters, punctuation included, so at 24 px the text is about 8 × 24 = 192 px
// wide. The pixel bounds below rely on that.
const char* const kGreeting = "元素球阵，你好。";

// Left half red, right half blue: shows where the sprite landed and which way it turned.
const char* const kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" width="16" height="16">)"
    R"(<rect x="0" y="0" width="8" height="16" fill="#ff0000"/><rect x="8" y="0" width="8" height="16" fill="#0000ff"/>)"
    R"(</svg>)";
// Plain white, so whatever colour comes out is the tint itself.
const char* const kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" width="16" height="16">)"
    R"(<rect x="0" y="0" width="16" height="16" fill="#ffffff"/></svg>)";

// Ints rather than bytes, so that a difference between two channels can go negative before its
// absolute value is taken.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// Compares red, green and blue only, so alpha may differ unnoticed. A tolerance of 0 asks for the
// exact colour.
bool Near(Rgba got, Rgba want, int tolerance = 12) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

// A screenshot read back from disk, so the test sees what a person opening the PNG would.
class Png {
 public:
  // A file that can't be loaded leaves pixels_ null. Loaded() has to be checked first, since the
  // other methods read the surface without asking.
  explicit Png(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which At() counts on.
    if (loaded) pixels_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  bool Loaded() const { return pixels_ != nullptr; }
  int Width() const { return pixels_->w; }
  int Height() const { return pixels_->h; }
  // Rows are stepped by the pitch, which is in bytes and may be larger than width × 4. Coordinates
  // are not checked here; Count() clamps its own.
  Rgba At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Counts over a half-open box, x1 and y1 excluded, cut to the image, so a box reaching past the
  // edge is allowed.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgba)>& match) const {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(y1, Height()); ++y) {
      for (int x = std::max(0, x0); x < std::min(x1, Width()); ++x) count += match(At(x, y)) ? 1 : 0;
    }
    return count;
  }

 private:
  SurfacePtr pixels_;
};

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("orb_sdl_renderer_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "halves.svg") << kHalvesSvg;
    std::ofstream(dir_ / "white.svg") << kWhiteSvg;
    Log::ClearRecent();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Draws with the callback on a fresh offscreen renderer and returns the saved screenshot.
  Png Render(int width, int height, const std::function<void(Renderer&)>& draw) {
    // A new renderer for each call, so no clip, texture or remembered failure carries over from
    // one picture to the next.
    std::unique_ptr<Renderer> renderer = MakeOffscreenRenderer(width, height, dir_.string());
    // Everything starts black, so a black pixel in a test means that nothing was drawn there.
    renderer->BeginFrame(Color::Bytes(0, 0, 0));
    draw(*renderer);
    renderer->EndFrame();
    const std::string path = (dir_ / "shot.png").string();
    // EXPECT and not ASSERT, since an ASSERT can't leave a function that returns a value.
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    return Png(path);
  }

  fs::path dir_;
};

TEST_F(SdlRendererTest, SpriteFillAndChineseTextLandWhereDrawn) {
  const Color yellow = Color::Bytes(255, 220, 0);
  const Png png = Render(220, 100, [&](Renderer& r) {
    r.FillRect({0, 0, 50, 50}, Color::Bytes(0, 200, 0));
    // Covers x from 60 to 100 with the colours meeting at 80, so 65 is red, 95 blue and 105
    // already outside.
    r.DrawSprite("halves", {60, 0, 40, 40}, 0, Color{});
    r.DrawText(kGreeting, {0, 60}, 24, yellow);
  });
  ASSERT_TRUE(png.Loaded());
  ASSERT_EQ(png.Width(), 220);
  EXPECT_TRUE(Near(png.At(25, 25), {0, 200, 0}));
  EXPECT_TRUE(Near(png.At(51, 25), {0, 0, 0}));
  EXPECT_TRUE(Near(png.At(65, 20), {255, 0, 0}));
  EXPECT_TRUE(Near(png.At(95, 20), {0, 0, 255}));
  EXPECT_TRUE(Near(png.At(105, 20), {0, 0, 0}));

  // The wider tolerance takes pixels nearly covered by a stroke; the faint ones at the edges still
  // don't count.
  const auto isYellow = [](Rgba p) { return Near(p, {255, 220, 0}, 30); };
  // Eight glyphs of 24 px leave a few hundred fully covered pixels, all below y = 60 and left of 8 × 24.
  EXPECT_GT(png.Count(0, 60, 192, 100, isYellow), 300);
  // The text's y is its top edge: no part of a glyph may rise above 60.
  EXPECT_EQ(png.Count(0, 0, 220, 60, isYellow), 0);
  // Nothing with red in it may lie right of the eighth character. The sprite and the green fill
  // both end by x = 100, so only text could break this.
  EXPECT_EQ(png.Count(192, 0, 220, 100, [](Rgba p) { return p.r > 40; }), 0);
}

// SDL_RenderCopyEx turns clockwise for positive angles, so a sign lost on the way would put red on
// top.
TEST_F(SdlRendererTest, RotationIsCounterClockwise) {
  // Turned a quarter counter-clockwise, the blue right half faces up.
  const Png png = Render(40, 40, [](Renderer& r) { r.DrawSprite("halves", {0, 0, 40, 40}, 90, Color{}); });
  EXPECT_TRUE(Near(png.At(20, 5), {0, 0, 255}));
  EXPECT_TRUE(Near(png.At(20, 35), {255, 0, 0}));
}

TEST_F(SdlRendererTest, TintMultipliesColourAndAlpha) {
  const Png png = Render(20, 20, [](Renderer& r) {
    r.DrawSprite("white", {0, 0, 10, 20}, 0, Color{1, 0.5f, 0, 1});
    r.DrawSprite("white", {10, 0, 10, 20}, 0, Color{0, 0, 1, 0.5f});
  });
  // 255 × 0.5 is about 128 in the green channel.
  EXPECT_TRUE(Near(png.At(5, 10), {255, 128, 0}, 3));
  // Half alpha over the black background leaves half of the blue, about 128, while the colour tint
  // has removed red and green.
  EXPECT_TRUE(Near(png.At(15, 10), {0, 0, 128}, 3));
}

TEST_F(SdlRendererTest, ClipsNestByIntersection) {
  struct Case {
    const char* name;
    std::vector<Rect> clips;
    // How many clips are taken off again before the fill, so the fill shows what is left of the
    // stack.
    int popBeforeFill;
    Rect lit;  // where the white fill must show, empty for nowhere
  };
  const Case cases[] = {
      {"one clip", {{10, 10, 20, 20}}, 0, {10, 10, 20, 20}},
      {"nested clips intersect", {{0, 0, 30, 30}, {20, 20, 30, 30}}, 0, {20, 20, 10, 10}},
      {"disjoint clips hide everything", {{0, 0, 10, 10}, {20, 20, 10, 10}}, 0, {}},
      {"pop restores the outer clip", {{0, 0, 30, 30}, {20, 20, 30, 30}}, 1, {0, 0, 30, 30}},
      {"popping all clips lifts clipping", {{0, 0, 10, 10}}, 1, {0, 0, 40, 40}},
  };
  for (const Case& c : cases) {
    // Names the case in any failure below, as the loop shares its checks between them.
    SCOPED_TRACE(c.name);
    const Png png = Render(40, 40, [&](Renderer& r) {
      for (const Rect& clip : c.clips) r.PushClip(clip);
      for (int i = 0; i < c.popBeforeFill; ++i) r.PopClip();
      // The fill covers the whole picture, so any black left is the clipping's doing. For the
      // nested case, 0 to 30 and 20 to 50 overlap in 20 to 30, a 10 × 10 square.
      r.FillRect({0, 0, 40, 40}, Color{});
    });
    int wrong = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        // Tests the pixel's centre, so whether a rectangle includes its own edge never matters: x
        // = 9 is asked as 9.5 and x = 10 as 10.5.
        const bool lit = c.lit.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        wrong += Near(png.At(x, y), lit ? Rgba{255, 255, 255} : Rgba{0, 0, 0}, 0) ? 0 : 1;
      }
    }
    // One total for all 1600 pixels gives one failure per case instead of hundreds.
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SdlRendererTest, AMissingOrUnreadableSpriteIsLoggedOnceAndDrawsNothing) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  };
  const Case cases[] = {{"no_such_sprite", nullptr},
                        {"zero_bytes", ""},
                        {"not_svg", "PNG\x89 not a picture"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name becomes the file's name, so the renderer finds the damaged file just where it would
    // look for a good one.
    if (c.text) std::ofstream(dir_ / (std::string(c.name) + ".svg")) << c.text;
    Log::ClearRecent();
    const Png png = Render(20, 20, [&](Renderer& r) {
      // Three draws in one frame: a failure that was not remembered would be logged three times.
      for (int i = 0; i < 3; ++i) r.DrawSprite(c.name, {0, 0, 20, 20}, 0, Color{});
    });
    EXPECT_EQ(png.Count(0, 0, 20, 20, [](Rgba p) { return p.r + p.g + p.b > 0; }), 0);
    int lines = 0;
    // Looks for the file's name and not the wording, so the message can change freely.
    for (const std::string& line : Log::Recent()) lines += line.find(std::string(c.name) + ".svg") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

TEST(SdlFontMetricsTest, AdvancesMatchWhatSdlTtfLaysOut) {
  std::unique_ptr<FontMetrics> metrics = MakeFontMetrics();
  std::shared_ptr<SdlFont> font = SdlFont::OpenChinese();
  for (int size : {12, 24, 48}) {
    SCOPED_TRACE(size);
    const float em = static_cast<float>(size);
    // A full-width character is about as wide as the font size: at 24 px it may be off by 2.4.
    EXPECT_NEAR(metrics->Advance(U'元', size), em, em * 0.1f);
    float sum = 0;
    for (char32_t c : DecodeUtf8(kGreeting)) sum += metrics->Advance(c, size);
    int width = 0, height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font->AtSize(size), kGreeting, &width, &height), 0);
    // Exact, not near: layout code that adds up single advances must get the width SDL_ttf really
    // draws, or boxes and text drift apart on long lines.
    EXPECT_EQ(sum, static_cast<float>(width));
    EXPECT_EQ(metrics->LineHeight(size), static_cast<float>(TTF_FontLineSkip(font->AtSize(size))));
    EXPECT_GT(metrics->Ascent(size), em * 0.6f);
    EXPECT_LT(metrics->Ascent(size), metrics->LineHeight(size));
  }
}

TEST(SdlFontMetricsTest, MissingGlyphsMeasureAndDrawAsABox) {
  std::unique_ptr<FontMetrics> metrics = MakeFontMetrics();
  std::shared_ptr<SdlFont> font = SdlFont::OpenChinese();
  // U+E000 is in Unicode's private use area. If the font had a glyph for it, the rest of this test
  // would prove nothing.
  ASSERT_FALSE(font->Provides(U'\uE000'));
  EXPECT_EQ(metrics->Advance(U'\uE000', 24), metrics->Advance(SdlFont::kMissingGlyph, 24));
  EXPECT_LT(metrics->Advance(SdlFont::kMissingGlyph, 24), 24.0f);  // the font's own fallback glyph is wider

  // A software renderer draws into a plain surface, so no window is needed. 8 × 8 is enough
  // because only the texture's measurements are read. Locals go in reverse order: the cache's
  // textures before the renderer, the renderer before its surface.
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  SdlTextCache texts(renderer.get(), font);
  const SdlTextCache::Line* line = texts.Get("元\uE000", 24);
  ASSERT_NE(line, nullptr);
  // The drawn line has to give the missing character the same width as the metrics do, not the
  // width of the font's own fallback.
  EXPECT_EQ(static_cast<float>(line->width), metrics->Advance(U'元', 24) + metrics->Advance(U'\uE000', 24));
}

TEST(SdlTextCacheTest, DropsTheLeastRecentlyDrawnLine) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  // Room for two lines, so the third one has to push one out.
  SdlTextCache texts(renderer.get(), SdlFont::OpenChinese(), 2);
  const SdlTextCache::Line* first = texts.Get("甲", 20);
  // Kept only to compare identity later; it is never drawn with.
  const SDL_Texture* firstTexture = first->texture.get();
  texts.Get("乙", 20);
  // A hit also counts as a use, which makes 乙 the oldest.
  texts.Get("甲", 20);
  texts.Get("丙", 20);
  EXPECT_EQ(texts.Size(), 2u);
  // 甲 was drawn after 乙, so 乙 made room for 丙 and 甲 is still the same texture.
  EXPECT_EQ(texts.Get("甲", 20)->texture.get(), firstTexture);
  // The size is part of what a line is looked up by, not only its text.
  EXPECT_NE(texts.Get("甲", 24)->texture.get(), firstTexture);
  EXPECT_EQ(texts.Get("", 20), nullptr);
}

TEST(SdlGlyphAtlasTest, AGlyphBeingRenderedIsDrawnFromANearbySizeAndItsArrivalAsksForARedraw) {
  std::shared_ptr<SdlFont> font = SdlFont::OpenChinese();
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  std::promise<void> release;
  WorkerPool workers(1);
  // Occupies the only worker until release is set, so glyphs asked for meanwhile stay queued and
  // the checks don't race. share() keeps the lambda copyable, which a plain future would not.
  workers.Submit([held = release.get_future().share()] { held.wait(); });
  SdlGlyphAtlas glyphs(renderer.get(), font, &workers);
  const SDL_Color white{255, 255, 255, 255};
  glyphs.Draw("字", 0, 0, 24, white);  // nothing prepared it: rendered at once
  ASSERT_EQ(glyphs.Glyphs(), 1u);

  glyphs.Prepare("字", 26);
  // The answer covers what was prepared since the last time it was asked, so each Prepare() below
  // is judged on its own.
  EXPECT_TRUE(glyphs.TakePreparedReady()) << "size 24 stands in for 26";
  glyphs.Prepare("新", 26);
  EXPECT_FALSE(glyphs.TakePreparedReady()) << "nothing stands in for a new character";
  glyphs.Draw("字", 0, 0, 26, white);
  EXPECT_EQ(glyphs.Glyphs(), 1u) << "drawn from the stand-in, not rendered on this thread";
  EXPECT_FALSE(glyphs.TakeLateArrivals());

  release.set_value();
  // Three in the end: 字 at 24, 字 at 26 and 新 at 26. BeginFrame() takes in what the worker has
  // finished, so the loop can't end without it.
  while (glyphs.Glyphs() < 3) {
    std::this_thread::yield();
    glyphs.BeginFrame();
  }
  EXPECT_TRUE(glyphs.TakeLateArrivals()) << "a frame drew the stand-in";
  EXPECT_FALSE(glyphs.TakeLateArrivalsInLayer());
  EXPECT_FALSE(glyphs.TakeLateArrivals()) << "once";
}

}  // namespace
}  // namespace orb

namespace orb {
namespace {

TEST(SpriteSizeBucketTest, BucketsServeEverySizeWithinOneStep) {
  struct Case {
    int pixels, bucket;
  };
  // Sizes below 1 count as 1 and sizes above 4096 as 4096. In between the bucket is never smaller
  // than the size asked for, as with 11 in 13 and 100 in 117.
  for (const Case c : {Case{-5, 1}, Case{1, 1}, Case{8, 8}, Case{9, 10}, Case{10, 10}, Case{11, 13}, Case{100, 117},
                       Case{4000, 4096}, Case{100000, 4096}}) {
    SCOPED_TRACE(c.pixels);
    EXPECT_EQ(SpriteSizeBucket::For(c.pixels), c.bucket);
  }
  // Any size in range must accept its own bucket. If one did not, the cache could make a raster it
  // then refuses to draw.
  for (int side = 1; side <= 4096; ++side) {
    const int bucket = SpriteSizeBucket::For(side);
    ASSERT_TRUE(SpriteSizeBucket::Serves(bucket, bucket, side, side)) << side;
  }
  // The raster's sides come first, the wanted ones second. One pixel short on a single side is
  // enough to be refused.
  EXPECT_FALSE(SpriteSizeBucket::Serves(99, 100, 100, 100)) << "a raster is never stretched up";
  EXPECT_FALSE(SpriteSizeBucket::Serves(200, 200, 100, 100)) << "nor shrunk by more than a step";
}

TEST(SdlSpriteCacheTest, AGrowingSpriteIsRasterisedOncePerBucketAndAStillOneExactly) {
  // The process id keeps runs at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("orbsiege_buckets_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "white.svg") << kWhiteSvg;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  SdlSpriteCache cache(renderer.get(), dir.string());
  int width = 0, height = 0;
  SDL_QueryTexture(cache.Get("white", 100, 100), nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 100) << "first drawn at one size: exactly that size";
  // With the first call that is 61 draws of the same size, all from one raster.
  for (int frame = 0; frame < 60; ++frame) cache.Get("white", 100, 100);
  EXPECT_EQ(cache.Rasterisations(), 1u);
  // 301 different sizes, but at most seven new rasters after the first, since neighbouring sizes
  // share a bucket.
  for (int side = 100; side <= 400; ++side) cache.Get("white", side, side);  // an orb swelling to four times its size
  EXPECT_LE(cache.Rasterisations(), 8u);
  // At most four more on the way back; one raster per size would be 301.
  for (int side = 400; side >= 100; --side) cache.Get("white", side, side);  // and back: the buckets kept serve it
  EXPECT_LE(cache.Rasterisations(), 12u);

  // A banner four times wider than tall, squashed and swelling back to its shape, is drawn from the one raster
  // covering its width.
  std::ofstream(dir / "banner.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 16" width="64" )"
                                       R"(height="16"><rect width="64" height="16" fill="#ffffff"/></svg>)";
  const size_t before = cache.Rasterisations();
  // The width stays at 400 while the height runs through 71 values. At 100 the banner has its own
  // four to one shape, so the raster for that width is tall enough for all of them.
  for (int tall = 30; tall <= 100; ++tall) cache.Get("banner", 400, tall);
  EXPECT_EQ(cache.Rasterisations(), before + 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace orb

namespace orb {
namespace {

class SdlRasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(sprites);
    std::ofstream(sprites / "white.svg") << kWhiteSvg;
  }
  void TearDown() override { fs::remove_all(root); }
  // The folder is made only when something is written, and directory_iterator throws on a missing
  // folder, so that case is answered with 0 first.
  size_t CachedFiles() const {
    size_t count = 0;
    if (fs::exists(root / "cache" / "sprites"))
      for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "cache" / "sprites")) ++count;
    return count;
  }
  // Declared before sprites, which is built from it; members are initialised in the order they are
  // declared.
  const fs::path root = fs::temp_directory_path() / ("orbsiege_raster_cache_" + std::to_string(getpid()));
  const fs::path sprites = root / "sprites";
  SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
};

TEST_F(SdlRasterCacheTest, ASecondStartReadsBigRastersInsteadOfMakingThem) {
  {
    // The block ends this cache before the files are counted, so the second one can have nothing
    // from it but what is on disk.
    SdlSpriteCache first(renderer.get(), sprites.string(), (root / "cache").string());
    ASSERT_NE(first.Get("white", 400, 400), nullptr);
    first.Get("white", 20, 20);  // too small to be worth a file
    // Both sizes were made, but only the big one leaves a file.
    EXPECT_EQ(first.Rasterisations(), 2u);
  }
  EXPECT_EQ(CachedFiles(), 1u);
  SdlSpriteCache second(renderer.get(), sprites.string(), (root / "cache").string());
  SDL_Texture* texture = second.Get("white", 400, 400);
  ASSERT_NE(texture, nullptr);
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 400);
  // Zero is the proof that the texture came from the file: drawing alone would look the same
  // either way.
  EXPECT_EQ(second.Rasterisations(), 0u);

  // An edited sprite is a different file; a damaged file is made again.
  std::ofstream(sprites / "white.svg") << kHalvesSvg;
  SdlSpriteCache edited(renderer.get(), sprites.string(), (root / "cache").string());
  edited.Get("white", 400, 400);
  EXPECT_EQ(edited.Rasterisations(), 1u);
  // The old picture's raster stays beside the new one, as the name alone doesn't decide which file
  // is read.
  EXPECT_EQ(CachedFiles(), 2u);
  // Cuts every file short, because the test doesn't know which of the two belongs to the current
  // picture.
  for (const auto& entry : fs::directory_iterator(root / "cache" / "sprites")) fs::resize_file(entry.path(), 100);
  SdlSpriteCache damaged(renderer.get(), sprites.string(), (root / "cache").string());
  EXPECT_NE(damaged.Get("white", 400, 400), nullptr);
  // The damaged file must count as absent: a texture still comes back, at the cost of making it
  // once.
  EXPECT_EQ(damaged.Rasterisations(), 1u);
}

TEST_F(SdlRasterCacheTest, WithoutAFolderNothingIsWritten) {
  SdlSpriteCache cache(renderer.get(), sprites.string());
  cache.Get("white", 400, 400);
  EXPECT_FALSE(fs::exists(root / "cache"));
}

}  // namespace
}  // namespace orb

namespace orb {
namespace {

// A window's cache makes new sizes on a worker; the test holds the one worker until it says so, so what is pending
// stays pending.
class SdlSpriteCacheWorkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    std::ofstream(dir / "white.svg") << kWhiteSvg;
    std::ofstream(dir / "halves.svg") << kHalvesSvg;
    auto workers = std::make_unique<WorkerPool>(1);
    // Submitted before the cache gets the pool, so it is first in line and everything the cache
    // asks for waits behind it.
    workers->Submit([held = release.get_future().share()] { held.wait(); });
    // The cache owns the pool from here on; the test can reach the worker only through release.
    cache = std::make_unique<SdlSpriteCache>(renderer.get(), dir.string(), "", std::move(workers));
  }
  void TearDown() override {
    // Has to come before the cache goes: the pool goes with it, and a thread still blocked on the
    // promise can't be joined.
    Release();
    cache.reset();
    fs::remove_all(dir);
  }
  // Setting a promise twice throws, and both a test and TearDown() may call this, so the flag lets
  // only the first call through.
  void Release() {
    if (!released) release.set_value();
    released = true;
  }
  // Lets the worker run, then passes frames until nothing is pending. BeginFrame() is where
  // finished rasters are taken in; yielding alone would loop for ever.
  void WaitForArrivals() {
    Release();
    while (cache->PendingRasters() > 0) {
      std::this_thread::yield();
      cache->BeginFrame(kPlenty);
    }
  }
  static int WidthOf(SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
  }
  // 2^40 bytes, far more than the tests hold, so a frame with this budget never drops a raster.
  static constexpr long long kPlenty = 1LL << 40;

  const fs::path dir = fs::temp_directory_path() / ("orbsiege_async_" + std::to_string(getpid()));
  SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
  std::promise<void> release;
  bool released = false;
  // Declared last, so that even without TearDown() its textures would go before the renderer they
  // belong to.
  std::unique_ptr<SdlSpriteCache> cache;
};

TEST_F(SdlSpriteCacheWorkersTest, APendingSizeDrawsTheNearestRasterAndItsArrivalAsksForARedraw) {
  SDL_Texture* first = cache->Get("white", 100, 100);
  EXPECT_EQ(WidthOf(first), 100) << "a sprite's first raster is made at once: nothing pops in";
  ASSERT_EQ(cache->Get("halves", 40, 40) != nullptr, true);
  // The worker is held, so the raster for 300 can't be there yet. Getting the very same texture
  // back shows that nothing was made on this thread.
  EXPECT_EQ(cache->Get("white", 300, 300), first) << "the nearest size stands in";
  EXPECT_EQ(cache->Get("white", 290, 290), first) << "the same pending raster serves, and is not asked for twice";
  cache->Prepare("halves", 200, 200);  // made ahead, drawn by nothing yet
  // One for white, since 300 and 290 share a bucket, and one for halves.
  EXPECT_EQ(cache->PendingRasters(), 2u);
  EXPECT_FALSE(cache->TakeLateArrivals());

  WaitForArrivals();
  EXPECT_TRUE(cache->TakeLateArrivals()) << "a frame drew a stand-in";
  EXPECT_FALSE(cache->TakeLateArrivalsInLayer()) << "but not into a layer";
  EXPECT_FALSE(cache->TakeLateArrivals()) << "once";
  // At least, not exactly: a size asked for after the first is made at its bucket, which may be
  // larger.
  EXPECT_GE(WidthOf(cache->Get("white", 300, 300)), 300);
  EXPECT_GE(WidthOf(cache->Get("halves", 200, 200)), 200);
  EXPECT_EQ(cache->PendingRasters(), 0u);
  // White and halves at their first sizes, then one bucket each. The two draws just above added
  // nothing.
  EXPECT_EQ(cache->Rasterisations(), 4u);

  cache->Get("white", 900, 900, /*intoLayer=*/true);  // the workers are free now: it may arrive at once
  WaitForArrivals();
  EXPECT_TRUE(cache->TakeLateArrivals());
  EXPECT_TRUE(cache->TakeLateArrivalsInLayer()) << "the layer holding the stand-in must be baked again";
}

TEST_F(SdlSpriteCacheWorkersTest, APreparedRasterArrivingAsksForNoRedrawAndABrokenSpriteLogsOnce) {
  cache->Prepare("white", 64, 64);
  EXPECT_FALSE(cache->TakePreparedReady()) << "drawn now, it would be made on the main thread";
  EXPECT_TRUE(cache->TakePreparedReady()) << "asking starts over";
  cache->Prepare("white", 200, 200);  // a window scaling in asks for another size the next pass
  // Still one: 200 is not queued while white's first raster is on its way.
  EXPECT_EQ(cache->PendingRasters(), 1u) << "the frame waits for the first raster already being made";
  EXPECT_FALSE(cache->TakePreparedReady());
  Log::ClearRecent();
  cache->Prepare("missing", 64, 64);
  EXPECT_EQ(cache->Get("missing", 64, 64), nullptr);
  // Another size of the same missing sprite, so the failure must be remembered by name and not by
  // size.
  EXPECT_EQ(cache->Get("missing", 80, 80), nullptr);
  EXPECT_EQ(std::count_if(Log::Recent().begin(), Log::Recent().end(),
                          [](const std::string& line) { return line.find("missing.svg") != std::string::npos; }),
            1);
  WaitForArrivals();
  // Nothing was drawn in place of the raster while it was made, so no picture on screen is out of
  // date.
  EXPECT_FALSE(cache->TakeLateArrivals());
  cache->Prepare("white", 64, 64);
  cache->Prepare("white", 128, 128);
  EXPECT_TRUE(cache->TakePreparedReady()) << "a raster to draw, and one to stand in for a new size";
  EXPECT_EQ(WidthOf(cache->Get("white", 64, 64)), 64) << "the first raster was the prepared one";
  // The 200 asked for earlier was never made. Had it been queued, the count after the wait would
  // be higher.
  EXPECT_EQ(cache->Rasterisations(), 1u);
}

TEST_F(SdlSpriteCacheWorkersTest, ABigArrivalGoesUpInStripsOverSeveralPassesWhole) {
  cache->Get("white", 100, 100);
  cache->Get("white", 1000, 1000);  // 4 MB: four passes' uploads
  // The one worker takes its jobs in turn: when a job queued after the raster has run, the raster has arrived.
  std::future<void> behind = cache->Workers()->Submit([] {});
  Release();
  behind.wait();
  int passes = 0;
  while (cache->PendingRasters() > 0) {
    cache->TakeLateArrivals();
    ++passes;
    std::this_thread::yield();
  }
  EXPECT_GE(passes, 4);
  SDL_Texture* big = cache->Get("white", 1000, 1000);
  ASSERT_GE(WidthOf(big), 1000);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), big, nullptr, nullptr);
  SDL_RenderPresent(renderer.get());
  const auto* pixels = static_cast<const Uint32*>(target->pixels);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(pixels[i] & 0xffffffu, 0xffffffu) << "pixel " << i << ": every strip is up";
}

TEST_F(SdlSpriteCacheWorkersTest, TheBudgetDropsWhatNoRecentFrameDrewLeastRecentlyDrawnFirst) {
  constexpr long long kOne = 100 * 100 * 4;
  const auto frame = [&](std::initializer_list<const char*> names, long long budget) {
    for (const char* name : names) cache->Get(name, 100, 100);
    cache->BeginFrame(budget);
  };
  const auto frames = [&](uint64_t count, std::initializer_list<const char*> names, long long budget) {
    for (uint64_t i = 0; i < count; ++i) frame(names, budget);
  };
  frame({"white"}, kPlenty);
  frame({"halves"}, kPlenty);
  EXPECT_EQ(cache->HeldBytes(), 2 * kOne);
  frames(SdlSpriteCache::kInUseFrames - 2, {}, 0);
  EXPECT_EQ(cache->HeldBytes(), 2 * kOne) << "both were drawn within the last frames: a screen still uses them";
  frame({}, kOne);  // white, drawn longest ago, has gone unused for long enough and goes first
  EXPECT_EQ(cache->HeldBytes(), kOne);
  frame({"halves"}, kOne);
  EXPECT_EQ(cache->Rasterisations(), 2u) << "halves stayed";
  frames(SdlSpriteCache::kInUseFrames - 1, {}, 0);
  cache->Prepare("halves", 100, 100);  // shown from a layer baked earlier: still in use
  cache->BeginFrame(0);
  EXPECT_EQ(cache->HeldBytes(), kOne);
  frames(SdlSpriteCache::kInUseFrames, {"white", "halves"}, 0);
  EXPECT_EQ(cache->Rasterisations(), 3u) << "white was made again once, then kept while drawn, whatever the budget";
  frames(SdlSpriteCache::kInUseFrames, {}, 0);
  EXPECT_EQ(cache->HeldBytes(), 0);
}

TEST(SdlGlyphAtlasTest, TextDrawnFromGlyphsHasTheLinesPixels) {
  std::shared_ptr<SdlFont> font = SdlFont::OpenChinese();
  // Gives each way of drawing its own black surface and returns a copy of the pixels, because the
  // surface is gone when the lambda ends.
  const auto draw = [&](const std::function<void(SDL_Renderer*)>& text) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 260, 60, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    text(renderer.get());
    SDL_RenderPresent(renderer.get());
    return std::vector<Uint32>(static_cast<Uint32*>(target->pixels),
                               static_cast<Uint32*>(target->pixels) + 260 * 60);
  };
  // Adds a missing glyph, a space and narrow digits to the full-width text, so a wrong advance for
  // any of them shifts the pixels after it.
  const std::string line = std::string(kGreeting) + "\uE000 12";
  const std::vector<Uint32> fromLine = draw([&](SDL_Renderer* renderer) {
    SdlTextCache texts(renderer, font);
    const SdlTextCache::Line* drawn = texts.Get(line, 24);
    // The line's texture gets its colour when it is drawn, so the glyphs are given the same
    // yellow.
    SDL_SetTextureColorMod(drawn->texture.get(), 255, 220, 0);
    const SDL_Rect box{5, 7, drawn->width, drawn->height};
    SDL_RenderCopy(renderer, drawn->texture.get(), nullptr, &box);
  });
  // New glyphs, the same from their page, and glyphs rendered on workers with font handles of their own.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    std::vector<Uint32> fromGlyphs = draw([&](SDL_Renderer* renderer) {
      // Made before the atlas, so it outlives the atlas that hands it work.
      WorkerPool workers(2);
      SdlGlyphAtlas glyphs(renderer, font, frame == 2 ? &workers : nullptr);
      if (frame == 2) {
        glyphs.Prepare(line, 24);
        EXPECT_FALSE(glyphs.TakePreparedReady());
        // Each question starts the answer over, so Prepare() has to be called again before every
        // one; the comma does both in the loop's condition.
        do std::this_thread::yield();
        while (glyphs.Prepare(line, 24), !glyphs.TakePreparedReady());
        // A size the main font is not at, so each handle's own size is what counts.
        font->AtSize(11);
      }
      // Runs only for frame 1, where it draws the text once so that the second draw finds its
      // glyphs on their page.
      for (int i = 0; i < frame % 2; ++i) {
        glyphs.Draw(line, 5, 7, 24, SDL_Color{255, 220, 0, 255});
        glyphs.BeginFrame();
        // Without this the text would be blended over itself, and its soft edges would come out
        // brighter than the line's.
        SDL_RenderClear(renderer);
      }
      glyphs.Draw(line, 5, 7, 24, SDL_Color{255, 220, 0, 255});
    });
    // The index of the first pixel that differs, which makes a failure easy to place. 260 × 60 =
    // 15600 means that none does.
    EXPECT_EQ(std::mismatch(fromLine.begin(), fromLine.end(), fromGlyphs.begin()).first - fromLine.begin(),
              260 * 60);
  }
}

}  // namespace
}  // namespace orb
