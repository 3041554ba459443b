// The enemy kinds by their EnemyID, as the enemy table and the run save number them.
#pragma once

namespace orb::enemies {

inline constexpr int kBat = 0;
inline constexpr int kWisp = 1;
inline constexpr int kWitch = 2;
inline constexpr int kGolem = 3;
inline constexpr int kCrystalCrab = 4;
inline constexpr int kSlime = 5;
inline constexpr int kGhost = 6;
inline constexpr int kSmallSlime = 8;  // what a slime splits into
inline constexpr int kStone = 9;       // the golem's stone: not tagged "Enemy"
inline constexpr int kBoss = 10;       // the bat king; 11 to 14 are its earth, water, fire and wind forms
inline constexpr int kBossEarth = 11;
inline constexpr int kBossWater = 12;
inline constexpr int kBossFire = 13;
inline constexpr int kBossWind = 14;

// The boss in any of its forms.
constexpr bool IsBoss(int id) { return id >= kBoss; }
// The six special kinds (wisp to ghost), which may each be switched on by the chaos level.
constexpr bool IsSpecial(int id) { return id >= kWisp && id <= kGhost; }

}  // namespace orb::enemies
