#pragma once
// The roster of the fighter-choice screens: the fighters the player owns, each filled from its file.
// Heavyweights (the player's own included) and the online fighter never enter it.
#include <vector>

#include "fighter/templates.h"

namespace zub {

// Owned: the owned-fighters file has a tag of the fighter's Name, holding that name.
bool owned(std::string_view fighter);
// Adds the owned tag unless it exists; owned tags are never removed.
void add_owned(std::string_view fighter);

// The templates, in folder order, that are owned, not the online fighter's, and not heavyweight by
// the weight text the template holds.
std::vector<const FighterStats*> roster_templates(const TemplateFolder<FighterStats>& fighters);

// An instance of each roster template with its record read from its fighter file (a damaged file is
// logged and shows the template's values from the bad tag on) and its weight text derived.
std::vector<FighterStats> load_roster(const TemplateFolder<FighterStats>& fighters);

}  // namespace zub
