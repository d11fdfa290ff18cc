#pragma once
// The end of a fight in the fight scene: the finale with its cameras and marks, the results board
// over the final view, and the pause with its options, wired to the round flow and the fighters.
#include <glm/vec3.hpp>

#include "scenes/fight_scene_parts.h"

namespace zub {

class Announcer;
class Arena_Script;
class AudioSource;
class Camera;
class CameraScript;
class Sounds;
class StartScript;
class TouchScript;
class WinningByPoints;
namespace fight {
class Controller;
}

struct FightEndRig {
  Object* logic = nullptr;
  SpawnScript* spawn = nullptr;
  StartScript* start = nullptr;
  WinningByPoints* decision = nullptr;
  FighterRig* player = nullptr;
  FighterRig* opponent = nullptr;
  FightHud* hud = nullptr;
  Arena_Script* arena = nullptr;
  Camera* main = nullptr;
  CameraScript* follow = nullptr;
  Sounds* sounds = nullptr;
  Announcer* announcer = nullptr;
  AudioSource* cheering = nullptr;
  fight::Controller* controller = nullptr;
  TouchScript* touch = nullptr;
};

void build_fight_end(Scene& scene, const FightEndRig& rig);

}  // namespace zub
