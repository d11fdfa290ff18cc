#pragma once
// The first thing the fight scene runs, before any other component starts: it reads the fight setup
// that the menus left in the stores, builds the player's and the computer's fighter from their
// templates and fighter files, boosts the player's, has the opponent scaled for the game mode, equips
// the player's fighter from the move catalogue, and writes both fighters' fight values into their
// fight components. Its results (the two records, the strengths, the opponent's values) stay for the
// whole fight: the rounds, the computer opponent, the finale and the results board read them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fight/load_moves.h"
#include "fighter/fighter_stats.h"
#include "fightflow/spawn_rules.h"
#include "platform/scene/component.h"

namespace zub {

class AIMovement;
class Animator;
class CornerMiniGame;
class HealthScript;
class InputScript;
class LookAtScript;
class Object;
class Sounds;
class SpawnScript;
class StartScript;
class Text;
namespace fight {
class Controller;
}

// One fighter root of the scene with its fight components, and the volumes and effects that the
// spawn moves onto the body's bones (each optional).
struct FighterRig {
  Object* root = nullptr;
  Animator* animator = nullptr;
  HealthScript* health = nullptr;
  InputScript* input = nullptr;
  LookAtScript* look = nullptr;
  Object *left_leg_hit = nullptr, *left_leg_body = nullptr;                // "Bip001 L Calf"
  Object *right_leg_hit = nullptr, *right_leg_body = nullptr;              // "Bip001 R Calf"
  Object *left_arm_hit = nullptr, *right_arm_hit = nullptr;                // the forearms
  Object *head = nullptr, *water_drops = nullptr, *blood_drops = nullptr;  // "Bip001 Head"
  Object* body = nullptr;                                                  // "Bip001 Spine1"
  std::vector<Text*> name_texts;                                           // show the surname
  Object* model = nullptr;                                                 // the dressed body, once built
};

// What the computer opponent is tuned with; its combat and movement read it when they start.
struct ComputerTuning {
  float MoreAgressivF = 0;  // attack appetite from its strength
  float Blockchance = 0;    // percent
  float RandomGroundF = 0;  // percent appetite for the ground game
  int neededSpecialPunches = 5;
  int GroundFighterInt = 2;                     // 1 a stand-up fighter, 2 a grappler
  std::vector<int> SuperPunchesF, SuperKicksF;  // its special punch and kick ids
};

// What the grappling game reads of both fighters.
struct GrapplingValues {
  float player_damage = 0, opponent_damage = 0;  // each one's ground damage factor, negative
  float player_speed = 1, opponent_speed = 1;    // from the records' own Speed
  std::array<float, 3> TakeDownDamageF{};        // the computer's slam, throw and trip, positive
  float computer_strike_damage = 0;              // each of the computer's four ground strikes
};

// Where the parts that stand beside the spawn change what it builds. Each is set by the part that
// answers it; an empty one leaves the fighter as the template has it.
struct SpawnSeams {
  // The game mode's scaling of the opponent's five attributes and its overall multiplier, before
  // its fight values follow from them.
  std::function<void(SpawnScript&, Attributes&, float& overall_multiplier)> scale_opponent;
};

class SpawnScript : public Component {
 public:
  FighterRig player, opponent;
  fight::Controller* controller = nullptr;
  Load_Moves* moves = nullptr;  // the one beside it unless set
  StartScript* startscript = nullptr;
  Sounds* soundScript = nullptr;
  std::vector<int> EntyFee_Int;  // gold entry fee of each online event, by event index
  Object* GlasGO = nullptr;      // the player's corner drink, put in his right glove
  bool TutorialBool = false;
  SpawnSeams seams;
  // The computer's footwork and the struggle bar, which an online event's level tunes (each optional).
  AIMovement* ai_movement = nullptr;
  CornerMiniGame* AI_CornerMinigame = nullptr;

  // Results, readable for the whole fight.
  FighterStats Script_Prefab_Player1, Script_Prefab_Player2;
  float TotalStrengthP1 = 0, TotalStrengthP2 = 0;
  Attributes opponent_attributes;  // HealthP2 ... SpeedP2, after scaling
  float OverallMultiplicator = 1;
  std::string CheckGameMode;  // empty without a game-mode file
  bool MultiplayerBool = false;
  int Load_All_Boosts = 0;
  bool BigCelebrationBool = true;  // no heavyweight in the ring
  FighterMoveSet player_moves;     // what the move catalogue handed the player
  GrapplingValues grappling;
  ComputerTuning computer;

  // Runs the spawn once, when the scene wakes; nothing else calls it.
  void Awake() override;

  // The player's fighter from its template, with the template's own record.
  void CreatePlayer1(const std::string& Player_To_Load);
  // The player's fighter of the roster, whose record was filled from its fighter file.
  void Create_Your_Player(FighterStats Your_Fighter);
  // The opponent from its template (an online fight: the downloaded fighter), scaled for the mode.
  void CreatePlayer2(const std::string& Player_To_Load);
  // The online event's tuning of the computer at this level, once both fighters exist: aggression,
  // guard, damage, regeneration, the struggle bar's strength and the temperament. A level outside 1 to
  // 10 leaves the struggle bar and the temperament alone and logs "NOTHING".
  void MultiPlayerStrenght(int strengthInt);

 private:
  void build_player(FighterStats record, bool from_template);
  void build_opponent(FighterStats record);
  void values_of_both();
  void build_body(FighterRig& rig, FighterStats& record);
  void move_volumes(FighterRig& rig, Object& model);
  // Each fighter's head follows the other's, where his root carries a HeadLookController.
  void aim_heads();
};

// A fighter's name as the screen shows it: the surname without digits.
std::string shown_surname(const std::string& surname);

}  // namespace zub
