/*
 * Prepares the two fighters of a career bout for display and stores their names under the Player1
 * and Player2 keys. The player's fighter is his template with saved stats loaded over it; the
 * opponent is the chosen stage's template scaled to a target strength.
 */
#include "career/load_career_fighters.h"

#include "career/career_file.h"
#include "career/career_ladder.h"
#include "fighter/fighter_file_read.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {

void scale_to_strength(FighterStats& r, float target) {
  const float sum = r.Health + r.Power + r.Stamina + r.Speed + r.Defense;
  if (sum <= 0) return;
  // One factor for all five keeps their proportions: a sum of 500 and a target of 750 multiply
  // each by 1.5. A sum of zero was turned away above, as it can't be divided by.
  const float d = target / sum;
  r.Health *= d;
  r.Stamina *= d;
  r.Power *= d;
  r.Defense *= d;
  r.Speed *= d;
}

void Load_Career_Fighters::Start() {
  const std::string fighter = current_career_fighter();
  const FighterStats* career = templates().fighters.get(fighter);
  if (!career) return;
  // Works on a copy, so the saved stats don't alter the shared template.
  Script_Prefab_Player1 = *career;
  Load_Saved_PlayerStats_To_GO(Script_Prefab_Player1, career->Name, readers::Load_Career_Fighters);
  protected_prefs().set_string(keys::Player1, Script_Prefab_Player1.Name);
  Player1Labels.show(Script_Prefab_Player1, permanent_boost_percent(Script_Prefab_Player1.Name));
  if (Player1.anchor) Player1.show(Script_Prefab_Player1);

  const CareerFile file{fighter};
  const int chosen = protected_prefs().get_int(keys::Current_Career_Opponent_Int);
  if (StageText) StageText->text = "STAGE " + std::to_string(std::clamp(chosen, 0, kCareerStages - 1) + 1);
  const FighterStats* opponent = career_opponent(file, *career, chosen);
  if (!opponent) {
    log::warn("career: {} has no opponent at stage {}", fighter, chosen);
    return;
  }
  Script_Prefab_Player2 = *opponent;
  // The target follows the stages won, not the stage chosen: with 50 won, a rematch at stage 10 is
  // still scaled to 5220.
  scale_to_strength(Script_Prefab_Player2, stage_strength_target(file.stage()));
  Player2Labels.show(Script_Prefab_Player2, 0);
  Player2.opponent = true;
  if (Player2.anchor) Player2.show(Script_Prefab_Player2);
  protected_prefs().set_string(keys::Player2, Script_Prefab_Player2.Name);
}

std::vector<Object*> Load_Career_Fighters::shown_models() const {
  std::vector<Object*> models;
  for (Object* body : {Player1.body, Player2.body})
    if (body) models.push_back(body);
  return models;
}

}  // namespace zub
