#include <algorithm>
#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(SceneObject& other) override { log_.push_back(Owner().Name() + ">" + other.Name()); }

 private:
  std::vector<std::string>& log_;
};

class PhysicsTest : public EngineTest {
 protected:
  SceneObject& Make(const std::string& name, Vec2 at) {
    SceneObject& o = world().Create(name);
    o.SetPosition({at.x, at.y, 0});
    o.Add<ContactLog>(log);
    return o;
  }
  std::vector<std::string> log;
};

TEST_F(PhysicsTest, FirstTouchIsReportedOnceToBothSidesAndAgainAfterSeparating) {
  SceneObject& bullet = Make("bullet", {0, -2});
  Collider::Circle(bullet, 0.25f);
  bullet.Add<Body>().velocity = {0, 3};
  SceneObject& enemy = Make("enemy", {0, 0});
  Collider::Box(enemy, {1, 1});
  // At 60 frames a second the bullet goes from y -2 to -0.5 here, then to 2.5, and back to -0.5 at
  // the end, so the second contact is counted while it still lasts.
  t.Frames(30);  // the bullet reaches the box and stays inside it for several frames
  EXPECT_EQ(log, (std::vector<std::string>{"bullet>enemy", "enemy>bullet"}));
  t.Frames(60);  // out the other side
  bullet.Get<Body>()->velocity = {0, -3};
  t.Frames(60);  // and back through
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(PhysicsTest, SwitchedOffCollidersTouchNothingUntilSwitchedOn) {
  SceneObject& a = Make("a", {0, 0});
  Collider& ca = Collider::Box(a, {1, 1});
  ca.enabled = false;
  SceneObject& b = Make("b", {0.2f, 0});
  Collider::Box(b, {1, 1});
  t.Frames(3);
  EXPECT_TRUE(log.empty());
  // Both boxes cover the origin, but a point query leaves out a collider that is switched off.
  EXPECT_TRUE(t.engine.GetPhysics().CollidersAt({0, 0}).size() == 1);
  ca.enabled = true;
  t.Frames(3);
  // Switching a collider on while it already overlaps another counts as a first touch.
  EXPECT_EQ(log.size(), 2u);
  // One frame of being inactive ends the contact, so the same overlap is reported afresh to both
  // sides.
  a.SetActive(false);
  t.Frames(1);
  a.SetActive(true);
  t.Frames(1);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(PhysicsTest, PointQueryListsEveryColliderInCreationOrder) {
  // The names are not in alphabetical order, so a sorted result would fail.
  for (const char* name : {"c", "a", "b"}) Collider::Box(Make(name, {0, 0}), {2, 2});
  Collider::Circle(Make("far", {3, 0}), 0.5f);
  // Collider size follows the object's scale: at a tenth, the box of "a" no longer reaches (0.5,
  // 0.5).
  world().Find("a")->SetLocalScale({0.1f, 0.1f, 1});
  std::vector<std::string> names;
  for (Collider* c : t.engine.GetPhysics().CollidersAt({0.5f, 0.5f})) names.push_back(c->Owner().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(t.engine.GetPhysics().CollidersAt({3.4f, 0}).size(), 1u);
  // This point is 0.4 from the centre on each axis, thus 0.57 away and outside the radius of 0.5,
  // though inside the square around the circle.
  EXPECT_TRUE(t.engine.GetPhysics().CollidersAt({3.4f, 0.4f}).empty());
}

// Touches come from anything that moves a collider, not only its body: a parent carrying it, a grown box.
TEST_F(PhysicsTest, ARestingPairTouchesOnceAndColliderMovedOrGrownWithoutABodyTouches) {
  SceneObject& rest = Make("rest", {0, 0});
  Collider::Box(rest, {1, 1});
  SceneObject& beside = Make("beside", {0.9f, 0});
  Collider::Box(beside, {1, 1});
  t.Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"rest>beside", "beside>rest"}));
  SceneObject& carrier = world().Create("carrier");
  carrier.SetPosition({5, 0, 0});
  SceneObject& carried = Make("carried", {5, 0});
  carried.SetParent(&carrier);
  Collider::Circle(carried, 0.4f);
  SceneObject& far = Make("far", {0.9f, 5});
  Collider& grows = Collider::Box(far, {0.2f, 1});
  t.Frames(2);
  log.clear();
  carrier.SetPosition({0, 0.8f, 0});  // onto rest's top edge
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"rest>carried", "carried>rest"}));
  log.clear();
  grows.size = {0.2f, 9.2f};  // down into beside
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"beside>far", "far>beside"}));
}

// Movers crossing a field meet every box on their way once: a small shot flying along the row and a bar wider than
// many boxes falling onto it, while the boxes, some of them edge to edge, lie still.
TEST_F(PhysicsTest, MoversAcrossAFieldTouchEveryBoxOnTheirWayOnce) {
  std::vector<std::string> expected;
  for (int k = 0; k < 24; ++k) {
    const std::string name = "box" + std::to_string(k);
    // Edge to edge in pairs: k and k+1 of a pair just meet, at rest, before the movers come.
    const float x = static_cast<float>(k) * 0.75f + (k % 2 ? -0.25f : 0);
    Collider::Box(Make(name, {x, 0}), {0.5f, 0.5f});
    expected.push_back("shot>" + name);
    if (x + 0.25f >= 5 && x - 0.25f <= 11) expected.push_back("bar>" + name);
  }
  t.Frames(1);
  EXPECT_EQ(log.size(), 24u);  // the twelve pairs that meet
  log.clear();
  SceneObject& shot = Make("shot", {-2, 0});
  Collider::Circle(shot, 0.1f);
  shot.Add<Body>().velocity = {30, 0};
  SceneObject& bar = Make("bar", {8, 30});
  Collider::Box(bar, {6, 0.2f});
  bar.Add<Body>().velocity = {0, -60};
  t.Frames(60);
  std::vector<std::string> heard;
  for (const std::string& line : log)
    if (line.find(">box") != std::string::npos) heard.push_back(line);
  std::sort(expected.begin(), expected.end());
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, expected);
}

TEST_F(PhysicsTest, DestroyingAnObjectInsideItsContactIsSafe) {
  class Vanish : public Component {
   public:
    void OnTriggerEnter(SceneObject&) override { GetWorld().Destroy(Owner()); }
  };
  // Made without Make, so it has no ContactLog and an entry could only come from "b".
  SceneObject& a = world().Create("a");
  a.Add<Vanish>();
  Collider::Box(a, {1, 1});
  SceneObject& b = Make("b", {0, 0});
  Collider::Box(b, {1, 1});
  t.Frames(2);
  EXPECT_TRUE(log.empty());  // a vanished before b heard of it
  EXPECT_EQ(world().Find("a"), nullptr);
}

}  // namespace
}  // namespace orb::test
