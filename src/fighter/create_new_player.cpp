/*
 * Sets up the player's stored data when the scene loads. Awake runs write_first_start, whose
 * VeryFirstTime mark lets the defaults, the coin conversion and the slot fighters through once,
 * and then creates the online fighter if his file is missing. Both creating functions copy a
 * template and skip a fighter whose file exists, so repeating them overwrites nobody.
 */
#include "fighter/create_new_player.h"

#include <array>

#include "fighter/fighter_file_write.h"
#include "fighter/online_fighter_looks.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr int kDone = 1;

}  // namespace

SlotTemplates find_slot_templates(const TemplateFolder<FighterStats>& fighters) {
  SlotTemplates slots;
  // The marks are tested independently, so one template can fill several slots. The slots point at
  // the folder's own templates and must not outlive them.
  for (const auto& t : fighters.all()) {
    if (t.Your_Customize_Fighter_LW) slots.Light_Weight = &t;
    if (t.Your_Customize_Fighter_MW) slots.Middle_Weight = &t;
    if (t.Your_Customize_Fighter_HW) slots.Heavy_Weight = &t;
    if (t.Your_Customize_Fighter_Multiplayer) slots.Multiplayer = &t;
  }
  return slots;
}

std::optional<int> write_first_start(const Templates& templates, std::span<const std::string> demo_fighters) {
  auto& prefs = protected_prefs();
  bool first = prefs.get_int(keys::VeryFirstTime) == 0;
  // This block has its own mark: an installation that already carries VeryFirstTime still gets the
  // default names once.
  if (prefs.get_int(keys::VeryFirstTime2) == 0) {
    prefs.set_string(keys::Player1, kFirstPlayer1);
    prefs.set_string(keys::Player2, kFirstPlayer2);
    prefs.set_int(keys::VeryFirstTime2, kDone);
  }
  if (!first) return std::nullopt;
  // Repeated outside the block above: if only VeryFirstTime2 was set, Player2 is reset here while
  // Player1 keeps its name.
  prefs.set_string(keys::Player2, kFirstPlayer2);
  prefs.set_int(keys::AbillityPoints, 0);
  // 119 coins give 11 silver, the remainder being dropped; 109 give none and leave the Silver
  // balance untouched. Coins itself is not cleared, so the VeryFirstTime mark is what prevents a
  // second conversion.
  auto silver = legacy_silver(prefs.get_int(keys::Coins));
  if (silver) prefs.set_int(keys::Silver, *silver);
  for (const auto& demo : demo_fighters) {
    auto path = tag_path(demo, demo);
    if (saves().exists(path)) saves().remove(path);
  }
  plain_prefs().set_string(plain_keys::MenuScene, kFirstMenuScene);
  prefs.set_int(keys::VeryFirstTime, kDone);
  prefs.set_string(keys::Current_Career_Fighter, files::My_LW_Fighter);
  create_slot_fighters(find_slot_templates(templates.fighters));
  return silver;
}

void create_slot_fighters(const SlotTemplates& slots) {
  const std::array<std::pair<const FighterStats*, std::string_view>, 3> editable{{
      {slots.Light_Weight, files::My_LW_Fighter},
      {slots.Middle_Weight, files::My_MW_Fighter},
      {slots.Heavy_Weight, files::My_HW_Fighter},
  }};
  for (const auto& [slot, file] : editable) {
    if (!slot || saves().exists(file_path(file))) continue;
    // The writer gets a copy, so the shared template stays unchanged whatever happens to the
    // record.
    FighterStats fighter = *slot;
    Save_Custom_SaveFile(fighter, file, writers::CreateNewPlayer);
    add_owned(file);
  }
  protected_prefs().set_int(keys::Created_Fighter, kDone);
}

void create_online_fighter(const SlotTemplates& slots, const Templates& catalogues) {
  if (saves().exists(tag_path(files::My_Multiplayer_Fighter, tags::Name)) || !slots.Multiplayer) return;
  FighterStats fighter = *slots.Multiplayer;
  Save_Custom_SaveFile_Multiplayer(fighter, files::My_Multiplayer_Fighter, catalogues);
  add_owned(files::My_Multiplayer_Fighter);
}

void CreateNewPlayer::Awake() {
  ConvertedSilver = write_first_start(templates(), DemoFighters);
  if (ConvertedSilver && DemoThankYouBanner) DemoThankYouBanner->set_active(true);
  CreateMultiplayerFighter();
}

void CreateNewPlayer::CreateMultiplayerFighter() {
  create_online_fighter(find_slot_templates(templates().fighters), templates());
}

void CreateNewPlayer::CreateNewFighters() { create_slot_fighters(find_slot_templates(templates().fighters)); }

}  // namespace zub
