#pragma once
// A fighter's career file ("<Name>Career.txt") and its reward file ("<Name>CareerRewards.txt"): the
// stages won, the ladder's opponents by stage, and the page boxes collected.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/fighter_stats.h"

namespace zub {

namespace career_tags {
inline constexpr std::string_view CareerStage = "CareerStage";  // stages won, 0 to 130
inline constexpr std::string_view Career_Max_Stages = "Career_Max_Stages";
inline constexpr std::string_view Career_Opponent_Stage = "Career_Opponent_Stage";  // + stage number
inline constexpr std::string_view CareerBoxStage = "CareerBoxStage";  // reward file: boxes collected
}  // namespace career_tags

struct CareerFile {
  std::string fighter;  // the career fighter's Name

  bool has_ladder() const;  // stage 0's opponent is stored
  bool has_stage() const;
  // Stages won, brought into 0 to 130 whatever is stored; 0 when missing.
  int stage() const;
  void set_stage(int stage) const;
  std::optional<int> max_stages() const;
  // The stored opponents from stage 0 on, up to the first stage that has none.
  std::vector<std::string> ladder() const;
  void store_ladder(const std::vector<std::string>& opponents) const;
  std::string opponent(int stage) const;  // "" when missing

  // Page boxes collected; none when the reward file has no count yet.
  std::optional<int> boxes_collected() const;
  void set_boxes_collected(int boxes) const;
};

// The career fighter ("Current_Career_Fighter"): a name no template has, or none, becomes the
// lightweight's and is stored so.
std::string current_career_fighter();

// The template of a stage's opponent: the stored name's, or the class's dummy where no template has
// that name (logged), so that an old or damaged ladder still gives a fight.
const FighterStats* career_opponent(const CareerFile& file, const FighterStats& career, int stage);

}  // namespace zub
