#include "progress/ChaosText.h"

#include <array>

namespace orb {

namespace {

const std::string kSmall = "\n<size=" + std::to_string(20) + "><color=#404040>（";
const std::string kSmallEnd = "）</color></size>";

std::string LevelText(int level, size_t finishedCurses) {
  static const std::array<std::string, 16> texts = {
      "",
      "【混沌1】\n新怪物[怪巫]会在流程中出现。" + kSmall + "怪巫：拥有治疗能力，会在行动时给随机一个敌人回复生命值。" + kSmallEnd,
      "【混沌2】\n我方生命值上限-5，各关卡等级的怪物初始生命值+2，不包含怪物的特殊能力所召唤的单位。",
      "【混沌3】\n我方每次升级所需的经验上限+1，新怪物[鬼火]会在流程中出现。" + kSmall +
          "鬼火：拥有远程攻击能力，本回合受击时会按受伤量减少远程攻击力，远程攻击力不为0的话，会在行动时对玩家造成远程伤害。" +
          kSmallEnd,
      "【混沌4】\n我方生命值上限-5，BOSS每回合都会进行远程攻击。",
      "【混沌5】\nBOSS召唤的怪物初始生命值+5，新怪物[史莱姆]会在流程中出现。" + kSmall +
          "史莱姆：拥有分裂能力，行动时会在除最底一行外的随机一个空位生成小史莱姆，小史莱姆为无经验奖励的敌人。" + kSmallEnd,
      "【混沌6】\n我方生命值上限-10，[怪巫]和[鬼火]的特殊能力效果增强。",
      "【混沌7】\nBOSS的初始生命值+100，新怪物[晶蟹]会在流程中出现。" + kSmall +
          "晶蟹：拥有元素减伤能力，行动时会随机一种接下来要抵抗的元素类型，对应的元素攻击命中该敌人时，该敌人受到的伤害-1，"
          "仅对元素攻击本身造成的伤害拥有该效果。" +
          kSmallEnd,
      "【混沌8】\nBOSS远程攻击的伤害增加，各关卡等级的怪物初始生命值+3，不包含怪物的特殊能力所召唤的单位。",
      "【混沌9】\nBOSS会召唤所有类型的怪物，新怪物[魔像]会在流程中出现。" + kSmall +
          "魔像：拥有保护能力，行动时会在同列的下个格子底部生成一个石碑，石碑会阻挡元素子弹直至被破坏或我方回合结束，"
          "且不被视为敌人。" +
          kSmallEnd,
      "【混沌10】\n[魔像]和[史莱姆]的特殊能力效果增强，我方每回合开始时，面板上若干数量的元素球变为无元素球。" + kSmall +
          "无元素球：和其他元素球一样可被消除，但消除时无法生成任何元素攻击。" + kSmallEnd,
      "【混沌11】\nBOSS召唤的怪物初始生命值+10，新怪物[幽魂]会在流程中出现。" + kSmall +
          "幽魂：拥有诅咒能力，行动时将面板上若干数量的元素球变为无元素球，死亡时也会触发该能力但效果只有一半。" + kSmallEnd,
      "【混沌12】\n每回合开始时的无元素球转变数量增多，且每次主动消除无元素球时会失去2点生命值。" + kSmall +
          "因为该效果而触发的生命值流失无法触发受击相关的技能效果。" + kSmallEnd,
      "【混沌13】\nBOSS的初始生命值+100，且拥有随机一种元素形态。\n<size=" + std::to_string(20) +
          "><color=#404040>·地形态：每次被元素攻击击中时，受到的该元素攻击伤害-1，且有40%概率强制反伤1点伤害。\n"
          "·水形态：行动时回复20点生命值，此时场上每有1个其他怪物该回复量+5(最多回复40点)。\n"
          "·火形态：远程攻击的伤害增加8点，此时面板上每有一个火元素球有2%概率会再增加8点伤害。\n"
          "·风形态：每次被元素攻击击中，有2%概率我方行动步数-1，否则该概率+2%(最多40%)至回合结束。</color></size>",
      "【混沌14】\n除[晶蟹]外，所有怪物的特殊能力效果增强，刷新技能所需的金币消耗量增加。",
      "",
  };
  if (level == 15)
    return "【混沌15】\n每局游戏开始时，需自选一项额外诅咒，BOSS的初始生命值+100。" + kSmall + "已完成诅咒：" +
           std::to_string(finishedCurses) + "/16" + kSmallEnd;
  return texts[static_cast<size_t>(level)];
}

}  // namespace

std::string ChaosText::HighLightText(const std::string& text, int level, int difficulty) {
  if (level == difficulty) return "<color=#b96818>" + text + "</color>";
  return text + "\n<size=10>  </size>\n";
}

std::string ChaosText::Describe(int difficulty, std::size_t finishedCurses) {
  if (difficulty <= 0) return "当前无任何混沌效果";
  std::string text;
  for (int level = 1; level <= difficulty && level <= 15; ++level)
    text += HighLightText(LevelText(level, finishedCurses), level, difficulty);
  return text +
         "\n<size=8>  </size>\n<size=20><color=#a6250a>· 以上混沌效果都会生效\n· "
         "特殊怪物的能力仅会在未发起攻击时生效</color></size>";
}

}  // namespace orb
