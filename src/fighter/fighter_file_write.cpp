/*
 * Turns a record and a set of writer options into one ordered run of tag saves. Derived fields are
 * refreshed just before the tag that reads them: the palette index before the hair colour, the
 * weight text before its tag, the style text inside save_style. The record is therefore changed
 * while it is being written, and the options decide which tags appear and which values replace the
 * record's own.
 */
#include "fighter/fighter_file_write.h"

#include "fighter/fighter_file_tags.h"
#include "fighter/store_keys.h"

namespace zub {
namespace {

// Without derive_style the text tag takes whatever FightinStyle_String already held, unless
// style_text replaces it.
void save_style(FighterStats& f, FighterFileTags& file, const WriterOptions& o) {
  if (o.derive_style) f.Fighting_Style();
  auto number = [&] {
    if (o.style_number)
      file.save(tags::fightingStyleInt, o.fixed_style_number.value_or(to_int(f.fightingStyle)));
  };
  auto text = [&] {
    file.save(tags::fightingStyle, std::string(o.style_text.value_or(f.FightinStyle_String)));
  };
  if (o.style_text_first) {
    text();
    number();
  } else {
    number();
    text();
  }
}

}  // namespace

void Save_Custom_SaveFile(FighterStats& f, std::string_view Fighter_File_Name, const WriterOptions& o) {
  FighterFileTags file(saves(), Fighter_File_Name);
  // A fixed value wins and is not divided: Health 500 with divisor 10 is saved as 50, but with
  // attributes set to 100 it is saved as 100.
  auto attribute = [&](float value) { return o.attributes.value_or(value / o.attribute_divisor); };
  auto shape = [&](float value) { return o.zero_body_shapes ? 0.0f : value; };

  file.save(tags::Name, f.Name);
  if (o.shown_name) file.save(tags::ShownName, f.ShownName);
  file.save(tags::Skin_Name, f.Skin_Name);
  file.save(tags::Surname, f.Surname);
  file.save(tags::CountryName, f.CountryName);
  file.save(tags::Prefab_MeshName, f.Prefab_MeshName);
  file.save(tags::PantsBool, f.PantsBool);
  file.save(tags::Shorts_Name, f.Shorts_Name);
  file.save(tags::Gloves_Name, f.Gloves_Name);
  // A haircolor outside the palette leaves ColorSwitchInt unchanged, so the earlier index is what
  // gets saved.
  if (o.hair_source == HairColourTag::palette_index) f.HairColorSwitch();
  int hair = o.hair_source == HairColourTag::palette_index ? f.ColorSwitchInt : o.hair_colour;
  file.save(tags::ColorEnum, hair);
  if (o.beard_colour) file.save(tags::ColorEnum_Beard, hair);
  file.save(tags::NormalMap_Name, f.NormalMap_Name);
  file.save(tags::SpecularMap_Name, f.SpecularMap_Name);
  file.save(tags::Tattoo_Name, f.Tattoo_Name);
  file.save(tags::Hair_Name, f.Hair_Name);
  file.save(tags::Beard_Name, f.Beard_Name);
  file.save(tags::Height, f.Height);
  file.save(tags::Fat, shape(f.Fat));
  file.save(tags::Muscle, shape(f.Muscle));
  if (o.face_shapes) {
    file.save(tags::Afro, f.Afrof);
    file.save(tags::Chinese, f.Chinesef);
  }
  file.save(tags::Health, attribute(f.Health));
  file.save(tags::Power, attribute(f.Power));
  file.save(tags::Speed, attribute(f.Speed));
  file.save(tags::Stamina, attribute(f.Stamina));
  file.save(tags::Defense, attribute(f.Defense));
  file.save(tags::IdleFloat, f.IdleFloat);
  f.Weight_Classes();
  file.save(tags::weightclass, f.WeightClassString);
  save_style(f, file, o);
  file.save(tags::haircolor, to_int(f.haircolor));
}

}  // namespace zub
