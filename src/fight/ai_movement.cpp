// The footwork pass and its decisions.
#include "fight/ai_movement.h"

#include "fight/ai_combat.h"
#include "fight/ai_rules.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// ResetMovement() clears exactly these. A new step bool must be added here, or it would stay set
// beside the next step.
constexpr const char* kStepBools[] = {"StepForward",    "StepBackward",    "StepLeft",    "StepRight",
                                      "BigStepForward", "BigStepBackward", "BigStepLeft", "BigStepRight"};
constexpr int kDefensiveMarginDraw = 45;  // hundredths of a metre, 0 to 44

}  // namespace

void AIMovement::Start() {
  if (!AI_AnimC) AI_AnimC = object().get<Animator>();
  if (!combat) combat = object().get<AICombat>();
}

void AIMovement::Update() {
  if (++notEveryFrame < kDecisionEvery) return;
  notEveryFrame = 0;
  // The latest frame's time stands for all five: at 0.02 s a frame, one pass adds 0.1 s.
  pass(kDecisionEvery * time().delta_time);
}

bool AIMovement::knocked() const { return combat && combat->knocked(); }
bool AIMovement::player_knocked() const { return combat && combat->player_knocked(); }

void AIMovement::set(const char* step) {
  if (AI_AnimC) AI_AnimC->set_bool(step, true);
}

void AIMovement::pass(float dt) {
  Timer += dt;
  if (OtherPlayer) Distance = glm::length(object().position() - OtherPlayer->position());
  // Without a combat component the fighter counts as fresh and never takes the tired branch.
  float energy = combat ? combat->energy() : 100;
  if (energy > kTiredEnergy) {
    // The wait is 0.65 s, or 2.65 s after a long guard. The tired branch ignores the extra time. A
    // fighter both tired and staggering takes no step, and Timer keeps growing until one of the
    // branches runs.
    if (Timer > Add_ExtraTime + kStepWait) decide();
  } else if (!knocked() && Timer > kTiredStepWait) {
    tired_step();
  }
}

void AIMovement::decide() {
  Timer = 0;
  if (DefensivBool) RandomDistance = static_cast<float>(random().range(0, kDefensiveMarginDraw)) / 100.0f;
  // Must come before the switch, since it would wipe out the step chosen there.
  ResetMovement();
  bool staggering = knocked();
  // A margin of 0.3 moves the band edges to 2.8 and 2.35.
  switch (step_band(Distance, RandomDistance)) {
    case StepBand::far:
      if (!staggering) {
        if (combat) combat->Blockchance = StartBlockChance;
        set("BigStepForward");
      } else {
        set("Injured");
        guard_draw();
      }
      break;
    case StepBand::middle:
      if (!staggering) {
        set("StepForward");
        if (combat) combat->Blockchance = StartBlockChance;
        Add_ExtraTime = 0;
      } else {
        // guard_draw() may set the long wait; in this band only its block chance is meant to last,
        // so the earlier wait is put back.
        float kept = Add_ExtraTime;
        set("Injured");
        guard_draw();
        Add_ExtraTime = kept;
      }
      break;
    case StepBand::near:
      RandomMovementInt = random().range(1, 25);
      if (staggering) {
        set("Injured");
        guard_draw();
        // Near the player the long wait applies whichever way the guard draw went.
        Add_ExtraTime = kLongStepWait;
      } else {
        Add_ExtraTime = 0;
        if (combat) combat->Blockchance = StartBlockChance;
        MoveRandom2();
      }
      break;
  }
}

void AIMovement::tired_step() {
  ResetMovement();
  // Closes in on a distant or staggering player. Otherwise it backs off only near the centre,
  // where there is room behind it, and circles right elsewhere.
  if (Distance > kTiredStepFrom || player_knocked())
    set("BigStepForward");
  else
    set(near_centre() ? "BigStepBackward" : "BigStepRight");
  Add_ExtraTime = 0;
  Timer = 0;
}

// While staggering: a full guard, and the next decision waits longer.
void AIMovement::guard_draw() {
  if (!combat) return;
  // After one stun StepCounter is 100, so draws 0 to 700 succeed, 701 in 1000. From 900 on the
  // limit is negative and none does.
  if (full_guard(random().range(0, 1000), StepCounter)) {
    combat->Blockchance = 100;
    Add_ExtraTime = kLongStepWait;
  } else {
    combat->Blockchance = StartBlockChance;
  }
}

bool AIMovement::near_centre() {
  // Without a centre point the last distance stays; its initial 0 counts as near the centre.
  if (RingMiddle) {
    glm::vec3 d = object().position() - RingMiddle->position();
    ringmiddleDistance = glm::length(glm::vec2(d.x, d.z));  // across the canvas, whatever the heights
  }
  return ringmiddleDistance < kNearCentre;
}

void AIMovement::ResetMovement() {
  if (!AI_AnimC) return;
  for (const char* b : kStepBools) AI_AnimC->set_bool(b, false);
  AI_AnimC->set_integer("IdleInt", 0);
}

}  // namespace zub
