// The decision pass: grappling first, then the stand-up attack by distance band, then the guard.
#include "fight/ai_combat.h"

#include "fight/ai_movement.h"
#include "fight/ai_rules.h"
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/tackle.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr float kOnlineRecovered = 60;
constexpr float kOnlinePlayerWeak = 50;
constexpr float kOnlineStrong = 100;

}  // namespace

void AICombat::Start() {
  Object& own = object();
  if (!AI_Animator) AI_Animator = own.get<Animator>();
  AI_Inputscript = own.get<InputScript>();
  AI_HealthScript = own.get<HealthScript>();
  AI_LoockAtScript = own.get<LookAtScript>();
  if (!AIMovement) AIMovement = own.get<zub::AIMovement>();
  if (Player1Animator) {
    player1HealthScript = Player1Animator->object().get<HealthScript>();
    if (!playerLookAtScript) playerLookAtScript = Player1Animator->object().get<LookAtScript>();
  }
  // Only regular_attack is tested, and all four moves are replaced together, so moves set without
  // it are overwritten. The functions keep the bare pointer, so the Tackle has to outlive them.
  if (Tackle* t = own.get<Tackle>(); t && !ground_moves.regular_attack)
    ground_moves = {[t] { t->RegularAttacks(); }, [t] { t->HammerSlamGroundF(); }, [t] { t->ElbowGround(); },
                    [t] { t->Submission2(0); }};
  if (tune) tune(*this);
  if (AIMovement) AIMovement->StartBlockChance = Blockchance;
}

void AICombat::Update() {
  if (++notEveryFrame < kDecisionEvery) return;
  notEveryFrame = 0;
  // The timers move only on decision frames, so the pass is given the time of the skipped frames
  // too, estimated from the current one: five frames of 0.02 s count as 0.1 s.
  decide(kDecisionEvery * time().delta_time);
}

bool AICombat::state(int layer, const char* name) const {
  return AI_Animator && AI_Animator->current_state(layer).is_name(name);
}
bool AICombat::player_free() const {
  return !Player1Animator || Player1Animator->current_state(5).is_name("New State");
}
float AICombat::distance() const { return AIMovement ? AIMovement->Distance : 0; }
bool AICombat::knocked() const { return AI_Inputscript && AI_Inputscript->NoPunchesKnockedOn; }
bool AICombat::player_knocked() const {
  if (!Player1Animator) return false;
  auto* in = Player1Animator->object().get<InputScript>();
  return (in && in->NoPunchesKnockedOn) || (ControllerPlayer1 && ControllerPlayer1->NoPunchesKnockedOn);
}
float AICombat::energy() const { return AI_HealthScript ? AI_HealthScript->energy : 100; }

void AICombat::guard_up() {
  if (AI_Animator) AI_Animator->set_bool("BlockUp", true);
  BlockTimer = 0;
  BlockingBool = true;
}
void AICombat::guard_down() {
  if (AI_Animator) AI_Animator->set_bool("BlockUp", false);
  BlockTimer = 0;
  BlockingBool = false;
}

void AICombat::decide(float dt) {
  // The clinch goes first: when it starts it sets NoAttacksAIBool2, which keeps stand_up_decision
  // from striking in the same pass.
  if (!TutorialBool) clinch_try(dt);
  if (GroundBool2)
    ground_step(dt);
  else
    stand_up_decision(dt);

  if (BlockingBool) {
    BlockTimer += dt;
    if (BlockTimer > kGuardHeld) guard_down();
  }
  float player_energy = player1HealthScript ? player1HealthScript->energy : 100;
  // A strike decided on with too little stamina sets the flag; online, the computer then holds its
  // guard until its energy is above 60. guard_up zeroes BlockTimer on each of these passes, which
  // restarts the time limit above.
  if (gotoncebelow20 && MultiplayerBool) {
    guard_up();
    if (AIMovement) AIMovement->DefensiveMovement();
    if (energy() > kOnlineRecovered) {
      gotoncebelow20 = false;
      guard_down();
    }
  }
  if (AI_HealthScript &&
      AI_HealthScript->CriticalCounter + kStunNearMargin > AI_HealthScript->MaxStepsCounter && AIMovement)
    AIMovement->DefensiveMovement2();
  bool press = (MultiplayerBool && player_energy < kOnlinePlayerWeak) || player_knocked() ||
               (MultiplayerBool && energy() > kOnlineStrong && player_energy < kOnlinePlayerWeak);
  // Pressing comes last so that it overrules a guard raised earlier in the pass, and its timer
  // value replaces the zero left by a strike. This repeats on each pass while the condition holds.
  if (press) {
    BlockingBool = false;
    if (AI_Animator) AI_Animator->set_bool("BlockUp", false);
    AttackTimer = kPressedAttackTimer;
  }
}

void AICombat::stand_up_decision(float dt) {
  // These tests come before the timer, so the wait stands still while one of them stops the
  // attack. A player who is not free only delays the strike, with the timer still running.
  if (NoAttacksAIBool2 || BlockingBool || knocked() || NoMoreAttack || !state(3, "New State")) return;
  AttackTimer += dt;
  if (!player_free()) return;
  float d = distance();
  AttackBand band = attack_band(d);
  bool fresh = energy() > kStrikeNeedsEnergy;
  if (AttackTimer > kCloseWait - MoreAgressivF && band == AttackBand::close) {
    RandomAttack = combat_draw(random(), 20);
    if (fresh) {
      CombatAI3();
      AttackTimer = 0;
    } else {
      // Unlike the wider bands, a tired computer at close range keeps its AttackTimer, so no new
      // wait is due once its stamina is back.
      gotoncebelow20 = true;
    }
  }
  if (AttackTimer <= kWiderWait - MoreAgressivF) return;
  if (band == AttackBand::middle) {
    RandomAttack = combat_draw(random(), 9);
    if (fresh)
      CombatAI();
    else
      gotoncebelow20 = true;
    AttackTimer = 0;
  } else if (band == AttackBand::far && AttackTimer > kFarMinimumWait) {
    // The far band uses the close band's table but draws only 1 or 2, not up to 20. Its minimum
    // wait is not shortened by MoreAgressivF.
    RandomAttack = combat_draw(random(), 2);
    if (fresh)
      CombatAI3();
    else
      gotoncebelow20 = true;
    AttackTimer = 0;
  }
}

}  // namespace zub
