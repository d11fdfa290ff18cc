/*
 * Sums the permanent boost from the protected prefs and the Boosts tag from the saves: 5 and 10
 * give 15.
 */
#include "fighter/fighter_boosts.h"

#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub {

int fighter_boosts(std::string_view fighter) { return saves().load_int(tag_path(fighter, tags::Boosts)); }

float shown_boost_percent(std::string_view fighter) {
  return float(protected_prefs().get_int(keys::permanent_boost(fighter)) + fighter_boosts(fighter));
}

}  // namespace zub
