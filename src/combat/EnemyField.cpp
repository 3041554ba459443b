#include "combat/EnemyField.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "combat/Enemy.h"
#include "kit/BattleLayout.h"
#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "data/BattleGrid.h"
#include "data/StageNames.h"
#include "state/RunStream.h"
#include "state/StoredText.h"

namespace orb {

namespace {

std::string KindPool() {
  std::string pool = "0";
  const bool on[] = {PlayerData.Game_IsEnemy1On, PlayerData.Game_IsEnemy2On, PlayerData.Game_IsEnemy3On,
                     PlayerData.Game_IsEnemy4On, PlayerData.Game_IsEnemy5On, PlayerData.Game_IsEnemy6On};
  for (int kind = 1; kind <= 6; ++kind)
    if (on[kind - 1]) pool += "," + std::to_string(kind);
  return pool;
}

std::vector<std::string> Entries(const std::string& pool) {
  std::vector<std::string> entries;
  std::stringstream in(pool);
  std::string e;
  while (std::getline(in, e, ',')) entries.push_back(e);
  return entries;
}

int SpecialQuota(Random& random) {
  const int l = PlayerData.Game_Level, d = PlayerData.System_Difficulty;
  int q;
  if (d >= 6) q = random.Range(l / 4 + 1, l / 2 + 2);
  else if (d >= 3) q = random.Range(l / 4 + 1, l / 2 + 1);
  else q = random.Range(l / 5 + 1, l / 3 + 1);
  return std::min(q, d + 1);
}

}  // namespace

World& EnemyField::GetWorld() const { return host_.GetWorld(); }

ObjectPool& EnemyField::Pool() const { return ObjectPool::Find(GetWorld()); }

void EnemyField::CreateEnemyArea() {
  BattleLayout::SpriteCreate(Pool(), "EnemiesArea", 1020, 765, 30, BattleGrid::kFieldTopPixels - 70, true);
  if (RunSave::IsResuming()) {
    LoadAllEnemy();
    return;
  }
  for (int cell = 0; cell < BattleGrid::Cell(0, 2); ++cell) PlaceEnemy("Enemy0", cell).Get<Enemy>()->SetEnemyIndex(std::to_string(cell));
}

SceneObject& EnemyField::PlaceEnemy(const std::string& name, int cell) {
  const Vec2 corner = BattleGrid::FieldCorner(cell);
  return BattleLayout::SpriteCreate(Pool(), name, BattleGrid::kCellPixels, BattleGrid::kCellPixels, corner.x, corner.y,
                                    false);
}

void EnemyField::LoadAllEnemy() {
  for (std::size_t at = 0; at < PlayerData.GameSave_EnemyData.size(); ++at) {
    const std::string& entry = PlayerData.GameSave_EnemyData[at];
    std::vector<std::string> parts;
    std::stringstream in(entry);
    std::string part;
    while (std::getline(in, part, '#')) parts.push_back(part);
    if (parts.size() < 3 || !host_.GetEngine().HasTemplate(parts[1])) continue;
    SceneObject& unit = parts[1].find("Boss") != std::string::npos ? CreateBoss(parts[1])
                                                                    : PlaceEnemy(parts[1], std::atoi(parts[0].c_str()));
    Enemy* enemy = unit.Get<Enemy>();
    enemy->SetEnemyIndex(parts[0]);
    enemy->SetHP(std::atoi(parts[2].c_str()));
    if (const SavedEnemyState* saved = RunSave::ResumedEnemyState(PlayerData, at)) enemy->RestoreSavedState(*saved);
  }
}

void EnemyField::CreateNextWaveEnemy(int num) {
  Random& random = RunRandom(host_.GetEngine(), RunStream::Waves);
  std::string pool = KindPool();
  int q = pool == "0" ? 0 : SpecialQuota(random);
  std::vector<std::string> entries = Entries(pool);
  std::vector<std::string> names;
  for (int n = num; n > 0; --n) {
    const int k = static_cast<int>(entries.size());
    const int b = random.Range(0, k);
    std::string name = "0";
    if (q > 0) {
      name = entries[b];
      if (q >= n && name == "0") name = entries[random.Range(1, k)];
      if (name != "0") --q;
      if (name == "6") {
        pool.erase(pool.find(",6"), 2);
        entries = Entries(pool);
      }
    }
    names.push_back("Enemy" + name);
  }
  drawnWaves_.push_back(std::to_string(PlayerData.Game_Level) + ":" + JoinStored(names, ","));
  if (PlayerData.Game_EnemyWave > 0) CreateRandomEnemy(0, names);
  PlayerData.LevelUp(false);
}

void EnemyField::CreateRandomEnemy(int row, const std::vector<std::string>& objName) {
  Random& random = RunRandom(host_.GetEngine(), RunStream::Waves);
  std::vector<int> used;
  for (size_t i = 0; i < objName.size() && used.size() < BattleGrid::kColumns; ++i) {
    int column;
    do {
      column = random.Range(0, BattleGrid::kColumns);
    } while (std::find(used.begin(), used.end(), column) != used.end());
    used.push_back(column);
    const int cell = BattleGrid::Cell(column, row);
    if (IsIndexEnemyExist(cell)) continue;
    SceneObject& unit = PlaceEnemy(objName[i], cell);
    unit.Get<Enemy>()->SetEnemyIndex(std::to_string(cell));
    PlayerData.ST_EnemyCreate(unit.Ref());
    battle_.SkillTrigger(triggers::EnemyCreate, true);
  }
}

bool EnemyField::IsIndexEnemyExist(int index) const {
  const std::string needle = "," + std::to_string(index) + ",";
  for (SceneObject* o : GetWorld().FindAllWithTag("Enemy"))
    if (("," + o->Get<Enemy>()->enemyIndex + ",").find(needle) != std::string::npos) return true;
  return false;
}

SceneObject& EnemyField::CreateEnemy3Stone(int index) {
  // The stone stands half a cell below the golem's cell, where the golem holds it up.
  const float y = BattleGrid::kFieldTopPixels + BattleGrid::kCellPixels * (static_cast<float>(BattleGrid::Row(index)) + 1.5f);
  return BattleLayout::SpriteCreate(Pool(), "Enemy3Stone", BattleGrid::kCellPixels, BattleGrid::kCellPixels,
                                    BattleGrid::FieldCorner(index).x, y, false);
}

SceneObject* EnemyField::CreateEnemy5CreateArea(int index) {
  if (std::find(enemy5SpecialActionIndexs.begin(), enemy5SpecialActionIndexs.end(), index) !=
      enemy5SpecialActionIndexs.end())
    return nullptr;
  enemy5SpecialActionIndexs.push_back(index);
  return &PlaceEnemy("Enemy5CreateArea", index);
}

SceneObject& EnemyField::CreateEnemy5Small(int index) {
  auto& free = PlayerData.Game_HaveNotEnemyIndexNow;
  free.erase(std::remove(free.begin(), free.end(), index), free.end());
  SceneObject& small = PlaceEnemy("Enemy5Small", index);
  small.Get<Enemy>()->SetEnemyIndex(std::to_string(index));
  return small;
}

void EnemyField::CreateTreasureBox() {
  if (GetWorld().FindAllWithTag("TreasureBox").size() >= BattleGrid::kColumns) return;
  for (int cell = 0; cell < BattleGrid::kColumns; ++cell) PlaceEnemy("TreasureBox", cell);
}

SceneObject& EnemyField::CreateBoss(const std::string& bossName) {
  // The boss's 4 × 2 cells ("2,3,4,5,10,11,12,13") centre on the field's middle column line, across rows 0 and 1.
  return BattleLayout::SpriteCreate(Pool(), bossName, BattleGrid::kCellPixels, BattleGrid::kCellPixels, 480,
                                    BattleGrid::kFieldTopPixels + 60, false);
}

}  // namespace orb
