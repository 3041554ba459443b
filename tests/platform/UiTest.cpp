// The interface layer: scaling, buttons, touches taken before the world, scroll views, text fields.
#include <string>
#include <utility>
#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

// Puts a stretched canvas under the nodes, so that their boxes are measured in design pixels from
// its top left corner.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    canvas = &world().Create("Canvas");
    canvas->Add<UiCanvas>();
    UiRect::Stretch(*canvas);
  }
  // Without a parent the node goes straight onto the canvas. Later nodes lie above earlier ones,
  // which the backdrop tests rely on.
  SceneObject& Node(const std::string& name, Rect box, SceneObject* parent = nullptr) {
    SceneObject& o = world().Create(name, parent ? parent : canvas);
    o.Add<UiRect>(Vec2{box.x, box.y}, Vec2{box.w, box.h});
    return o;
  }
  // A list 400 high, 100 down the screen, whose 1400 of content start with a button row counting its clicks.
  ScrollView& List(int& clicks) {
    SceneObject& view = Node("view", {0, 100, 500, 400});
    ScrollView& scroll = view.Add<ScrollView>();
    SceneObject& content = Node("content", {0, 0, 500, 0}, &view);
    scroll.content = content.Ref();
    // With 1400 of content in a view 400 high, 1000 can scroll, so a normalized step of 0.1 is 100
    // design pixels.
    scroll.SetContentHeight(1400);
    Node("row", {0, 0, 500, 100}, &content).Add<Button>([&clicks] { ++clicks; });
    return scroll;
  }
  SceneObject* canvas = nullptr;
};

TEST_F(UiTest, DesignSpaceFitsTheScreen) {
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 design;
  };
  // The scale is the smaller of width / 1080 and height / 1920, and the design space grows along
  // the other axis. For 1920 x 1080 that is min(1.78, 0.5625) = 0.5625, so the design width is
  // 1920 / 0.5625 = 3413.33.
  for (const Case& c : {Case{{1080, 1920}, 1, {1080, 1920}}, Case{{540, 960}, 0.5f, {1080, 1920}},
                        Case{{1080, 2400}, 1, {1080, 2400}}, Case{{1920, 1080}, 0.5625f, {3413.333f, 1920}}}) {
    t.backend.SetScreenSize(c.screen);
    EXPECT_NEAR(t.engine.Ui().Scale(), c.scale, 1e-4);
    EXPECT_NEAR(t.engine.Ui().DesignSize().x, c.design.x, 0.01);
    EXPECT_NEAR(t.engine.Ui().DesignSize().y, c.design.y, 0.01);
  }
  t.backend.SetScreenSize({540, 960});
  SceneObject& box = Node("box", {100, 200, 300, 400});
  box.Get<UiRect>()->anchor = {1, 1};
  box.Get<UiRect>()->pivot = {1, 1};
  box.Get<UiRect>()->position = {-20, -40};
  // Anchor and pivot both sit at the bottom right corner, so the position is the gap to that
  // corner. At scale 0.5 the gap of 20 by 40 becomes 10 by 20 and the size 150 by 200, which puts
  // the top left at (380, 740).
  EXPECT_EQ(t.engine.Ui().ScreenRect(box), (Rect{540 - 10 - 150, 960 - 20 - 200, 150, 200}));
}

TEST_F(UiTest, ButtonsClickUnlessDisabledAndTakeTheTouchFromTheWorld) {
  int clicks = 0;
  SceneObject& b = Node("button", {100, 100, 200, 100});
  b.Add<Image>();
  Button& button = b.Add<Button>([&clicks] { ++clicks; });
  t.Tap({150, 150});
  t.Frames(1);
  EXPECT_EQ(clicks, 1);
  // The button has used up the touch, so world code no longer sees it, but AnyTouchBegan still
  // reports it.
  EXPECT_FALSE(t.engine.GetInput().TouchBegan());
  EXPECT_TRUE(t.engine.GetInput().AnyTouchBegan());
  button.interactable = false;
  t.Tap({150, 150});
  t.Frames(1);
  EXPECT_EQ(clicks, 1);
  t.Tap({500, 500});
  t.Frames(1);
  EXPECT_TRUE(t.engine.GetInput().TouchBegan());
  // Pressing on the button and letting go elsewhere is no click.
  t.engine.QueueEvent({InputEvent::Kind::Press, {150, 150}, {}});
  t.engine.QueueEvent({InputEvent::Kind::Release, {600, 600}, {}});
  // The button is enabled again before the queued events are handled, so only the place of the
  // release can explain the missing click.
  button.interactable = true;
  t.Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AModalBackdropBlocksWhatLiesBelow) {
  int clicks = 0;
  Node("button", {0, 0, 400, 400}).Add<Button>([&clicks] { ++clicks; });
  SceneObject& backdrop = Node("backdrop", {0, 0, 1080, 1920});
  // The backdrop has no button of its own; this flag alone makes it take the touch, both from the
  // button below and from the world.
  backdrop.Get<UiRect>()->blocksTouches = true;
  t.Tap({100, 100});
  t.Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(t.engine.GetInput().TouchBegan());
  backdrop.SetActive(false);
  t.Tap({100, 100});
  t.Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ScrollViewDragsItsContentAndClipsIt) {
  int clicks = 0;
  ScrollView& scroll = List(clicks);
  // The row was made inside List, so it is fetched by name.
  SceneObject& row = *world().Find("row");
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1);
  // Drag up by 500 design pixels: half of the 1000 that can scroll.
  t.engine.QueueEvent({InputEvent::Kind::Press, {250, 400}, {}});
  t.engine.QueueEvent({InputEvent::Kind::Move, {250, 150}, {}});
  t.engine.QueueEvent({InputEvent::Kind::Move, {250, -100}, {}});
  t.engine.QueueEvent({InputEvent::Kind::Release, {250, -100}, {}});
  t.Frames(1);
  EXPECT_NEAR(scroll.NormalizedPosition(), 0.5f, 1e-4);
  EXPECT_EQ(clicks, 0);
  // The row started at the view's top, 100, and moved up with the content by 500, to -400.
  EXPECT_NEAR(t.engine.Ui().ScreenRect(row).y, 100 - 500, 1e-3);
  // Half of the row sticks out above the viewport: touches there are clipped away.
  scroll.SetNormalizedPosition(0.95f);
  t.Tap({250, 60});
  t.Frames(1);
  EXPECT_EQ(clicks, 0);
  t.Tap({250, 120});
  t.Frames(1);
  EXPECT_EQ(clicks, 1);
  // Positions out of range are clamped, so 3 becomes 1, the top of the list.
  scroll.SetNormalizedPosition(3);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1);
}

TEST_F(UiTest, TheMouseWheelScrollsTheListUnderThePointerOnly) {
  int clicks = 0;
  ScrollView& scroll = List(clicks);
  // Sends one wheel event at a point and runs the frame that handles it. Negative notches move
  // down the list.
  const auto turn = [this](Vec2 at, float notches) {
    InputEvent event{InputEvent::Kind::Wheel, at, {}};
    event.wheel = notches;
    t.engine.QueueEvent(event);
    t.Frames(1);
  };
  // Turned toward the player over a row (a button of the list): the list moves on by 120 of its 1000.
  turn({250, 150}, -1);
  EXPECT_NEAR(scroll.NormalizedPosition(), 0.88f, 1e-4);
  turn({250, 300}, 0.5f);
  // Half a notch the other way gives back 60 of the 1000, from 0.88 to 0.94.
  EXPECT_NEAR(scroll.NormalizedPosition(), 0.94f, 1e-4);
  turn({800, 300}, -3);
  EXPECT_NEAR(scroll.NormalizedPosition(), 0.94f, 1e-4) << "beside the list";
  // The backdrop is created last and covers the list, so the wheel must respect touch blocking
  // just as taps do.
  SceneObject& backdrop = Node("backdrop", {0, 0, 1080, 1920});
  backdrop.Get<UiRect>()->blocksTouches = true;
  turn({250, 300}, -3);
  EXPECT_NEAR(scroll.NormalizedPosition(), 0.94f, 1e-4) << "under a window's backdrop";
  EXPECT_EQ(clicks, 0);
  // Turning the wheel must count neither as a click nor as a touch.
  EXPECT_FALSE(t.engine.GetInput().AnyTouchBegan());
}

TEST_F(UiTest, TextFieldTakesTypingOnlyWhileFocused) {
  SceneObject& f = Node("field", {0, 0, 600, 100});
  InputField& field = f.Add<InputField>();
  field.characterLimit = 4;
  std::string submitted;
  field.onSubmit = [&submitted](const std::string& text) { submitted = text; };
  // Nothing has the focus yet, so this text must be dropped and not kept for later.
  t.engine.QueueEvent({InputEvent::Kind::Text, {}, "无效"});
  t.Frames(1);
  EXPECT_EQ(field.text, "");
  t.Tap({50, 50});
  t.engine.QueueEvent({InputEvent::Kind::Text, {}, "元素球阵abc"});
  t.engine.QueueEvent({InputEvent::Kind::Key, {}, "backspace"});
  t.engine.QueueEvent({InputEvent::Kind::Key, {}, "return"});
  t.Frames(1);
  // The limit counts characters, not bytes: the typed text is cut to its first four, backspace
  // removes the fourth, and return submits the remaining three and gives up the focus. All of it
  // happens in one frame, so the events must be handled in the order they were queued.
  EXPECT_EQ(submitted, "元素球");
  EXPECT_FALSE(field.Focused());
}

// Keeps the pixel size of every line of text drawn.
class TextSizes : public Renderer {
 public:
  void BeginFrame(Color) override {}
  void DrawSprite(const std::string&, const Rect&, float, Color) override {}
  void FillRect(const Rect&, Color) override {}
  void DrawText(const std::string& utf8, Vec2, int pixelSize, Color) override { sizes.emplace_back(utf8, pixelSize); }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  std::vector<std::pair<std::string, int>> sizes;
};

// Small print asked for below the interface's smallest size is drawn at that size: in a label, and typed or
// waiting in a text field; a label with a smallest size of its own keeps to the larger one.
TEST_F(UiTest, NoTextIsDrawnBelowTheSmallestSize) {
  t.engine.Ui().SetMinimumTextSize(24);
  Node("label", {0, 0, 600, 100}).Add<Label>("<size=10>小字</size>", 12);
  Node("note", {0, 100, 600, 100}).Add<Label>("<size=10>注释</size>", 12).smallestSize = 30;
  Node("typed", {0, 200, 600, 100}).Add<InputField>().text = "输入";
  InputField& waiting = Node("waiting", {0, 400, 600, 100}).Add<InputField>();
  waiting.placeholder = "提示";
  for (SceneObject* o : world().Objects())
    if (auto* field = o->Get<InputField>()) field->fontSize = 12;
  t.Frames(1);
  TextSizes drawn;
  t.engine.Render(drawn);
  ASSERT_EQ(drawn.sizes.size(), 4u);
  for (const auto& [text, size] : drawn.sizes) EXPECT_GE(size, text == "注释" ? 30 : 24) << text;
}

TEST(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  Camera camera;
  camera.position = {0, -0.4f};
  camera.halfHeight = 5.2f;
  const Vec2 screen{1080, 1920};
  const Vec2 centre = camera.ScreenToWorld({540, 960}, screen);
  EXPECT_NEAR(centre.x, 0, 1e-5);
  EXPECT_NEAR(centre.y, -0.4f, 1e-5);
  const Vec2 top = camera.ScreenToWorld({0, 0}, screen);
  // Screen y grows downward and world y upward, so the screen's top edge is -0.4 + 5.2 = 4.8. The
  // half width follows from the screen's shape: 5.2 * 1080 / 1920 = 2.925.
  EXPECT_NEAR(top.y, 4.8f, 1e-5);
  EXPECT_NEAR(top.x, -5.2f * 1080 / 1920, 1e-5);
  const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld({123, 456}, screen), screen);
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
}

}  // namespace
}  // namespace orb::test
