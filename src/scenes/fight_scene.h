#pragma once
// The fight scene "Zub_GameScene": the ring in its venue, the two fighter roots "Player1" and
// "Player2", the game-logic object that spawns them and runs the rounds, the cameras and the fight
// screen. The computer opponent, the finale and the results board attach to it through the seams of
// the game-logic object's components (SpawnScript, StartScript, WinningByPoints, HealthScript).
#include <string_view>

namespace zub {

inline constexpr std::string_view kFightLogicObject = "GameLogic";  // carries the round flow

void register_fight_scene();

}  // namespace zub
