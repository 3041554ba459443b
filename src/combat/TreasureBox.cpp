#include "combat/TreasureBox.h"

#include "kit/MusicControl.h"
#include "kit/ObjectPool.h"
#include "combat/ElementBullet.h"
#include "combat/ElementBulletS.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "state/PlayerData.h"

namespace orb {

void TreasureBox::OnEnable() {
  flash_.Stop();
  ShowFlash(false);
}

void TreasureBox::ShowFlash(bool on) {
  if (SceneObject* img = Owner().FindChild("Img")) img->Get<SpriteRenderer>()->sprite = on ? flashSprite : sprite;
}

void TreasureBox::OnTriggerEnter(SceneObject& other) {
  if (auto* normal = other.Get<ElementBullet>(); normal && !normal->Spent()) {
    BeHurt(normal->GetBulletDamage());
    normal->PlayEndAnimation();
  } else if (auto* special = other.Get<ElementBulletS>()) {
    BeHurt(special->GetBulletDamage());
  }
}

void TreasureBox::BeHurt(float damage) {
  PlayerDataRecord& pd = PlayerData;
  const int g = pd.Game_BoxMaxGoldNum;
  ObjectPool& pool = ObjectPool::Find(GetWorld());
  // The effect stands where the box stands; it is not parented to it, so that removing the box mid-effect does
  // not strand a pooled effect under an inactive parent.
  const auto effect = [&](const std::string& name) { pool.GetObject(name, Owner().Position()); };
  if (g >= 1) {
    if (damage < static_cast<float>(g)) {
      pd.Game_BoxMaxGoldNum = g - TruncatedInt(damage);
      pd.AddGold(damage);
    } else {
      pd.AddGold(static_cast<float>(g));
      pd.Game_BoxMaxGoldNum = 0;
      pd.GameAddUp_CleanUpBoxNum += 1;
      pd.AchievementTrigger("CleanBox");
    }
    effect(Effects2);
    if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kBoxGold);
  } else {
    effect(Effects3);
  }
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kBoxHit);
  flash_.Start();
  ShowFlash(true);
}

void TreasureBox::Update(float deltaTime) {
  if (flash_.Running()) ShowFlash(flash_.Advance(deltaTime));
}

void TreasureBox::DeleteObject() {
  ObjectPool& pool = ObjectPool::Find(GetWorld());
  pool.GetObject(EndEffects, Owner().Position());
  pool.ReturnObject(Owner());
}

}  // namespace orb
