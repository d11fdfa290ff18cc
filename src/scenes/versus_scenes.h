#pragma once

namespace zub {
// "CharacterScene", "Ch_Show_Fighter" and "TournamentShow".
void register_versus_scenes();
// "Ch_Selection", "Ch_Fighter_Selection", "TournamentSelection", "Tournament_Fighter", "Ch_Tree" and
// "Tournament_Tree".
void register_ladder_scenes();
void register_ladder_choice_scenes();
// "Missions".
void register_missions_scene();
// "Club".
void register_club_scene();
}  // namespace zub
