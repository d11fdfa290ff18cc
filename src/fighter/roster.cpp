/*
 * Tells which fighters the player owns and builds the choosable ones in two steps: the templates
 * are filtered first, then copied and overwritten from their saved files.
 */
#include "fighter/roster.h"

#include "fighter/fighter_file_read.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub {

bool owned(std::string_view fighter) { return saves().exists(tag_path(files::ALL_MY_FIGHTERS, fighter)); }

void add_owned(std::string_view fighter) {
  if (!owned(fighter)) saves().save(tag_path(files::ALL_MY_FIGHTERS, fighter), fighter);
}

std::vector<const FighterStats*> roster_templates(const TemplateFolder<FighterStats>& fighters) {
  std::vector<const FighterStats*> roster;
  for (const auto& t : fighters.all())
    if (owned(t.Name) && !t.Your_Customize_Fighter_Multiplayer &&
        t.WeightClassString != enum_names<WeightClass>()[to_int(WeightClass::Heavyweight)])
      roster.push_back(&t);
  return roster;
}

std::vector<FighterStats> load_roster(const TemplateFolder<FighterStats>& fighters) {
  std::vector<FighterStats> roster;
  for (const FighterStats* t : roster_templates(fighters)) {
    // The copy is what gets changed, so the shared template keeps its own values.
    FighterStats& fighter = roster.emplace_back(*t);
    if (fighter.Name != files::My_Multiplayer_Fighter)
      Load_Saved_PlayerStats_To_GO(fighter, fighter.Name, readers::LoadCustomPlayers);
    // Runs after the load, since the weight text has to match the record just read.
    fighter.Weight_Classes();
  }
  return roster;
}

}  // namespace zub
