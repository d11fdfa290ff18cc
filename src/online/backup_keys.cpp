/*
 * Names the stored values to back up, as strings the caller owns.
 */
#include "online/backup_keys.h"

#include "fighter/store_keys.h"

namespace zub {

std::vector<std::string> backup_keys() {
  using namespace keys;
  std::vector<std::string_view> list{
      Gold,
      Silver,
      AbillityPoints,
      MultiplayerAbillityPoints,
      PermanentBoosts,
      TrainingTickets,
      Boosts,
      StageCounterMultiplayer,
      ClassCounterMultiplayer,
      MultiplayerWins,
      MultiplayerLooses,
      Complete_LW_Challenge,
      Complete_MW_Challenge,
      Complete_HW_Challenge,
      Complete_Rumble_Challenge,
      Complete_Tournamnet_LW,
      Complete_Tournamnet_MW,
      Complete_Tournamnet_HW,
      Complete_Tournamnet_Rumble,
  };
  // A string_view does not turn into a string implicitly. The iterator-pair constructor builds
  // each string explicitly, which is why no loop is needed here.
  return {list.begin(), list.end()};
}

}  // namespace zub
