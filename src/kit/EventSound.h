// The sounds of the battle's events that have no sound of their own in the rules: each clip and its channel.
#pragma once

#include <array>

namespace orb {

// A clip and the channel it plays on, at the effects' volume. These channels lie above the rules' seven, so none
// of these sounds ever cuts off a hurt, a kill or a level-up; sounds that share a channel never need to overlap.
struct EventSound {
  const char* clip;
  int channel;
};

namespace sounds {

// The round banner's: a level's (and the game's) start, each side's round, the boss's arrival.
inline constexpr EventSound kLevelStart{"SE_LevelStart", 7};
inline constexpr EventSound kPlayerRound{"SE_PlayerRound", 7};
inline constexpr EventSound kEnemyRound{"SE_EnemyRound", 7};
inline constexpr EventSound kBossArrive{"SE_BossArrive", 7};
// The player's own gains that show no skill animation.
inline constexpr EventSound kPlayerHeal{"SE_PlayerHeal", 8};
inline constexpr EventSound kStepGain{"SE_StepGain", 9};
// The enemies' abilities.
inline constexpr EventSound kEnemyShot{"SE_EnemyShot", 10};
inline constexpr EventSound kGolemStone{"SE_GolemStone", 11};
inline constexpr EventSound kSlimeSplit{"SE_SlimeSplit", 12};
inline constexpr EventSound kNoElement{"SE_NoElement", 13};
inline constexpr EventSound kCrabResist{"SE_CrabResist", 14};
// The treasure box.
inline constexpr EventSound kBoxHit{"SE_BoxHit", 15};
inline constexpr EventSound kBoxGold{"SE_BoxGold", 16};
// The shop and the curse choice, modal windows one at a time; the buttons' own click still sounds on its channel.
inline constexpr EventSound kSkillBuy{"SE_SkillBuy", 17};
inline constexpr EventSound kShopRedraw{"SE_ShopRedraw", 17};
inline constexpr EventSound kCurseChosen{"SE_CurseChosen", 17};

inline constexpr std::array kAll = {kLevelStart, kPlayerRound, kEnemyRound, kBossArrive, kPlayerHeal, kStepGain,
                                    kEnemyShot,  kGolemStone,  kSlimeSplit, kNoElement,  kCrabResist, kBoxHit,
                                    kBoxGold,    kSkillBuy,    kShopRedraw, kCurseChosen};

constexpr int LastChannel() {
  int last = 0;
  for (const EventSound& sound : kAll) last = sound.channel > last ? sound.channel : last;
  return last;
}

}  // namespace sounds
}  // namespace orb
