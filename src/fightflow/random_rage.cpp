/*
 * Runs a chance-started rage as a small state machine, and a simpler roll that shows a button.
 * Update rolls until the first hit, MoreDamage applies the effects, and ReduceDamage takes them
 * back once the timer passes kRageSeconds. AIBool decides which fighter gains and which seams are
 * called. The speeds read in Start are what the end restores, so Start has to run before a rage.
 */
#include "fightflow/random_rage.h"

#include <algorithm>

#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

float speed_of(Object* fighter) {
  // A missing fighter or animator reads as speed 1, which leaves the rage factors usable.
  Animator* animator = fighter ? fighter->get<Animator>() : nullptr;
  return animator ? animator->get_float("Speed") : 1.0f;
}

void set_speed(Object* fighter, float speed) {
  if (Animator* animator = fighter ? fighter->get<Animator>() : nullptr) animator->set_float("Speed", speed);
}

void show(Object* picture, bool shown) {
  if (picture) picture->set_active(shown);
}

}  // namespace

void RandomRage::Start() {
  if (!PlayerHealth && Player1) PlayerHealth = Player1->get<HealthScript>();
  if (!OpponentHealth && Player2) OpponentHealth = Player2->get<HealthScript>();
  BaseSpeedP1 = speed_of(Player1);
  BaseSpeedP2 = speed_of(Player2);
}

void RandomRage::Update() {
  const float dt = time().delta_time;
  // RageBoolOnce is tested first, so after the one rage the chance timer is no longer advanced.
  if (!RageBoolOnce && chance.advance(dt)) {
    MoreDamage();
    RageBool = RageBoolOnce = true;
  }
  if (!RageBool) return;
  RageTimer += dt;
  if (Animator* background = RageBGImage ? RageBGImage->get<Animator>() : nullptr)
    background->speed = RageTimer / kRageBackgroundPace + 1;
  if (RageTimer > kRageSeconds) {
    ReduceDamage();
    RageBool = false;
    RageTimer = 0;
  }
}

void RandomRage::MoreDamage() {
  show(RageImgPlayer, true);
  if (!AIBool) {
    show(RageBGImage, true);
    RageSoundFunc();
    if (PlayerHealth) PlayerHealth->GetEnergy(kRageEnergy);
    // The factors apply to the speeds of this moment, not to the base: a current 1.0 becomes 1.15
    // here and 0.9 for the opponent.
    GetSpeedFP1 = speed_of(Player1) * kRageFaster;
    GetSpeedFP2 = speed_of(Player2) * kRageSlower;
    call(seams.camera_rotate_player1, true);
  } else {
    // The rage only ever raises the computer's aggression; its end gives back what was there.
    aggression_before_ = seams.aggression ? seams.aggression() : 0.0f;
    // An aggression already above kRageAggression is kept: 0.7 stays 0.7, while 0.2 becomes 0.5.
    call(seams.set_aggression, std::max(aggression_before_, kRageAggression));
    if (OpponentHealth) OpponentHealth->GetEnergy(kRageEnergy);
    GetSpeedFP1 = speed_of(Player1) * kRageSlower;
    GetSpeedFP2 = speed_of(Player2) * kRageFaster;
  }
  set_speed(Player1, GetSpeedFP1);
  set_speed(Player2, GetSpeedFP2);
}

void RandomRage::ReduceDamage() {
  time().time_scale = 1;
  show(RageImgPlayer, false);
  if (!AIBool) {
    call(seams.camera_rotate_player1, false);
    show(RageBGImage, false);
    if (Animator* background = RageBGImage ? RageBGImage->get<Animator>() : nullptr) background->speed = 1;
    if (TutorialBool) call(seams.tutorial_rage_ended);
  } else {
    call(seams.camera_rotate_player2, false);
    call(seams.set_aggression, aggression_before_);
  }
  set_speed(Player1, BaseSpeedP1);
  set_speed(Player2, BaseSpeedP2);
}

void RandomRage::RageSoundFunc() {
  AudioSource* source = SoundsGO ? SoundsGO->get<AudioSource>() : nullptr;
  if (source && RageSound) source->play_one_shot(RageSound);
}

void RandomRage::Reset() {
  RageBool = false;
  RageTimer = chance.RandomTimer = 0;
  ReduceDamage();
}

void RandomRage::StartAgain() {
  RageBool = false;
  RageTimer = chance.RandomTimer = 0;
}

void RandomGround::Update() {
  // The roll comes before may_show is asked, so a hit while may_show refuses shows nothing in that
  // frame.
  if (!chance.advance(time().delta_time) || !GroundBtnGO) return;
  if (!may_show || may_show()) GroundBtnGO->set_active(true);
}

}  // namespace zub
