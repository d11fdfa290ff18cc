#pragma once
// The fighter-file writer: saves a record whole into the fighter file of that name. One routine; each
// screen that creates a fighter file passes the options of its copy (the constants below). It does not
// touch the owned-fighters file: callers add the owned tag themselves.
#include <optional>
#include <string_view>

#include "fighter/fighter_stats.h"
#include "fighter/templates.h"

namespace zub {

// What "ColorEnum" (and "ColorEnum_Beard") hold.
enum class HairColourTag {
  fixed,          // WriterOptions::hair_colour
  palette_index,  // the record's palette index, after HairColorSwitch
};

struct WriterOptions {
  bool shown_name = true;  // write "ShownName"
  HairColourTag hair_source = HairColourTag::fixed;
  int hair_colour = 0;
  bool beard_colour = true;         // write "ColorEnum_Beard"
  bool zero_body_shapes = false;    // "Fat" and "Muscle" 0 instead of the record's
  bool face_shapes = false;         // write "Afro" and "Chinese"
  std::optional<float> attributes;  // the five attributes all this value instead of the record's
  float attribute_divisor = 1;      // the record's attributes are divided by it
  bool derive_style = true;         // run Fighting_Style before the style tags
  bool style_number = true;         // write "fightingStyleInt"
  std::optional<int> fixed_style_number;
  std::optional<std::string_view> style_text;  // "fightingStyle" instead of the record's style text
  bool style_text_first = false;               // "fightingStyle" before "fightingStyleInt"
};

// Writes every tag in order. Runs Weight_Classes (and, as the options say, Fighting_Style and
// HairColorSwitch) on Fighter first; those change only its derived fields. Checks no value.
void Save_Custom_SaveFile(FighterStats& Fighter, std::string_view Fighter_File_Name,
                          const WriterOptions& options);

// The online fighter's copy: random looks from the item catalogues, then the writer with
// writers::Save_Custom_SaveFile_Multiplayer.
void Save_Custom_SaveFile_Multiplayer(FighterStats& Fighter, std::string_view Fighter_File_Name,
                                      const Templates& catalogues);

inline constexpr int kFirstStartHairColour = to_int(HairColor::Black);
inline constexpr int kEditorHairColour = to_int(HairColor::Green);
inline constexpr int kOnlineStyleNumber = to_int(FightingStyle::Muay_Thai);
inline constexpr float kStoreAttributeDivisor = 10;

namespace writers {
// First start, for the three editable fighters.
inline constexpr WriterOptions CreateNewPlayer{.hair_colour = kFirstStartHairColour,
                                               .zero_body_shapes = true,
                                               .attributes = kNewFighterAttribute,
                                               .style_text = "Boxing"};
// The online fighter; its hair colour is drawn with the other looks.
inline constexpr WriterOptions Save_Custom_SaveFile_Multiplayer{.zero_body_shapes = true,
                                                                .attributes = kNewFighterAttribute,
                                                                .derive_style = false,
                                                                .fixed_style_number = kOnlineStyleNumber,
                                                                .style_text = "BJJ"};
// The fighter editor, when the slot's file does not exist yet.
inline constexpr WriterOptions Create_CustomizeCharacter{
    .shown_name = false, .hair_colour = kEditorHairColour, .beard_colour = false, .style_number = false};
// The fighter store, after a purchase with gold.
inline constexpr WriterOptions Store_Fighter{.hair_source = HairColourTag::palette_index,
                                             .face_shapes = true,
                                             .attribute_divisor = kStoreAttributeDivisor};
// Unboxing a fighter: as the store, with the style text first.
inline constexpr WriterOptions Unboxing{.hair_source = HairColourTag::palette_index,
                                        .face_shapes = true,
                                        .attribute_divisor = kStoreAttributeDivisor,
                                        .style_text_first = true};
}  // namespace writers

}  // namespace zub
