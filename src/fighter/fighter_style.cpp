// The record's weight class and fighting style.
#include <array>

#include "fighter/fighter_stats.h"
#include "platform/log.h"

namespace zub {
namespace {

struct StyleData {
  std::string_view text;  // also the style template's name under "Styles/"
  float ground_percentage;
  std::int32_t ground_steps;
  std::string_view grappling;  // last button: "CD" clinch for kickboxing, "CK" knee clinch for Muay Thai
};

constexpr std::array<StyleData, 8> kStyles{{
    {"KICKBOXING", 20, 1, "CD"},
    {"KICKBOXING BRAWL", 50, 3, "CD"},
    {"KICKBOXING ORIGINS", 20, 1, "CD"},
    {"K1", 60, 3, "CD"},
    {"MUAY THAI", 20, 1, "CK"},
    {"MUAY THAI TRADITIONAL", 20, 1, "CK"},
    {"MUAY THAI ORIGINS", 20, 1, "CK"},
    {"MUAY THAI EXTREME", 20, 1, "CK"},
}};

// Kick, punch, kick, three times over, before the grappling button.
constexpr std::array<std::string_view, 3> kButtonGroup{"K", "P", "K"};
constexpr int kButtonGroups = 3;
constexpr float kStyleDamageFactor = 1;

}  // namespace

void FighterStats::Weight_Classes() {
  WeightClass_List.clear();
  auto index = to_int(weightclass);
  if (index < 0 || index >= static_cast<std::int32_t>(enum_names<WeightClass>().size())) return;
  WeightClassString = enum_names<WeightClass>()[index];
  WeightClass_List.push_back(WeightClassString);
}

void FighterStats::Fighting_Style() {
  FightingStyle_Order_List.clear();
  auto index = to_int(fightingStyle);
  if (index < 0 || index >= static_cast<std::int32_t>(kStyles.size())) {
    log::warn("NOTHING");
    return;
  }
  const StyleData& style = kStyles[index];
  for (int group = 0; group < kButtonGroups; ++group)
    for (auto button : kButtonGroup) FightingStyle_Order_List.emplace_back(button);
  FightingStyle_Order_List.emplace_back(style.grappling);
  FightinStyle_String = style.text;
  GroundPercentage = style.ground_percentage;
  GroundStepsInt = style.ground_steps;
  PunchDmg = SpecialKickDmg = SpecialPunchDmg = kStyleDamageFactor;
}

}  // namespace zub
