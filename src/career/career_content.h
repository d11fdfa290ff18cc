#pragma once
// The career's designer data: the closing fighters of each weight class, the page boxes' rewards and
// the champion rewards (content/career/career.yaml).
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "career/career_ladder.h"
#include "fighter/fighter_enums.h"

namespace zub {

struct BoxRewards {
  int first_gold = 100;
  int gold_step = 25;
  int box_20_gold = 2000;
  int late_gold = 1000;
  int last_gold = 3000;
  int ability_points = 100;
  int boosts = 5;
};

struct ChampionReward {
  int stage = 0;
  int gold = 0;
  int permanent_boosts = 0;
};

struct CareerContent {
  std::map<WeightClass, LadderClass> classes;  // a class without an entry has no career
  BoxRewards boxes;
  std::vector<ChampionReward> champion_rewards;

  const LadderClass* closing(WeightClass weight) const;
};

// Reads content_root/career/career.yaml. A missing fighter, or a class whose roster cannot fill a
// ladder for every fighter that may play it, stops loading with one content::Error naming the file and line.
CareerContent load_career_content(const std::filesystem::path& content_root,
                                  const TemplateFolder<FighterStats>& fighters);

// The running game's career data, read from the assets on first use.
const CareerContent& career_content();
void set_career_content(CareerContent content);

}  // namespace zub
