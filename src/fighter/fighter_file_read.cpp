/*
 * Fills a fighter record from his saved file. Load_Saved_PlayerStats_To_GO wraps the file in
 * FighterFileTags, read_tags copies the tags straight into the record, and set_flags marks it only
 * once they have all been read. A DamagedTag thrown on the way ends the read and becomes a logged
 * false. The ReaderOptions decide which tags are wanted and how PantsBool and the roster flags
 * come out.
 */
#include "fighter/fighter_file_read.h"

#include <algorithm>

#include "fighter/fighter_file_tags.h"
#include "fighter/store_keys.h"
#include "platform/log.h"

namespace zub {
namespace {

// The name "NoShorts" gives true under no_shorts_or_marker but false under no_shorts, where it
// counts as a pair of shorts.
bool pants_from_shorts(PantsRule rule, std::string_view shorts) {
  if (rule == PantsRule::no_shorts_or_marker && shorts == kNoShortsMarker) return true;
  return shorts.empty();
}

void set_flags(FighterStats& fighter, std::string_view file, const ReaderOptions& options) {
  bool excluded = std::find(options.excluded.begin(), options.excluded.end(), file) != options.excluded.end();
  switch (options.flags) {
    case ReaderFlags::none:
      return;
    case ReaderFlags::your_fighter:
      fighter.YourFighter = true;
      return;
    case ReaderFlags::both_unless_excluded:
      // An excluded file leaves both flags as the record had them; it does not clear them.
      if (excluded) return;
      [[fallthrough]];
    case ReaderFlags::both:
      fighter.QuickFight = true;
      fighter.YourFighter = true;
  }
}

void read_tags(FighterStats& f, const FighterFileTags& file, const ReaderOptions& options) {
  f.Name = file.text(tags::Name);
  if (options.shown_name) f.ShownName = file.text_if(tags::ShownName).value_or(f.ShownName);
  f.Skin_Name = file.text(tags::Skin_Name);
  f.Surname = file.text(tags::Surname);
  f.CountryName = file.text(tags::CountryName);
  f.Prefab_MeshName = file.text(tags::Prefab_MeshName);
  // Read under each PantsRule, even where the result is replaced below, so a file without this tag
  // counts as damaged for every screen.
  f.PantsBool = file.flag(tags::PantsBool);
  if (options.shorts_name) f.Shorts_Name = file.text(tags::Shorts_Name);
  if (options.face_shapes) {
    f.Afrof = file.number_if(tags::Afro).value_or(f.Afrof);
    f.Chinesef = file.number_if(tags::Chinese).value_or(f.Chinesef);
  }
  // Has to follow the Shorts_Name read, or the rule would judge the template's shorts instead of
  // the file's.
  if (options.pants != PantsRule::tag) f.PantsBool = pants_from_shorts(options.pants, f.Shorts_Name);
  f.Gloves_Name = file.text(tags::Gloves_Name);
  // The cast checks no range: a stored 99 lands in haircolor as it is, and later users of the
  // record must expect that.
  f.haircolor = static_cast<HairColor>(file.whole(tags::ColorEnum));
  f.NormalMap_Name = file.text(tags::NormalMap_Name);
  f.SpecularMap_Name = file.text(tags::SpecularMap_Name);
  f.Tattoo_Name = file.text(tags::Tattoo_Name);
  f.Hair_Name = file.text(tags::Hair_Name);
  f.Beard_Name = file.text(tags::Beard_Name);
  f.Height = file.whole(tags::Height);
  f.Fat = file.number(tags::Fat);
  f.Muscle = file.number(tags::Muscle);
  f.Health = file.number(tags::Health);
  f.Power = file.number(tags::Power);
  f.Speed = file.number(tags::Speed);
  f.Stamina = file.number(tags::Stamina);
  f.Defense = file.number(tags::Defense);
  f.IdleFloat = file.number(tags::IdleFloat);
  f.WeightClassString = file.text(tags::weightclass);
  f.FightinStyle_String = file.text(tags::fightingStyle);
  if (options.style_number) {
    if (auto style = file.whole_if(tags::fightingStyleInt))
      f.fightingStyle = static_cast<FightingStyle>(*style);
  }
}

}  // namespace

bool Load_Saved_PlayerStats_To_GO(FighterStats& Fighter, std::string_view Player_SaveFileName,
                                  const ReaderOptions& options) {
  try {
    read_tags(Fighter, FighterFileTags(saves(), Player_SaveFileName), options);
  } catch (const DamagedTag& damage) {
    log::error("Fighter file {} is damaged: tag {} is {}; showing the rest from the template.",
               Player_SaveFileName, damage.tag, damage.problem);
    return false;
  }
  set_flags(Fighter, Player_SaveFileName, options);
  return true;
}

}  // namespace zub
