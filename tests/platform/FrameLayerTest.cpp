// The baked layer: frames drawn from it look exactly like frames drawn whole, and it is drawn again only when
// its own calls change or its pixels are lost.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildInfo.h"
#include "platform/DrawList.h"
#include "platform/FrameLayer.h"
#include "platform/sdl/SdlFactory.h"
#include "platform/sdl/SdlHandles.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 270, kHeight = 480;

// Passes everything on to a real renderer and counts how often the layer is drawn.
class CountingRenderer : public Renderer {
 public:
  explicit CountingRenderer(Renderer& real) : real_(real) {}
  void BeginFrame(Color clear) override { real_.BeginFrame(clear); }
  void DrawSprite(const std::string& sprite, const Rect& dst, float rotation, Color tint) override {
    real_.DrawSprite(sprite, dst, rotation, tint);
  }
  void FillRect(const Rect& dst, Color color) override { real_.FillRect(dst, color); }
  void DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) override {
    real_.DrawText(utf8, topLeft, pixelSize, color);
  }
  void PushClip(const Rect& clip) override { real_.PushClip(clip); }
  void PopClip() override { real_.PopClip(); }
  void EndFrame() override { real_.EndFrame(); }
  bool SaveScreenshot(const std::string& path) override { return real_.SaveScreenshot(path); }
  bool BeginLayer() override {
    ++bakes;
    return real_.BeginLayer();
  }
  bool ResumeLayer() override {
    ++grows;
    return real_.ResumeLayer();
  }
  void EndLayer() override { real_.EndLayer(); }
  bool BeginFrameFromLayer() override { return real_.BeginFrameFromLayer(); }
  bool KeepsShownPixels() const override { return keepsShown; }
  void LimitFrameTo(const Rect& box) override { limited.push_back(box); }
  int bakes = 0;
  int grows = 0;
  bool keepsShown = false;  // says the screen keeps its pixels, and only notes where the layer limits a frame to
  std::vector<Rect> limited;

 private:
  Renderer& real_;
};

// A battle-like frame from the game's own art: a backdrop drawn off the pixel grid, a translucent panel, a clipped
// label and a dim overlay under the things that move (a turning ball and a counter).
struct Scene {
  Color panelTint{1, 1, 1, 0.8f};
  float ballX = 40;
  float ballY = 250.5f;
  int counter = 0;
  bool topBar = false;  // a bar and its label drawn last, over the top of the screen

  void Record(DrawList& frame) const {
    frame.BeginFrame(Color::Bytes(20, 24, 40));
    frame.DrawSprite("bg_battle", {-0.5f, -60.25f, kWidth + 1.0f, 600}, 0, Color{});
    frame.DrawSprite("window_ball_grid", {8, 212, 254, 191}, 0, panelTint);
    frame.PushClip({10, 10, 120, 30});
    frame.DrawText("第一关", {12, 8}, 24, Color::Hex("#FFCC00"));
    frame.PopClip();
    frame.FillRect({0, 400, kWidth, 80}, Color{0, 0, 0, 0.35f});
    frame.DrawSprite("ball_2", {ballX, ballY, 60, 60}, ballX * 3, Color{1, 1, 1, 0.9f});
    frame.DrawText("连击 " + std::to_string(counter), {20, 420}, 20, Color{});
    if (topBar) {
      frame.DrawSprite("hud_topbar", {0, 0, kWidth, 42.5f}, 0, Color{});
      frame.DrawText("等级 1", {150, 8}, 18, Color::Hex("#FFCC00"));
    }
    frame.EndFrame();
  }
};

class FrameLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("orb_frame_layer_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::unique_ptr<Renderer> Offscreen() {
    return MakeOffscreenRenderer(kWidth, kHeight, std::string(build::kAssetDir) + "/sprites");
  }

  // Draws the scene through the layer, and whole on a second renderer; true when the pixels are the same.
  bool DrawBoth(const Scene& scene, bool wholeScreen = false) {
    scene.Record(frame_);
    layer_.Draw(frame_, previous_, counting_, wholeScreen);
    frame_.ReplayOn(*whole_);
    std::swap(frame_, previous_);
    return Pixels(counting_) == Pixels(*whole_);
  }

  std::string Pixels(Renderer& renderer) {
    const std::string path = (dir_ / "shot.png").string();
    if (!renderer.SaveScreenshot(path)) return "";
    SurfacePtr png(IMG_Load(path.c_str()));
    SurfacePtr rgba(png ? SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return "";
    return std::string(static_cast<const char*>(rgba->pixels), static_cast<size_t>(rgba->pitch) * rgba->h);
  }

  // Whether the whole frame just drawn differs from the one before only inside the box the layer limited it to.
  bool ChangedOnlyInsideLimit(const std::string& before) {
    const std::string after = Pixels(*whole_);
    if (counting_.limited.empty() || after.size() != before.size()) return false;
    const Rect box = counting_.limited.back();
    for (size_t i = 0; i < after.size(); i += 4) {
      const Vec2 pixel{static_cast<float>(i / 4 % kWidth) + 0.5f, static_cast<float>(i / 4 / kWidth) + 0.5f};
      if (after.compare(i, 4, before, i, 4) != 0 && !box.Contains(pixel)) return false;
    }
    return true;
  }

  fs::path dir_;
  std::unique_ptr<Renderer> layered_ = Offscreen();
  std::unique_ptr<Renderer> whole_ = Offscreen();
  CountingRenderer counting_{*layered_};
  FrameLayer layer_;
  DrawList frame_, previous_;
};

// The software renderer does the same integer arithmetic into the layer as onto the screen, and the layer is
// copied with neither blending nor filtering, so the comparison is exact.
TEST_F(FrameLayerTest, FramesFromTheLayerMatchWholeFramesExactly) {
  Scene scene;
  for (int frame = 0; frame < 12; ++frame) {
    scene.ballX += 7.3f;
    ++scene.counter;
    ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
  }
  EXPECT_EQ(layer_.Calls(), 6u) << "everything under the ball: backdrop, panel, clipped label, overlay";
  EXPECT_EQ(counting_.bakes, 1);
}

// On a screen that keeps what it shows, a frame is limited to where it differs from the one before: balls moving
// over and under panels, a counter, a bar coming and going, a panel changing inside the layer.
TEST_F(FrameLayerTest, AFrameIsLimitedToWhereItDiffersFromTheOneBefore) {
  counting_.keepsShown = true;
  Scene scene;
  ASSERT_TRUE(DrawBoth(scene));
  EXPECT_TRUE(counting_.limited.empty()) << "the first frame is drawn whole";
  const auto step = [&](int frames, const auto& change) {
    for (int frame = 0; frame < frames; ++frame) {
      change();
      const std::string before = Pixels(*whole_);
      ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
      ASSERT_TRUE(ChangedOnlyInsideLimit(before)) << "frame " << frame;
    }
  };
  step(6, [&] { scene.ballX += 7.3f; });
  step(6, [&] { ++scene.counter; });
  EXPECT_LT(counting_.limited.back().h, kHeight / 4.0f) << "a new count limits the frame to the band of its line";
  step(1, [&] { scene.topBar = true; });
  step(40, [&] { scene.ballY -= 8, ++scene.counter; });
  step(1, [&] { scene.panelTint = Color{1, 0.6f, 0.6f, 0.8f}; });
  step(8, [&] { scene.ballX -= 9; });
  step(1, [&] { scene.topBar = false; });
  const size_t limited = counting_.limited.size();
  EXPECT_EQ(limited, 63u) << "every frame after the first";
  ASSERT_TRUE(DrawBoth(scene, /*wholeScreen=*/true));
  EXPECT_EQ(counting_.limited.size(), limited) << "a frame asked for whole is drawn whole";
}

TEST_F(FrameLayerTest, OnlyAChangeInsideTheLayerDrawsItAgain) {
  Scene scene;
  for (int frame = 0; frame <= FrameLayer::kSteadyFrames; ++frame) ASSERT_TRUE(DrawBoth(scene));
  ASSERT_EQ(counting_.bakes, 1);
  ASSERT_EQ(layer_.Calls(), 8u) << "a still frame is layered whole";

  // The ball moves above the panels: the layer shrinks to them, and then takes in the counter drawn after the ball,
  // which goes ahead of it as they do not overlap.
  for (int frame = 0; frame < 20; ++frame) {
    scene.ballX += 5;
    ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
  }
  EXPECT_EQ(layer_.Calls(), 7u);
  EXPECT_EQ(counting_.grows, 1);
  const int bakes = counting_.bakes;

  // Inside the layer: never shown stale; the backdrop, still steady, is layered at once, and the panels, once
  // steady, are drawn over it in the layer as it is.
  scene.panelTint = Color{1, 0.6f, 0.6f, 0.8f};
  ASSERT_TRUE(DrawBoth(scene));
  EXPECT_EQ(layer_.Calls(), 1u);
  for (int frame = 0; frame < 10; ++frame) {
    scene.ballX += 5;
    ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
  }
  EXPECT_EQ(counting_.bakes, bakes + 1);
  EXPECT_EQ(counting_.grows, 2);
  EXPECT_EQ(layer_.Calls(), 7u);

  // The ball comes to rest: it stays after the counter, so the layer grows again instead of being drawn anew, and
  // what it shows still matches a whole frame.
  for (int frame = 0; frame <= FrameLayer::kSteadyFrames; ++frame) ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
  EXPECT_EQ(layer_.Calls(), 8u);
  EXPECT_EQ(counting_.grows, 3);
  EXPECT_EQ(counting_.bakes, bakes + 1);
}

TEST_F(FrameLayerTest, PanelsDrawnLastJoinTheLayerOnlyWhileNothingThatChangesIsUnderThem) {
  Scene scene;
  scene.topBar = true;
  for (int frame = 0; frame < 12; ++frame) {
    scene.ballX += 7.3f;
    ++scene.counter;
    ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
  }
  EXPECT_EQ(layer_.Calls(), 8u) << "the bar and its label go ahead of the ball and the counter";

  // The ball rises through the bar: while they overlap the bar keeps its place over it, and every frame still
  // matches a whole one.
  for (int frame = 0; frame < 40; ++frame) {
    scene.ballY -= 8;
    ASSERT_TRUE(DrawBoth(scene)) << "frame " << frame;
    if (scene.ballY > -20 && scene.ballY < 40) {
      EXPECT_LE(layer_.Calls(), 7u) << "frame " << frame << ": all but the ball, the bar and its label";
    }
  }
}

TEST_F(FrameLayerTest, ALayerLostWithTheRenderersTargetsOrReplacedRastersIsDrawnAgain) {
  Scene scene;
  for (int frame = 0; frame < 8; ++frame) ASSERT_TRUE(DrawBoth(scene));
  const int bakes = counting_.bakes;

  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&reset);
  ASSERT_TRUE(DrawBoth(scene));
  EXPECT_EQ(counting_.bakes, bakes + 1);

  layer_.Forget();
  ASSERT_TRUE(DrawBoth(scene));
  EXPECT_EQ(counting_.bakes, bakes + 2);
  ASSERT_TRUE(DrawBoth(scene));
  EXPECT_EQ(counting_.bakes, bakes + 2);
}

TEST(DrawListPrefixTest, SharedCallsEndWhereNoClipIsOpen) {
  const auto record = [](DrawList& list, Color clear, float lastX) {
    list.BeginFrame(clear);
    list.DrawSprite("bg", {0, 0, 10, 10}, 0, Color{});
    list.PushClip({0, 0, 5, 5});
    list.FillRect({0, 0, 5, 5}, Color{});
    list.PopClip();
    list.PushClip({0, 0, 5, 5});
    list.FillRect({lastX, 0, 5, 5}, Color{});
    list.PopClip();
  };
  DrawList a, b;
  const Color black = Color::Bytes(0, 0, 0);
  record(a, black, 0);
  record(b, black, 0);
  EXPECT_EQ(a.SharedPrefix(b), 7u);
  record(b, black, 1);
  EXPECT_EQ(a.SharedPrefix(b), 4u) << "not into a clip whose contents differ";
  record(b, Color::Bytes(0, 0, 1), 0);
  EXPECT_EQ(a.SharedPrefix(b), 0u) << "another clear colour";
}

}  // namespace
}  // namespace orb
