// An online fight: the win and loss counters, the event's reward, and both fighters' flags.
#include <algorithm>

#include "fighter/store_keys.h"
#include "fightflow/win_board.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"

namespace zub {
namespace {

constexpr std::string_view kFlagFolder = "RealFlags/";
constexpr std::string_view kUnknownCountry = "XX";

void add(std::string_view key, int amount) {
  protected_prefs().set_int(key, protected_prefs().get_int(key) + amount);
}

// The entry of an event; an event past the list takes its last entry, and an empty list pays nothing.
int by_event(const std::vector<int>& list, int event) {
  // This has to come first: with an empty list the clamp would get an upper bound of -1, below its
  // lower bound of 0, which std::clamp does not allow. In a list of 3, event 7 reads index 2 and a
  // negative event reads index 0.
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(std::clamp(event, 0, static_cast<int>(list.size()) - 1))];
}

void show_flag(Image* flag, std::string_view file) {
  if (!flag) return;
  std::string code = saves().load_string(tag_path(file, tags::CountryCode));
  if (code.empty()) code = kUnknownCountry;
  flag->sprite = Sprite::load(std::string(kFlagFolder) + code);
  // A second fallback, for a country code that was stored but has no sprite to load.
  if (!flag->sprite) flag->sprite = Sprite::load(std::string(kFlagFolder) + std::string(kUnknownCountry));
  flag->object().set_active(true);
}

}  // namespace

// Start calls this after every won fight, so the guard keeps offline wins out of the online
// counters; MultiplayerBool has to be set before the call.
void WinBoard::WonMultiplayer() {
  if (!MultiplayerBool) return;
  RewardOFMultiplayer();
  add(keys::MultiplayerWins, 1);
  // LooseMultiplayer takes 1 off the same counter, so 3 wins and 2 losses move it up by 1 in
  // total.
  add(keys::StageCounterMultiplayer, 1);
}

void WinBoard::RewardOFMultiplayer() {
  const int event = protected_prefs().get_int(keys::MultiplayerEvent);
  const int gold = by_event(Gold_Prices_Int, event);
  add(keys::Gold, gold);
  add(keys::MultiplayerAbillityPoints, by_event(Abillity_Int, event));
  GoldWon += gold;
  show_gold(gold);
}

void WinBoard::LooseMultiplayer() {
  if (!MultiplayerBool) return;
  add(keys::MultiplayerLooses, 1);
  add(keys::StageCounterMultiplayer, -1);
  show_gold(0);
}

void WinBoard::show_online_flags() {
  if (OldImage1) OldImage1->set_active(false);
  if (OldImage2) OldImage2->set_active(false);
  show_flag(Player1Flag, files::My_Multiplayer_Fighter);
  show_flag(Player2Flag, files::MultiplayerOpponent);
}

}  // namespace zub
