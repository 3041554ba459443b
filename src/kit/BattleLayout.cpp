#include "kit/BattleLayout.h"

#include "kit/ObjectPool.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"

namespace orb {

float BattleLayout::ChangePositionValue(float positionValue, float sizeValue, const std::string& type) {
  if (type == "X") return BattleGrid::WorldX(positionValue, sizeValue);
  if (type == "Y") return BattleGrid::WorldY(positionValue, sizeValue);
  return 0;
}

SceneObject& BattleLayout::SpriteCreate(ObjectPool& pool, const std::string& templateName, float width, float height,
                                       float x, float y, bool isOnlySize) {
  const Vec3 at{ChangePositionValue(x, width, "X"), ChangePositionValue(y, height, "Y"), 0};
  SceneObject& o = pool.GetObject(templateName, at);
  const float k = 1280 / defaultScreenHeight;
  const Vec2 size{k * width / basePixel, k * height / basePixel};
  if (isOnlySize) {
    if (auto* sprite = o.Get<SpriteRenderer>()) sprite->size = size;
  } else {
    o.SetLocalScale({size.x, size.y, 1});
  }
  return o;
}

void BattleLayout::FitCamera(Engine& engine, SceneObject* topBar, Vec3 topBarPosition) {
  Camera& camera = engine.GetCamera();
  const Vec2 screen = engine.ScreenSize();
  camera.position = {0, 0};
  const float d = screen.x / screen.y;
  camera.halfHeight = kDesignAspect * defaultScreenSize / d;
  if (topBar) {
    topBar->SetLocalPosition(topBarPosition);
    // The interface layer is in design pixels: lower the top bar by 5 % of the screen's height there.
    if (d < kDesignAspect)
      topBar->SetLocalPosition(topBarPosition + Vec3{0, 0.05f * engine.Ui().DesignSize().y, 0});
  }
  if (d > kDesignAspect) camera.halfHeight = defaultScreenSize;
}

}  // namespace orb
