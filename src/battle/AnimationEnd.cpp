#include "battle/AnimationEnd.h"

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "kit/WindowRegistry.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

namespace {

void ShowOpaque(SceneObject& object) {
  // Colour is overwritten as a whole, so a tint is lost along with the transparency.
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->color = {1, 1, 1, 1};
}

void LoadSceneAtNormalSpeed(Engine& engine, const std::string& scene) {
  WindowRegistry::ResumeForSceneChange(engine);
  engine.LoadScene(scene);
}

}  // namespace

bool AnimationEnd::OnMessage(const std::string& name) {
  SceneObject& self = Owner();
  SceneObject* parent = self.Parent();
  Engine& engine = GetEngine();
  if (name == "AnimationEndToDelete") {
    ObjectPool::Find(GetWorld()).ReturnObject(self);
  } else if (name == "AnimationEndToDeleteParent") {
    if (parent) ObjectPool::Find(GetWorld()).ReturnObject(*parent);
  } else if (name == "AnimationEndToFalse" || name == "AnimationEndToClose") {
    self.SetActive(false);
  } else if (name == "LetFatherShow") {
    if (parent) ShowOpaque(*parent);
  } else if (name == "AnimationEndToDestroy") {
    GetWorld().Destroy(self);
  } else if (name == "AnimationEndToDestroyParent") {
    if (parent) GetWorld().Destroy(*parent);
  } else if (name == "LevelUp") {
    GetWorld().Destroy(self);
    if (PlayerData.System_Stage != stages::GameOver)
      BattlePort::Of(GetWorld()).OpenSkillShopWindow();
  } else if (name == "AnimationEndToGameStart") {
    LoadSceneAtNormalSpeed(engine, "GameScene");
  } else if (name == "AnimationEndToRestartScene") {
    LoadSceneAtNormalSpeed(engine, engine.ActiveScene());
  } else if (name == "AnimationEndToTitle") {
    LoadSceneAtNormalSpeed(engine, "TitleScene");
  } else {
    return false;
  }
  return true;
}

}  // namespace orb
