// The game's keys of the headless dump: the stage, the whole state record, the board, the enemies, the open
// windows and the store.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Store.h"
#include "platform/World.h"
#include "kit/WindowRegistry.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/RunSave.h"
#include "state/ReplayStore.h"

namespace orb {

namespace {

// Gathers the tagged objects first and sorts them before writing, so the output follows the ball
// index rather than the world's order. The component check matters: the demo scene's orbs also
// carry the tag "Ball" but have no ElementBall, and they are left out.
std::string BallsJson(World& world) {
  std::vector<const ElementBall*> balls;
  for (SceneObject* o : world.FindAllWithTag("Ball"))
    if (const auto* ball = o->Get<ElementBall>()) balls.push_back(ball);
  // A stable sort keeps balls with equal indices in the order in which the world returned them.
  std::stable_sort(balls.begin(), balls.end(),
                   [](const ElementBall* a, const ElementBall* b) { return a->GetBallIndex() < b->GetBallIndex(); });
  // The ordered variant writes keys in the order they are inserted; the plain json type would sort
  // them by name.
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const ElementBall* ball : balls)
    out.push_back({{"ballIndex", ball->GetBallIndex()},
                   {"type", ball->GetBallType()},
                   {"isHighLight", ball->GetHighLight()},
                   {"isMoving", ball->GetIsMoving()}});
  return out.dump();
}

// Keeps the world's own order. Each object tagged "Enemy" must carry an Enemy component, which is
// read directly. With no enemies the result is an empty array.
std::string EnemiesJson(World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (SceneObject* o : world.FindAllWithTag("Enemy")) {
    const Enemy* e = o->Get<Enemy>();
    out.push_back({{"enemyIndex", e->enemyIndex},
                   {"template", o->Name()},
                   {"EnemyID", e->EnemyID},
                   {"enemyHP", e->enemyHP},
                   {"enemySpecialValue", e->enemySpecialValue},
                   {"isDieNow", e->isDieNow}});
  }
  return out.dump();
}

size_t Count(World& world, const char* tag) { return world.FindAllWithTag(tag).size(); }

// Every stored key with its value as the store holds it: integers and floats as numbers, texts as strings. The
// journals (the run's inputs so far, the finished runs' replays) are left out: they are long, and what they replay
// is the state the dump shows.
std::string StoreJson(const Store& store) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : store.Snapshot()) {
    if (key == RunSave::kJournalKey || key == ReplayStore::kKey) continue;
    if (const int* number = std::get_if<int>(&value)) out[key] = *number;
    if (const float* real = std::get_if<float>(&value)) out[key] = ShortestDouble(*real);
    if (const std::string* text = std::get_if<std::string>(&value)) out[key] = *text;
  }
  return out.dump();
}

}  // namespace

// Each provider returns finished JSON text. The lambdas run after this function has returned and
// hold the engine by reference, so the engine must outlive them. They ask for the world at each
// call instead of keeping it, so a dump taken after a scene change does not read an old one.
void RegisterGameDump(Engine& engine) {
  engine.AddDumpProvider("enemies", [&engine] { return EnemiesJson(engine.GetWorld()); });
  engine.AddDumpProvider("inFlight", [&engine] {
    World& world = engine.GetWorld();
    // Two tags mark the player's bullets, and they are reported as one sum.
    return nlohmann::json{{"bullets", Count(world, "ElementBullet") + Count(world, "ElementBulletS")},
                          {"enemyProjectiles", Count(world, "EnemyAttack")}}
        .dump();
  });
  engine.AddDumpProvider("stage", [] { return nlohmann::json(PlayerData.System_Stage).dump(); });
  engine.AddDumpProvider("playerData", [] { return PlayerDataJson(PlayerData); });
  engine.AddDumpProvider("store", [&engine] { return StoreJson(engine.GetStore()); });
  engine.AddDumpProvider("balls", [&engine] { return BallsJson(engine.GetWorld()); });
  engine.AddDumpProvider("windows", [&engine] {
    const WindowRegistry* registry = WindowRegistry::Find(engine.GetWorld());
    // A scene without a window registry gives an empty array, the same as one with no window open.
    return nlohmann::json(registry ? registry->OpenWindowNames() : std::vector<std::string>{}).dump();
  });
}

}  // namespace orb
