/*
 * Keeps the name fields, labels and country in step with the open fighter file. RefreshAll loads
 * them from the file; the two name functions check the typing and change only the members, which
 * the save functions then write. Start has to list the flags before refreshing, because the
 * refresh looks up the file's country in that list to know where the arrows continue.
 */
#include "editor/player_info.h"

#include <algorithm>

#include "editor/editor_rules.h"
#include "editor/fighter_editor.h"
#include "fighter/store_keys.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/browse.h"

namespace zub {
namespace {

constexpr std::string_view kFlagsFolder = "Flags";

void set(Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void PlayerInfoScript::Start() {
  Country_List = resources::list(kFlagsFolder);
  RefreshAll();
  auto& prefs = protected_prefs();
  if (prefs.get_int(keys::FirstTimeCustomiatzation) == 0) {
    if (ActivateBorderGO) ActivateBorderGO->set_active(true);
    prefs.set_int(keys::FirstTimeCustomiatzation, 1);
  }
}

// Names typed but not yet saved are replaced by the file's. Without an existing file the names and
// labels stay as they were.
void PlayerInfoScript::RefreshAll() {
  const auto file = editor_file(MultiplayerBool);
  if (!file) return;
  Fighter_File_Name = *file;
  const SaveStore& s = saves();
  if (!s.exists(file_path(Fighter_File_Name))) return;
  PlayerName = s.load_string(tag_path(Fighter_File_Name, tags::ShownName));
  PlayerSurName = s.load_string(tag_path(Fighter_File_Name, tags::Surname));
  set(PlayerNameText, PlayerName + " " + PlayerSurName);
  // The fields show the names themselves, ready to be changed.
  if (_PlayerName) _PlayerName->set_text(PlayerName);
  if (_PlayerSurName) _PlayerSurName->set_text(PlayerSurName);
  const std::string country = s.load_string(tag_path(Fighter_File_Name, tags::CountryName));
  show_country(country);
  // The search runs from the back, so the last of any duplicates counts. With five countries and a
  // match at index 3, rend() - it is 4, and one less gives 3. A country not in the list leaves the
  // index unchanged.
  const auto it = std::find(Country_List.rbegin(), Country_List.rend(), country);
  if (it != Country_List.rend()) SwapCountryInt = int(Country_List.rend() - it) - 1;
}

void PlayerInfoScript::show_country(const std::string& country) {
  set(Country_Text, country);
  set(Country_Text_Border, country);
  if (Country_Image_Border)
    Country_Image_Border->sprite = Sprite::load(std::string(kFlagsFolder) + "/" + country);
}

void PlayerInfoScript::PlayerNameFunc() {
  if (!_PlayerName) return;
  PlayerName = editor::accept_name(_PlayerName->text(), PlayerName);
  // Only a refused text needs writing back: an eleventh character puts the earlier ten back in the
  // field.
  if (_PlayerName->text() != PlayerName) _PlayerName->set_text(PlayerName);
}

void PlayerInfoScript::PlayerSurNameFunc() {
  if (!_PlayerSurName) return;
  PlayerSurName = editor::accept_name(_PlayerSurName->text(), PlayerSurName);
  if (_PlayerSurName->text() != PlayerSurName) _PlayerSurName->set_text(PlayerSurName);
}

void PlayerInfoScript::SavePlayerName() {
  // The last accepted name is written, not the field's text, so a refused text does not reach the
  // file.
  saves().save(tag_path(Fighter_File_Name, tags::ShownName), PlayerName);
  set(PlayerNameText, PlayerName + " " + PlayerSurName);
}

void PlayerInfoScript::SavePlayerSurname() {
  saves().save(tag_path(Fighter_File_Name, tags::Surname), PlayerSurName);
  set(PlayerNameText, PlayerName + " " + PlayerSurName);
}

void PlayerInfoScript::swipe(int direction) {
  if (Country_List.empty()) return;
  // The result indexes the list directly; an empty list is turned away first because no index fits
  // it.
  SwapCountryInt = wrap_step(SwapCountryInt, direction, int(Country_List.size()));
  const std::string& country = Country_List[SwapCountryInt];
  saves().save(tag_path(Fighter_File_Name, tags::CountryName), country);
  show_country(country);
}

}  // namespace zub
