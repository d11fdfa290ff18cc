/*
 * Opens a fighter file over its template, shows it, and opens another when a tab is pressed. Start
 * finds the templates and writes a missing file; show_tab loads the chosen tab's file and then
 * refreshes the pages. Both fill DummyFighter before calling CreatePlayer1, which builds the
 * header and model from it. The stored tab number is shared state: editor_file reads it afresh on
 * each call, so show_tab must store the new tab before anything asks for the file. Online, one
 * file serves all three tabs and the number selects the weight class.
 */
#include "editor/fighter_editor.h"

#include "editor/custom_clothes.h"
#include "editor/custom_hairs_beards.h"
#include "editor/customize_body.h"
#include "editor/player_info.h"
#include "fighter/create_new_player.h"
#include "fighter/fighter_file_read.h"
#include "fighter/fighter_file_write.h"
#include "fighter/looks.h"
#include "fighter/looks_rows.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// The tab number indexes both tables and WeightImageList, so their order must agree: tab 1 is
// My_MW_Fighter, "Middleweight" and the second image.
constexpr std::string_view kTabFiles[] = {files::My_LW_Fighter, files::My_MW_Fighter, files::My_HW_Fighter};
constexpr std::string_view kWeightNames[] = {"Lightweight", "Middleweight", "Heavyweight"};
constexpr glm::vec4 kTabOff{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kTabOn{1, 1, 1, 1};

bool valid_tab(int tab) { return tab >= 0 && tab < 3; }

editor::WeightFlags flags_for(int tab) { return {.light = tab == 0, .middle = tab == 1, .heavy = tab == 2}; }

}  // namespace

std::optional<std::string> editor_file(bool multiplayer) {
  if (multiplayer) return std::string(files::My_Multiplayer_Fighter);
  const int tab = protected_prefs().get_int(keys::Current_Custom_Fighter);
  if (!valid_tab(tab)) return std::nullopt;
  return std::string(kTabFiles[tab]);
}

SkinnedMeshRenderer* Create_CustomizeCharacter::mesh() const {
  return model() ? body_mesh(*model()) : nullptr;
}

// Null means either a tab outside 0 to 2 or a template that was not set; Start and show_tab both
// stop on it before loading.
const FighterStats* Create_CustomizeCharacter::slot(int tab) const {
  switch (tab) {
    case 0:
      return Light_Weight;
    case 1:
      return Middle_Weight;
    case 2:
      return Heavy_Weight;
  }
  return nullptr;
}

void Create_CustomizeCharacter::Load_Custom_Fighter(const FighterStats& slot, const std::string& file) {
  // Replacing the whole record first keeps the previously open fighter's values from showing
  // through where the file gives none.
  DummyFighter = slot;
  // A damaged file is logged by the reader; the rest keeps the template's values.
  Load_Saved_PlayerStats_To_GO(DummyFighter, file, readers::Load_Custom_Fighter);
}

void Create_CustomizeCharacter::Save_Custom_SaveFile(const FighterStats& Fighter, const std::string& file) {
  FighterStats written = Fighter;
  // The zub:: is needed: inside the class the bare name finds this member, which hides the free
  // function.
  zub::Save_Custom_SaveFile(written, file, writers::Create_CustomizeCharacter);
}

void Create_CustomizeCharacter::Start() {
  const SlotTemplates slots = find_slot_templates(templates().fighters);
  if (MultiplayerBool) {
    Light_Weight = Middle_Weight = Heavy_Weight = slots.Multiplayer;
  } else {
    Light_Weight = slots.Light_Weight;
    Middle_Weight = slots.Middle_Weight;
    Heavy_Weight = slots.Heavy_Weight;
  }
  const int tab = MultiplayerBool ? 2 : protected_prefs().get_int(keys::Current_Custom_Fighter);
  const std::optional<std::string> file = editor_file(MultiplayerBool);
  const FighterStats* template_record = slot(tab);
  if (!file || !template_record) {
    log::warn("editor: no fighter for tab {}", tab);
    return;
  }
  if (!saves().exists(file_path(*file))) Save_Custom_SaveFile(*template_record, *file);
  Load_Custom_Fighter(*template_record, *file);
  if (body) body->set_weight(flags_for(tab));
  CreatePlayer1();
}

void Create_CustomizeCharacter::show_tab(int tab) {
  const FighterStats* template_record = slot(tab);
  if (!template_record) return;
  // slot has already returned null for a tab outside 0 to 2, so the index is in range here.
  std::string file(MultiplayerBool ? files::My_Multiplayer_Fighter : kTabFiles[tab]);
  if (!MultiplayerBool && !saves().exists(file_path(file))) Save_Custom_SaveFile(*template_record, file);
  Load_Custom_Fighter(*template_record, file);
  protected_prefs().set_int(keys::Current_Custom_Fighter, tab);
  CreatePlayer1();
  if (info) info->RefreshAll();
  if (body) body->RefreshAll();
  if (clothes) clothes->RefreshAll();
  if (hairs) hairs->RefreshAll();
  if (body) body->set_weight(flags_for(tab));
}

void Create_CustomizeCharacter::light_tab(int tab) {
  for (Image* image : WeightImageList)
    if (image) image->color = kTabOff;
  if (valid_tab(tab) && WeightImageList[tab]) WeightImageList[tab]->color = kTabOn;
}

void Create_CustomizeCharacter::CreatePlayer1() {
  const FighterStats& f = DummyFighter;
  // The editor's reader keeps the template's shown name, so the header reads the file's own.
  const std::optional<std::string> file = editor_file(MultiplayerBool);
  const std::string shown =
      file ? saves().load_string(tag_path(*file, tags::ShownName), f.ShownName) : f.ShownName;
  if (Player1Country) Player1Country->text = f.CountryName;
  if (Player1Style) {
    // A first start's file keeps the text "Boxing" until the style is derived from its number.
    FighterStats styled = f;
    // The style is derived on a copy, so DummyFighter keeps the text read from the file.
    styled.Fighting_Style();
    Player1Style->text = styled.FightinStyle_String;
  }
  if (Player1Name) Player1Name->text = shown + " " + f.Surname;
  // Online, showing the fighter also writes: with tab 1 stored, "Middleweight" is saved to the
  // file. Otherwise the file's class text picks the tab, and a text that matches no name leaves
  // the tab colours as they were.
  if (MultiplayerBool) {
    const int tab = protected_prefs().get_int(keys::Current_Custom_Fighter);
    light_tab(tab);
    if (valid_tab(tab))
      saves().save(tag_path(files::My_Multiplayer_Fighter, tags::weightclass), kWeightNames[tab]);
  } else {
    for (int tab = 0; tab < 3; ++tab)
      if (f.WeightClassString == kWeightNames[tab]) light_tab(tab);
  }
  if (!Player1GO.anchor) return;
  Player1GO.looks = kEditorLooks;
  Player1GO.show(DummyFighter);
  if (on_shown) on_shown();
}

}  // namespace zub
