// Value expressions of skill records: literal numbers, or names computed from the state of the moment.
#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "skills/SkillEngine.h"
#include "board/ElementBall.h"
#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/DecimalText.h"
#include "platform/Engine.h"
#include "platform/IntMath.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "skills/BallCounts.h"
#include "state/PlayerData.h"
#include "state/RunStream.h"

namespace orb {

namespace {

using ballcount::BallCounts;
using ballcount::LeastNonZeroOf;
using ballcount::MostOf;

constexpr float kValueCap = 100000000;

// A decimal number as the tables write it (optional sign, digits, fraction, exponent), nothing before or after.
bool ParseNumber(const std::string& text, float& out) {
  if (!vocab::IsDecimalNumber(text)) return false;
  // The reader takes no leading '+'.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0;
  decimal::Parse(begin, text.data() + text.size(), value);
  out = static_cast<float>(value);
  return true;
}

float Trunc(float v) { return static_cast<float>(TruncatedInt(v)); }

const Enemy* TriggerEnemy() {
  SceneObject* o = PlayerData.SkillTrigger_TheEnemy.Get();
  return o ? o->Get<Enemy>() : nullptr;
}

float ElseElement(int excluded, Random& random) {
  const int r = random.Range(1, 5);
  return static_cast<float>(r == excluded ? 0 : r);
}

// Over the owned shop skills: how often each element is listed in their elements.
std::array<int, 5> OwnedSkillElementCounts() {
  std::array<int, 5> count{};
  for (const std::string& sid : PlayerData.OwnedSkillID) {
    const SkillDataContent& skill = JsonData::GetSkillData(sid);
    if (skill.SystemType != "Skill" || skill.SkillType.empty()) continue;
    std::stringstream elements(skill.SkillType[0]);
    std::string e;
    while (std::getline(elements, e, ','))
      if (e.size() == 1 && e[0] >= '0' && e[0] <= '3') ++count[e[0] - '0'];
  }
  return count;
}

// What a value name may read: the state record, the board and enemies, the random source.
struct ValueContext {
  const PlayerDataRecord& pd;
  World& world;
  Random& random;
  const Enemy* enemy;
  float element(int e) const { return pd.Player_Element[e]; }
  std::array<int, 5> balls() const { return BallCounts(world); }
};

using ValueName = float (*)(const ValueContext&);

float I(int v) { return static_cast<float>(v); }

const std::map<std::string, ValueName>& ValueNames() {
  static const std::map<std::string, ValueName> names = {
      {"PlayerHP", [](const ValueContext& c) { return c.pd.Player_HP; }},
      {"PlayerMaxHP", [](const ValueContext& c) { return c.pd.Player_MaxHP; }},
      {"PlayerMaxHP*0.05", [](const ValueContext& c) { return Trunc(c.pd.Player_MaxHP * 0.05f); }},
      {"PlayerMaxHP*0.1", [](const ValueContext& c) { return Trunc(c.pd.Player_MaxHP * 0.1f); }},
      {"PlayerMaxHP*0.3", [](const ValueContext& c) { return Trunc(c.pd.Player_MaxHP * 0.3f); }},
      {"HP*0.05", [](const ValueContext& c) { return Trunc(c.pd.Player_HP * 0.05f); }},
      {"LoseHP*0.2", [](const ValueContext& c) { return (c.pd.Player_MaxHP - c.pd.Player_HP) * 0.2f; }},
      {"PlayerStep", [](const ValueContext& c) { return I(c.pd.Player_Step); }},
      {"PlayerStep+3", [](const ValueContext& c) { return I(c.pd.Player_Step + 3); }},
      {"PlayerStep*0.5", [](const ValueContext& c) { return Trunc(I(c.pd.Player_Step) * 0.5f); }},
      {"PlayerMaxStep", [](const ValueContext& c) { return I(c.pd.Player_MaxStep); }},
      {"Gold", [](const ValueContext& c) { return c.pd.Player_Gold; }},
      {"GameLevel*1.5", [](const ValueContext& c) { return Trunc(I(c.pd.Game_Level) * 1.5f); }},
      {"-AllElementGetNum3", [](const ValueContext& c) { return -c.element(3); }},
      {"Element3GetNum*1/3", [](const ValueContext& c) { return Trunc(c.element(3) / 3); }},
      {"MostElementGetNumType",
       [](const ValueContext& c) {
         int best = 0;
         for (int e = 1; e < 4; ++e)
           if (c.element(e) > c.element(best)) best = e;
         return c.element(best) > 0 ? I(best) : 0.0f;
       }},
      {"DeleteBallNum", [](const ValueContext& c) { return I(c.pd.SkillTrigger_DeleteBallNum); }},
      {"ThisElement", [](const ValueContext& c) { return I(c.pd.SkillTrigger_DeleteBallType); }},
      {"EnemyDamage", [](const ValueContext& c) { return I(c.pd.SkillTrigger_DownHPValue); }},
      {"-MoreThan10Value", [](const ValueContext& c) { return I(10 - c.pd.SkillTrigger_DownHPValue); }},
      {"HPUp", [](const ValueContext& c) { return I(c.pd.SkillTrigger_AddHPValue); }},
      {"OutHPUp", [](const ValueContext& c) { return I(c.pd.SkillTrigger_OutAddHPValue); }},
      {"-ThisDamage*0.2", [](const ValueContext& c) { return c.enemy ? -Trunc(c.enemy->enemyHP * 0.2f) : 0.0f; }},
      {"EnemyID", [](const ValueContext& c) { return c.enemy ? I(c.enemy->EnemyID) : 0.0f; }},
      {"ThisEnemyEXP", [](const ValueContext& c) { return c.enemy ? c.enemy->enemyEXP : 0.0f; }},
      {"EnemyNum", [](const ValueContext& c) { return I(static_cast<int>(c.world.FindAllWithTag("Enemy").size())); }},
      {"SameXEnemyNum*3",
       [](const ValueContext& c) {
         int same = 0;
         if (c.enemy)
           for (SceneObject* o : c.world.FindAllWithTag("Enemy"))
             if (o->Position().y == c.enemy->Owner().Position().y) ++same;
         return I(3 * same);
       }},
      {"Element0BallNum", [](const ValueContext& c) { return I(c.balls()[0]); }},
      {"Element1BallNum", [](const ValueContext& c) { return I(c.balls()[1]); }},
      {"Element2BallNum", [](const ValueContext& c) { return I(c.balls()[2]); }},
      {"Element3BallNum", [](const ValueContext& c) { return I(c.balls()[3]); }},
      {"Element23BallNumSum*0.5", [](const ValueContext& c) { return I((c.balls()[2] + c.balls()[3]) / 2); }},
      {"NumMostElementBallNum",
       [](const ValueContext& c) {
         const auto count = c.balls();
         return I(*std::max_element(count.begin(), count.end()));
       }},
      {"NumMostElementBallType", [](const ValueContext& c) { return I(MostOf({0, 1, 2, 3, 4}, c.balls(), c.random)); }},
      {"MostAllBallNumElseElement3", [](const ValueContext& c) { return I(MostOf({0, 1, 2, 4}, c.balls(), c.random)); }},
      {"NumLeastElementBallType",
       [](const ValueContext& c) { return I(LeastNonZeroOf({0, 1, 2, 3, 4}, c.balls(), c.random)); }},
      {"NumLeastElementBallTypeElse4",
       [](const ValueContext& c) { return I(LeastNonZeroOf({0, 1, 2, 3}, c.balls(), c.random)); }},
      {"RandomElementType", [](const ValueContext& c) { return I(c.random.Range(0, 4)); }},
      {"ElseElement0", [](const ValueContext& c) { return I(c.random.Range(1, 5)); }},
      {"ElseElement1", [](const ValueContext& c) { return ElseElement(1, c.random); }},
      {"ElseElement2", [](const ValueContext& c) { return ElseElement(2, c.random); }},
      {"ElseElement3", [](const ValueContext& c) { return ElseElement(3, c.random); }},
      {"MostElementOwnedSkillType",
       [](const ValueContext& c) { return I(MostOf({0, 1, 2, 3}, OwnedSkillElementCounts(), c.random)); }},
  };
  return names;
}

}  // namespace

std::vector<std::string_view> SkillEngine::ValueNameList() {
  std::vector<std::string_view> names;
  for (const auto& [name, compute] : ValueNames()) names.push_back(name);
  return names;
}

bool SkillEngine::RandomFromValue(const std::string& value) {
  const float v = SkillValue(value);
  return RunRandom(GetEngine(), RunStream::Skills).Range(0.0f, 100.0f) < v;
}

float SkillEngine::SkillValue(const std::string& valueTag) {
  float number = 0;
  if (ParseNumber(valueTag, number)) return number;
  const auto name = ValueNames().find(valueTag);
  if (name == ValueNames().end()) return 0;
  const ValueContext context{PlayerData, GetWorld(), RunRandom(GetEngine(), RunStream::Skills), TriggerEnemy()};
  const float value = name->second(context);
  return value > kValueCap ? kValueCap : value;
}

}  // namespace orb
