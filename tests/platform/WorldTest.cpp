#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

// Writes every life-cycle call into a shared journal.
class Journal : public Component {
 public:
  Journal(std::vector<std::string>& log, std::string who) : log_(log), who_(std::move(who)) {}
  void OnAttach() override { log_.push_back(who_ + ":attach"); }
  void OnStart() override { log_.push_back(who_ + ":start"); }
  void OnEnable() override { log_.push_back(who_ + ":enable"); }
  void Update(float) override { log_.push_back(who_ + ":update"); }
  void OnDisable() override { log_.push_back(who_ + ":disable"); }

 private:
  std::vector<std::string>& log_;
  std::string who_;
};

// Destroys its victim from inside an update. It holds a handle and not a pointer, so the updates
// after that find nothing and do nothing.
class Destroyer : public Component {
 public:
  explicit Destroyer(ObjectRef victim) : victim_(victim) {}
  void Update(float) override {
    if (SceneObject* v = victim_.Get()) GetWorld().Destroy(*v);
  }

 private:
  ObjectRef victim_;
};

using WorldTest = EngineTest;

TEST_F(WorldTest, LifeCycleRunsInOrderAndStartsOnce) {
  std::vector<std::string> log;
  SceneObject& a = world().Create("a");
  a.Add<Journal>(log, "a");
  t.Frames(2);
  a.SetActive(false);
  t.Frames(1);
  a.SetActive(true);
  t.Frames(1);
  // Attach and enable come from Add itself, start only with the first frame, just before the first
  // update. The frame spent inactive leaves no update, and switching back on enables again without
  // a second start.
  EXPECT_EQ(log, (std::vector<std::string>{"a:attach", "a:enable", "a:start", "a:update", "a:update", "a:disable",
                                           "a:enable", "a:update"}));
}

TEST_F(WorldTest, ChildrenFollowTheirParentsActivation) {
  std::vector<std::string> log;
  SceneObject& parent = world().Create("parent");
  SceneObject& child = world().Create("child", &parent);
  child.Add<Journal>(log, "c");
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own flag stays set; only the combined state changes, so it comes back with its
  // parent.
  EXPECT_TRUE(child.ActiveSelf());
  parent.SetActive(true);
  // No frame has run, so there is no start here.
  EXPECT_EQ(log, (std::vector<std::string>{"c:attach", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(WorldTest, InactiveInstanceIsEnabledOnlyWhenActivated) {
  std::vector<std::string> log;
  t.engine.RegisterTemplate("Thing", [&log](SceneObject& o) { o.Add<Journal>(log, "t"); });
  SceneObject& o = world().Instantiate("Thing", nullptr, false);
  // The template is built and attached even though the instance is inactive; only enabling waits
  // for SetActive.
  EXPECT_EQ(log, (std::vector<std::string>{"t:attach"}));
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"t:attach", "t:enable"}));
  EXPECT_THROW(world().Instantiate("NoSuchTemplate"), ConfigError);
}

TEST_F(WorldTest, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
  SceneObject& parent = world().Create("parent");
  SceneObject& child = world().Create("child", &parent);
  const ObjectRef parentRef = parent.Ref(), childRef = child.Ref();
  world().Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the end of the frame
  // Lookups skip a destroyed object at once, while its handle stays valid until the frame ends.
  EXPECT_EQ(world().Find("parent"), nullptr);
  t.Frames(1);
  EXPECT_FALSE(parentRef);
  // The child goes with its parent, without a Destroy of its own.
  EXPECT_FALSE(childRef);
  // A new object may reuse the slot; the old handle must not see it.
  SceneObject& fresh = world().Create("fresh");
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(fresh.Ref().Get(), &fresh);
}

TEST_F(WorldTest, DestroyingTheNextObjectDuringUpdateIsSafe) {
  std::vector<std::string> log;
  SceneObject& killer = world().Create("killer");
  SceneObject& victim = world().Create("victim");
  victim.Add<Journal>(log, "v");
  killer.Add<Destroyer>(victim.Ref());
  SceneObject& after = world().Create("after");
  after.Add<Journal>(log, "after");
  // Drops the attach and enable entries, so the journal holds only what the frames cause.
  log.clear();
  t.Frames(2);
  // The victim comes after its killer in the update order and is gone before its first turn: it is
  // disabled but never started. The object behind it must not lose its turn in that same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"v:disable", "after:start", "after:update", "after:update"}));
  EXPECT_EQ(world().ObjectCount(), 2u);
}

TEST_F(WorldTest, FindAndTagsListActiveObjectsInCreationOrder) {
  for (const char* name : {"e1", "x", "e2", "e3"}) world().Create(name).SetTag(name[0] == 'e' ? "Enemy" : "Ball");
  world().Find("e2")->SetActive(false);
  std::vector<std::string> names;
  for (SceneObject* o : world().FindAllWithTag("Enemy")) names.push_back(o->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"e1", "e3"}));
  EXPECT_EQ(world().Find("e2"), nullptr);
}

TEST_F(WorldTest, RetaggedRenamedAndDestroyedObjectsKeepTheListsInCreationOrder) {
  for (const char* name : {"a", "b", "c", "d"}) world().Create(name).SetTag("Enemy");
  world().Find("d")->SetTag("Ball");
  world().Find("a")->SetTag("Ball");  // the oldest object joins the list last
  world().Find("b")->SetName("a");
  world().Destroy(*world().Find("c"));
  t.Frames(1);
  world().Create("e").SetTag("Ball");  // may take c's slot
  std::vector<std::string> balls;
  for (SceneObject* o : world().FindAllWithTag("Ball")) balls.push_back(o->Name());
  EXPECT_EQ(balls, (std::vector<std::string>{"a", "d", "e"}));
  EXPECT_EQ(world().CountWithTag("Ball"), 3u);
  EXPECT_EQ(world().CountWithTag("Enemy"), 1u);
  EXPECT_EQ(world().Find("a")->Tag(), "Ball");  // the first "a" made, not the renamed b
  EXPECT_EQ(world().Find("c"), nullptr);
}

TEST_F(WorldTest, MovingUnderAnotherParentChangesWhatIsActiveBelow) {
  SceneObject& off = world().Create("off");
  off.SetActive(false);
  SceneObject& child = world().Create("child");
  SceneObject& grandchild = world().Create("grandchild", &child);
  child.SetParent(&off);
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_EQ(world().Find("grandchild"), nullptr);
  child.SetParent(nullptr);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  grandchild.SetParent(&off);
  off.SetActive(true);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
}

TEST_F(WorldTest, AComponentJoiningAnObjectWithNothingToUpdateIsStartedAndUpdated) {
  class Still : public Component {};
  std::vector<std::string> log;
  SceneObject& o = world().Create("o");
  o.Add<Still>();
  t.Frames(3);
  o.Add<Journal>(log, "j");
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"j:attach", "j:enable", "j:start", "j:update", "j:update"}));
}

TEST_F(WorldTest, ComponentLookUpsSeeComponentsThatJoinAfterThem) {
  std::vector<std::string> log;
  SceneObject& o = world().Create("o");
  Journal& journal = o.Add<Journal>(log, "j");
  EXPECT_EQ(o.Get<Journal>(), &journal);
  EXPECT_EQ(o.Get<Destroyer>(), nullptr);
  Destroyer& destroyer = o.Add<Destroyer>(ObjectRef());
  EXPECT_EQ(o.Get<Destroyer>(), &destroyer);
  EXPECT_EQ(o.Get<Component>(), &journal);  // a base kind finds the first that is one
}

TEST_F(WorldTest, SceneLoadsWaitForTheEndOfTheFrameAndKeepPersistentObjects) {
  int builds = 0;
  t.engine.RegisterScene("One", [&builds](Engine& e) {
    ++builds;
    e.GetWorld().Create("fromScene");
  });
  t.engine.LoadSceneNow("One");
  SceneObject& keeper = world().Create("keeper");
  keeper.SetPersistent(true);
  // Kept from the first build, to tell the old object from the one of the same name that the
  // reload creates.
  const ObjectRef old = world().Find("fromScene")->Ref();
  t.engine.ReloadScene();
  EXPECT_TRUE(old);
  t.Frames(1);
  EXPECT_FALSE(old);
  // One build comes from LoadSceneNow and one from the reload at the end of the frame.
  EXPECT_EQ(builds, 2);
  EXPECT_NE(world().Find("fromScene"), nullptr);
  EXPECT_NE(world().Find("keeper"), nullptr);
  EXPECT_THROW(t.engine.LoadSceneNow("Missing"), ConfigError);
}

TEST_F(WorldTest, WorldPositionFollowsParentScaleAndRotation) {
  SceneObject& parent = world().Create("parent");
  parent.SetPosition({1, 2, 0});
  parent.SetLocalScale({2, 2, 1});
  parent.SetLocalRotation(90);
  SceneObject& child = world().Create("child", &parent);
  child.SetLocalPosition({1, 0, 0});
  // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2, 0),
  // then (0, 2), then (1, 4).
  EXPECT_NEAR(child.Position().x, 1, 1e-5);
  EXPECT_NEAR(child.Position().y, 4, 1e-5);
  // Setting a world position has to undo the parent's transform: the offset (4, 3) turned back by
  // 90 degrees is (3, -4), and halved it is the local position (1.5, -2).
  child.SetPosition({5, 5, 0});
  EXPECT_NEAR(child.Position().x, 5, 1e-5);
  EXPECT_NEAR(child.Position().y, 5, 1e-5);
}

}  // namespace
}  // namespace orb::test
