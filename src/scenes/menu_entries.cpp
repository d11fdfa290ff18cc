/*
 * Holds the main menu's fixed table of ways out and lends it to callers as a read-only span.
 */
#include "scenes/menu_entries.h"

#include "scenes/theme/icons.h"

namespace zub {
namespace {

namespace icon = theme::icon;

// Leaving out the mode gives an empty optional, which is not the same as MISSIONS, where
// GameMode::None is a real value.
constexpr MenuEntry kEntries[] = {
    {"CAREER", icon::trophy, "Career", MenuGroup::fight, GameMode::Career},
    {"QUICK FIGHT", icon::versus, "CharacterScene", MenuGroup::fight, GameMode::QuickFight},
    {"CHALLENGES", icon::star, "Ch_Selection", MenuGroup::fight},
    {"TOURNAMENTS", icon::trophy, "TournamentSelection", MenuGroup::fight},
    {"ONLINE", icon::diamond, "Multiplayer", MenuGroup::fight, GameMode::Multiplayer, true},
    {"EDITOR", icon::fighter, "Customization", MenuGroup::fighter},
    {"ATTRIBUTES", icon::health, "Attributes", MenuGroup::fighter},
    {"MOVE SET", icon::glove, "MoveSet", MenuGroup::fighter},
    {"CLUB", icon::defence, "Club", MenuGroup::fighter},
    {"STORE", icon::coin, "Store", MenuGroup::more},
    {"FIGHTERS", icon::plus, "FighterStore", MenuGroup::more},
    {"MISSIONS", icon::check, "Missions", MenuGroup::more, GameMode::None},
    {"TUTORIAL", icon::info, "Tutorial", MenuGroup::more},
};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const MenuEntry> menu_entries() { return kEntries; }

}  // namespace zub
