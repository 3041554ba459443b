#include "screens/EnemyInfWindow.h"

#include <array>

#include "kit/LabelText.h"
#include "platform/SceneObject.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

// The position in the array is the enemy ID, so entries can't be reordered or removed. The empty
// strings at 7 and 9 hold their places: without them the entry for 10 would slide down to 8.
const std::array<std::string, 15> kEnemyTexts = {
    "【蝙蝠】\n无任何特殊能力。",
    "【鬼火】\n拥有远程攻击能力，本回合受击时会按受伤量减少远程攻击力，远程攻击力不为0的话，会在行动时对玩家造成远程伤害。",
    "【怪巫】\n拥有治疗能力，会在行动时给随机一个敌人回复生命值。",
    "【魔像】\n拥有保护能力，行动时会在同列的下个格子底部生成一个石碑，石碑会阻挡元素子弹直至被破坏或我方回合结束，且不被视为敌人。",
    "【晶蟹】\n拥有元素减伤能力，行动时会随机一种要抵抗的元素类型，对应的元素攻击命中该敌人时，该敌人受到的伤害-1，仅对元素攻击本身造成的伤害拥有该效果。",
    "【史莱姆】\n拥有分裂能力，行动时会在除最底一行外的随机一个空位生成小史莱姆，小史莱姆为无经验奖励的敌人。",
    "【幽魂】\n拥有诅咒能力，行动时将面板上若干数量的元素球变为无元素球，死亡时也会触发该能力但效果只有一半。",
    "",
    "【小史莱姆】\n史莱姆的分裂能力生成的敌人，无任何特殊能力。",
    "",
    "【蝙蝠王】\nBoss级敌人，会持续不断召唤小怪进攻，且随着混沌等级提升会拥有更多特殊能力。",
    "【蝙蝠王·地形态】\nBoss级敌人，在普通形态蝙蝠王的基础上拥有以下能力：\n<color=#633710>每次被元素攻击击中时，受到的该元素攻击伤害-1，且有40%概率强制反伤1点伤害。</color>",
    "【蝙蝠王·水形态】\nBoss级敌人，在普通形态蝙蝠王的基础上拥有以下能力：\n<color=#633710>行动时回复20点生命值，此时每有1个其他怪物回复量+5(最多回复40点)。</color>",
    "【蝙蝠王·火形态】\nBoss级敌人，在普通形态蝙蝠王的基础上拥有以下能力：\n<color=#633710>远程攻击的伤害增加8点，此时面板上每有一个火元素球有2%概率会再增加8点伤害。</color>",
    "【蝙蝠王·风形态】\nBoss级敌人，在普通形态蝙蝠王的基础上拥有以下能力：\n<color=#633710>每次被元素攻击击中，有2%概率我方行动步数-1，否则该概率+2%(最多40%)至回合结束。</color>",
};

}  // namespace

const std::string& EnemyInfWindow::EnemyText(int enemyID) {
  static const std::string kNone;
  // The range is checked on the signed value, since a negative ID cast to size_t would become a
  // huge index. Both -1 and 15 give the empty text.
  if (enemyID < 0 || enemyID >= static_cast<int>(kEnemyTexts.size())) return kNone;
  return kEnemyTexts[static_cast<size_t>(enemyID)];
}

void EnemyInfWindow::OpenWindow(int enemyID) {
  SetLabelText(enemyContent, EnemyText(enemyID));
  Show();
}

}  // namespace orb
