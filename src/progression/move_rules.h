#pragma once
// The arithmetic of the move-set screen: a move's damage as the fight will deal it, the prices of a
// level, and the range of styles that each weight class browses.
#include <string_view>

namespace zub {

inline constexpr int kMostMoveLevel = 10;
inline constexpr int kMoveLevelPrice = 10;    // gold per level of the level reached
inline constexpr int kGroundLevelPrice = 25;  // the ground panel's shown price: 25 a level
inline constexpr int kGroundBasePrice = 50;   // plus 50
inline constexpr float kLevelDivisor = 6.666f;

// BaseDamage × (P / 2000 + 0.1 + S × (P / 2000 × 0.5) / 2000) × (level / 6.666 + 1).
constexpr float shown_move_damage(float base, float power, float speed, int level) {
  const float p = power / 2000.0f;
  return base * (p + 0.1f + speed * (p * 0.5f) / 2000.0f) *
         (static_cast<float>(level) / kLevelDivisor + 1.0f);
}

constexpr int upgrade_price(int level) { return level * kMoveLevelPrice; }
constexpr int ground_price(int level) { return kGroundLevelPrice * level + kGroundBasePrice; }

// The clinch moves have no level and no damage of their own.
constexpr bool is_clinch(std::string_view name) { return name == "Clinch" || name == "Knee Clinch"; }

// The style `delta` steps from `index` among `count` styles: a lightweight browses the first half, a
// middleweight (and the online fighter) the rest from the fifth; another class steps without a range.
constexpr int style_step(int index, int delta, int weight_class, int count) {
  const int moved = index + delta;
  if (weight_class == 0) {
    const int half = count / 2;
    if (moved < 0) return half - 1;
    if (moved >= half) return 0;
    return moved;
  }
  if (weight_class == 1) {
    if (moved <= 3) return count - 1;
    if (moved > count - 1) return 4;
    return moved;
  }
  return moved;
}

}  // namespace zub
