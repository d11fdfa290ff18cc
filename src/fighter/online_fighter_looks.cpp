/*
 * Gives a new online fighter its random appearance and writes it to its file. The item folders are
 * turned into lists of pointers, one name is picked from each, and the names are copied into the
 * record before the file is written. Hair colour alone bypasses the record and travels in the
 * writer's options.
 */
#include "fighter/online_fighter_looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "fighter/fighter_file_write.h"
#include "platform/log.h"

namespace zub {
namespace {

// A draw from 149 to 1048, divided by 100, gives skins 1 to 10 with the ends half as likely.
constexpr int kSkinDrawLow = 149;
constexpr int kSkinDrawHigh = 1048;
constexpr int kSkinDrawDivisor = 100;
constexpr int kHairColoursDrawn = 14;

// The item at a random index below count - leave_out (at least the first item).
std::string pick(const std::vector<const SkinScript*>& items, int leave_out, Random& random) {
  // Returns before drawing, so an empty folder also uses up no random number.
  if (items.empty()) return "";
  // The upper bound of range is exclusive: 5 items with leave_out 1 give indices 0 to 3, and a
  // single item still gives index 0.
  int choices = std::max(1, static_cast<int>(items.size()) - leave_out);
  return items[random.range(0, choices)]->NameString;
}

std::vector<const SkinScript*> items_of(const Templates& catalogues, std::string_view folder,
                                        bool thai_only) {
  std::vector<const SkinScript*> items;
  for (const auto& item : catalogues.item_folder(folder).all())
    if (!thai_only || item.MuayThai) items.push_back(&item);
  if (items.empty()) log::error("No items in {} for the online fighter's looks.", folder);
  return items;
}

}  // namespace

OnlineLooks draw_online_looks(const Templates& catalogues, Random& random) {
  OnlineLooks looks;
  // Integer division: 149 to 199 give Skin1 (51 draws), 200 to 299 Skin2 (100 draws), 1000 to 1048
  // Skin10 (49 draws).
  looks.skin = fmt::format("Skin{}", random.range(kSkinDrawLow, kSkinDrawHigh + 1) / kSkinDrawDivisor);
  looks.shorts = pick(items_of(catalogues, kShortsFolder, false), 1, random);
  looks.gloves = pick(items_of(catalogues, kGlovesFolder, true), 1, random);
  looks.hair_colour = random.range(0, kHairColoursDrawn);
  looks.tattoo = pick(items_of(catalogues, kTattoosFolder, false), 1, random);
  looks.hair = pick(items_of(catalogues, kHairsFolder, false), 0, random);
  return looks;
}

void Save_Custom_SaveFile_Multiplayer(FighterStats& Fighter, std::string_view Fighter_File_Name,
                                      const Templates& catalogues) {
  OnlineLooks looks = draw_online_looks(catalogues, random());
  Fighter.Skin_Name = looks.skin;
  Fighter.Shorts_Name = looks.shorts;
  Fighter.Gloves_Name = looks.gloves;
  Fighter.Tattoo_Name = looks.tattoo;
  Fighter.Hair_Name = looks.hair;
  WriterOptions options = writers::Save_Custom_SaveFile_Multiplayer;
  options.hair_colour = looks.hair_colour;
  Save_Custom_SaveFile(Fighter, Fighter_File_Name, options);
  log::info("Created the online fighter {} with random looks.", Fighter_File_Name);
}

}  // namespace zub
