#pragma once
// The pieces the fight scene is built from, each made by one file of the scene.
#include <array>
#include <vector>

#include "fightflow/spawn_script.h"

namespace zub {

class Animator;

class Button;
class Canvas;
class HealthScript;
class Image;
class InputScript;
class Object;
class RectTransform;
class Scene;
class StartScript;
class Text;
class TouchScript;
class CameraScript;
class CornerMiniGame;
class WinningByPoints;
namespace fight {
class Controller;
}

// The ring's solid parts: the canvas, the ropes as walls, and the count of fighters inside.
void build_ring_physics(Scene& scene);

// A fighter root with its fight components and its volumes, not yet wearing a body.
FighterRig build_fighter_root(Scene& scene, bool computer, glm::vec3 at, float yaw_degrees);
// The two fighters' components told of each other.
void pair_fighters(FighterRig& player, FighterRig& opponent);

// One fighter's bars on the fight screen.
struct HealthBars {
  RectTransform *life = nullptr, *recovery = nullptr, *energy = nullptr;
  Text* life_text = nullptr;
  Image* body = nullptr;  // the critical icon, tinted as the counter fills
  Text* name = nullptr;
  // The fighter's life model draws into them.
  void bind(HealthScript& health) const;
};

// The fight screen.
struct FightHud {
  HealthBars player, opponent;
  Canvas* canvas = nullptr;
  Object* bars = nullptr;      // both fighters' bars, shown while a round runs
  Object* controls = nullptr;  // the stick and the special buttons
  Object* stick = nullptr;
  Object* clock_plate = nullptr;  // the clock and the round
  Text* clock = nullptr;
  Text* round = nullptr;
  Button* skip = nullptr;
  Object* logo = nullptr;   // sweeps over the cuts
  Object* score = nullptr;  // the round cards, shown in the break
  std::vector<Text*> player_cards, opponent_cards;
  std::array<Text*, 2> score_names{};  // the player's and the opponent's rows of the cards
};
FightHud build_fight_hud(Scene& scene);
// The special buttons of the player's controls.
void build_special_buttons(FightHud& hud, InputScript& player);

// Lights of the ring.
void build_ring_lights(Scene& scene);
// A corner stool, standing on the canvas at a point.
Object* build_stool(Scene& scene, Object* parent, glm::vec3 at);
// The four corner coaches, for each fighter's stool (a mark facing the ring's centre), the camera that
// looks at it in the break and his health: one on the floor by the corner through the rounds, who reacts
// to the heavy blows and talks him through the break, and one under `break_only` (shown in the break)
// kneeling at the stool on the side away from the camera. Their animators go to `start`, in the order it
// plays them.
void build_coaches(Scene& scene, Object& break_only, StartScript& start, const Object& player_stool,
                   const Object& player_camera, HealthScript& player, const Object& opponent_stool,
                   const Object& opponent_camera, HealthScript& opponent);
// The player's water bottle in the corner, hidden; the spawn puts it in his right glove.
Object* build_water_bottle(Scene& scene);

// What the fight scene has built, for the parts that are added to it afterwards.
struct FightParts {
  Scene* scene = nullptr;
  FighterRig player, opponent;  // copies: the components they point at live in the scene
  FightHud hud;
  fight::Controller* controller = nullptr;
  TouchScript* touch = nullptr;
  StartScript* start = nullptr;
  CameraScript* camera = nullptr;
  WinningByPoints* decision = nullptr;
  SpawnScript* spawn = nullptr;
  // Added by the ground game.
  CornerMiniGame* struggle_bar = nullptr;
  Button* struggle_tap = nullptr;
  Object* player_rage = nullptr;
};

// The ground game: the struggle bar, both fighters' takedowns, ground blows and holds with their
// buttons, the rage of each fighter and the random ground button, connected to the round flow, the
// camera and the computer opponent.
void build_grappling(FightParts& parts);

// The whole fight scene, as "Zub_GameScene" builds it; the tutorial builds it too and changes it.
struct FightSceneOptions {
  bool fight_end = true;  // the finale, the results board and the pause
};
FightParts build_fight_scene(Scene& scene, const FightSceneOptions& options);

}  // namespace zub
