/*
 * Keeps a fighter's career progress in saves(), under tags built from the fighter's name, so a
 * CareerFile holds no loaded state and its methods go to the store on each call. The ladder is one
 * entry per stage plus a count, and the box count lives under a separate reward file. Two free
 * functions turn stored names into templates and fall back to another fighter when a name matches
 * none.
 */
#include "career/career_file.h"

#include <algorithm>

#include "career/career_content.h"
#include "career/career_ladder.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

std::string career_tag(const CareerFile& file, std::string_view tag) {
  return tag_path(files::career(file.fighter), tag);
}
std::string reward_tag(const CareerFile& file) {
  return tag_path(std::string(file.fighter) + "CareerRewards", career_tags::CareerBoxStage);
}
std::string opponent_tag(const CareerFile& file, int stage) {
  return career_tag(file, std::string(career_tags::Career_Opponent_Stage) + std::to_string(stage));
}

}  // namespace

bool CareerFile::has_ladder() const { return saves().exists(opponent_tag(*this, 0)); }
bool CareerFile::has_stage() const { return saves().exists(career_tag(*this, career_tags::CareerStage)); }

int CareerFile::stage() const {
  // The upper bound is 130, not 129, because 130 means the whole ladder is won. Code that needs a
  // stage to fight has to bring it down to 129 first, as career_opponent does.
  return std::clamp(saves().load_int(career_tag(*this, career_tags::CareerStage)), 0, kCareerStages);
}
void CareerFile::set_stage(int stage) const {
  saves().save(career_tag(*this, career_tags::CareerStage), stage);
}

std::optional<int> CareerFile::max_stages() const {
  const std::string tag = career_tag(*this, career_tags::Career_Max_Stages);
  if (!saves().exists(tag)) return std::nullopt;
  return saves().load_int(tag);
}

std::vector<std::string> CareerFile::ladder() const {
  std::vector<std::string> opponents;
  // A gap ends the list: with stages 0 to 99 and 101 stored, 100 names come back, so an index in
  // the result is also the stage number.
  for (int s = 0; s < kCareerStages && saves().exists(opponent_tag(*this, s)); ++s)
    opponents.push_back(saves().load_string(opponent_tag(*this, s)));
  return opponents;
}

void CareerFile::store_ladder(const std::vector<std::string>& opponents) const {
  for (std::size_t s = 0; s < opponents.size(); ++s) saves().save(opponent_tag(*this, int(s)), opponents[s]);
  saves().save(career_tag(*this, career_tags::Career_Max_Stages), int(opponents.size()));
}

std::string CareerFile::opponent(int stage) const { return saves().load_string(opponent_tag(*this, stage)); }

std::optional<int> CareerFile::boxes_collected() const {
  if (!saves().exists(reward_tag(*this))) return std::nullopt;
  return saves().load_int(reward_tag(*this));
}
void CareerFile::set_boxes_collected(int boxes) const { saves().save(reward_tag(*this), boxes); }

std::string current_career_fighter() {
  std::string name = protected_prefs().get_string(keys::Current_Career_Fighter);
  if (name.empty() || !templates().fighters.get(name)) {
    if (!name.empty()) log::warn("career: no fighter \"{}\"; back to the lightweight", name);
    // The lightweight's own template is not looked up here, so callers still have to test their
    // lookup for null.
    name = std::string(files::My_LW_Fighter);
    protected_prefs().set_string(keys::Current_Career_Fighter, name);
  }
  return name;
}

// Null comes back when the class has no closing entry or its dummy has no template, so the caller
// must test the result.
const FighterStats* career_opponent(const CareerFile& file, const FighterStats& career, int stage) {
  const std::string name = file.opponent(std::clamp(stage, 0, kCareerStages - 1));
  if (const FighterStats* found = templates().fighters.get(name)) return found;
  log::warn("career: stage {} of {} names no fighter (\"{}\")", stage, file.fighter, name);
  const LadderClass* closing = career_content().closing(career.weightclass);
  if (closing) return templates().fighters.get(closing->dummy);
  return nullptr;
}

}  // namespace zub
