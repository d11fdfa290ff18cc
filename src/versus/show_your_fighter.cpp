/*
 * Puts the fighter saved under a challenge ladder's Name tag beside that ladder. Start passes the
 * running mode's name to CheckGameMode, which ignores unknown modes and other kinds; CreatePlayer1
 * then fills the record, labels and display, and stores the name under keys::Player1.
 */
#include "versus/show_your_fighter.h"

#include "fighter/fighter_file_read.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/storage/stores.h"

namespace zub {

void Show_Your_Fighter::Start() {
  if (const auto mode = current_game_mode()) CheckGameMode(std::string(game_mode_info(*mode).name));
}

void Show_Your_Fighter::CheckGameMode(std::string GameModeString) {
  const auto mode = parse_game_mode(GameModeString);
  if (!mode || game_mode_info(*mode).kind != GameModeKind::challenge) return;
  CreatePlayer1(saves().load_string(tag_path(game_mode_info(*mode).ladder_file, tags::Name)));
}

void Show_Your_Fighter::CreatePlayer1(std::string Player_To_Load) {
  const FighterStats* t = templates().fighters.get(Player_To_Load);
  // A name no template has leaves the labels, shown and the stored Player1 untouched.
  if (!t) return;
  // The player's own fighter as he saved him, not as his template stands.
  Script_Prefab_Player1 = *t;
  Load_Saved_PlayerStats_To_GO(Script_Prefab_Player1, t->Name, readers::SelectionScene);
  // Comes after the load, since the labels read the loaded record.
  Player1Labels.show(Script_Prefab_Player1, permanent_boost_percent(Script_Prefab_Player1.Name));
  if (Player1.anchor) Player1.show(Script_Prefab_Player1);
  shown = true;
  protected_prefs().set_string(keys::Player1, Script_Prefab_Player1.Name);
}

}  // namespace zub
