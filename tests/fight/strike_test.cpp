// The controller's punch choice and grappling rules, the strike frame, the contact and the dodge.
#include "fight/controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/physics/collider.h"
#include "strike_fixture.h"

namespace zub {
namespace {

using fight::choose_punch;

TEST(ControllerRules, HandsAlternateAcrossKindsAndALeftJabStillPlayingForcesTheRight) {
  // Passed by reference and updated by each call, so the hand carries over from one kind of punch
  // to the next. Jabs are 1 left and 4 right; the hook after a left jab is the right one, 5. It
  // would then be the left hand's turn, but a left jab still playing turns the last call into 4.
  bool last_left = false;
  EXPECT_EQ(choose_punch(fight::jab_head, false, last_left), 1);
  EXPECT_EQ(choose_punch(fight::jab_head, false, last_left), 4);
  EXPECT_EQ(choose_punch(fight::jab_head, false, last_left), 1);
  EXPECT_EQ(choose_punch(fight::hook_head, false, last_left), 5) << "a hook after a left jab";
  EXPECT_EQ(choose_punch(fight::jab_head, true, last_left), 4) << "the left jab still plays";
}

TEST(ControllerRules, TakedownsTakeTurnsAndAnEmptyListStartsNone) {
  std::vector<int> list{1, 2, 3};
  // The caller owns the counter and each call advances it; after the last entry it wraps, so the
  // fourth call starts 1 again. An empty list gives 0, which stands for no takedown.
  int counter = 0;
  std::vector<int> started;
  for (int i = 0; i < 4; ++i) started.push_back(fight::next_takedown(list, counter));
  EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 1}));
  counter = 0;
  EXPECT_EQ(fight::next_takedown({}, counter), 0);
}

TEST(ControllerRules, GrapplingButtonUsable) {
  struct Case {
    float distance;
    bool takedown;
    int in_ring;
    bool opponent_free, round_ending, usable;
  };
  // The first row is a usable takedown, and the next four each change one condition and refuse it:
  // too near, too far, in_ring 1, round ending. Without a takedown in_ring 1 is enough, but the
  // opponent must still be free.
  const Case cases[] = {
      {1.0f, true, 2, true, false, true},    {0.35f, true, 2, true, false, false},
      {1.5f, true, 2, true, false, false},   {1.0f, true, 1, true, false, false},
      {1.0f, true, 2, true, true, false},    {1.0f, false, 1, true, false, true},
      {1.0f, false, 2, false, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fight::grappling_usable(c.distance, c.takedown, c.in_ring, c.opponent_free, c.round_ending),
              c.usable)
        << c.distance << " takedown " << c.takedown << " in ring " << c.in_ring;
}

using StrikeChain = testing::StrikeRing;

TEST_F(StrikeChain, JabJabJabThroughTheControllerAndNoneWhileStaggering) {
  load();
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    controller->TapJabHead();
    // Readable at once, because the tap writes the Attack integer without waiting for a frame.
    ids.push_back(attack());
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 1}));
  controller->NoPunchesKnockedOn = true;
  // Attack still holds the last jab, so it is cleared first; a 0 afterwards then proves that
  // neither the tap nor the swipe started anything.
  player.animator->set_integer("Attack", 0);
  controller->TapJabHead();
  controller->SwipeDown2();
  EXPECT_EQ(attack(), 0);
}

TEST_F(StrikeChain, AHookFrameQueuesItsDamageChargesStaminaAndArmsOnlyTheLeftHand) {
  load();
  // Differs from the -50 of the other entries, so the check below proves that the damage is looked
  // up by attack id.
  p.input->AttackListDmg[2] = -70;
  std::int16_t silence[2] = {0, 0};
  p.input->PunchSound1 = AudioClip::from_samples("Punch", silence, 44100, 1);
  ASSERT_TRUE(p.input->PunchSound1);
  float energy = player.health->energy;
  p.input->AttackFunction(2);
  // The damage is only queued here. Life changes when the armed limb makes contact.
  EXPECT_FLOAT_EQ(computer.health->LifeFloat, -70);
  EXPECT_LT(player.health->energy, energy);
  EXPECT_EQ(p.input->tally.TotalPunchesStarted, 1);
  EXPECT_EQ(computer.health->KOInt, 2);
  EXPECT_EQ(p.input->AttackInt_Passiv, 2);
  EXPECT_EQ(computer.health->PunchSound, p.input->PunchSound1);
  // Limb 0 is the left hand, the one that throws hook 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.limbs[i]->HitCheckBool, i == 0) << i;
}

TEST_F(StrikeChain, TheSpecialFightersOwnSoundsPlayOnHisStrikesOnly) {
  load();
  auto* source = player.root->add<AudioSource>();
  // One second of sound, long enough to be still playing when the strike is checked.
  std::vector<std::int16_t> samples(44100, 1000);
  auto clip = AudioClip::from_samples("Own", samples, 44100, 1);
  struct Case {
    int attack;
    // A pointer to member names the one clip slot that the attack should use.
    std::shared_ptr<AudioClip> InputScript::*clip;
  };
  const Case cases[] = {{100, &InputScript::ZelvoVarrPunchClip}, {117, &InputScript::ZelvoVarrPunchClip},
                        {22, &InputScript::ZelvoVarrKick1Clip},  {35, &InputScript::ZelvoVarrKick1Clip},
                        {28, &InputScript::ZelvoVarrKick2Clip},  {31, &InputScript::ZelvoVarrKick2Clip}};
  // Fills a single clip slot and strikes, so a playing source means that this attack uses this
  // slot. The source is stopped first, or the sound of an earlier strike would pass for a new one.
  auto strike = [&](int attack, std::shared_ptr<AudioClip> InputScript::*with) {
    source->stop();
    p.input->ZelvoVarrPunchClip = p.input->ZelvoVarrKick1Clip = p.input->ZelvoVarrKick2Clip = nullptr;
    p.input->*with = clip;
    p.input->AttackFunction(attack);
    return source->is_playing();
  };
  // The same strikes stay silent until ZelvoVarrBool is set, even with their clip in place.
  for (const Case& c : cases)
    EXPECT_FALSE(strike(c.attack, c.clip)) << c.attack << ": not the special fighter";
  p.input->ZelvoVarrBool = true;
  for (const Case& c : cases) {
    EXPECT_TRUE(strike(c.attack, c.clip)) << c.attack;
    for (auto other : {&InputScript::ZelvoVarrPunchClip, &InputScript::ZelvoVarrKick1Clip,
                       &InputScript::ZelvoVarrKick2Clip})
      if (other != c.clip) {
        EXPECT_FALSE(strike(c.attack, other)) << c.attack << " plays another sound";
      }
  }
  // These ids lie next to or between those with a sound: 21 and 24 around 22, 32 just after 31.
  // All three slots are tried for each.
  for (int plain : {1, 21, 24, 32}) {
    bool any = false;
    for (auto with : {&InputScript::ZelvoVarrPunchClip, &InputScript::ZelvoVarrKick1Clip,
                      &InputScript::ZelvoVarrKick2Clip})
      any |= strike(plain, with);
    EXPECT_FALSE(any) << plain << " has no sound of its own";
  }
  EXPECT_TRUE(computer.animator->get_bool("HardBreak")) << "24 still breaks through the guard";
}

TEST_F(StrikeChain, FramesThatArmNothing) {
  load();
  float energy = player.health->energy;
  // Damage is queued and stamina charged as for other strikes, yet no limb is armed, so no contact
  // can deliver that damage.
  p.input->AttackFunction(111);  // a special whose clip strikes with no limb
  EXPECT_FLOAT_EQ(computer.health->LifeFloat, -50);
  EXPECT_LT(player.health->energy, energy);
  for (HitScript* h : p.limbs) EXPECT_FALSE(h->HitCheckBool);
  computer.health->LifeFloat = 0;
  energy = player.health->energy;
  // Both ids fall outside the 150 entries of the damage list, so they must be turned away before
  // it is indexed.
  for (int id : {150, -1}) p.input->AttackFunction(id);
  // With this flag set even the valid attack 1 queues nothing, costs nothing and arms nothing.
  p.input->NotBetweenTheRounds = true;
  p.input->AttackFunction(1);
  EXPECT_FLOAT_EQ(computer.health->LifeFloat, 0);
  EXPECT_FLOAT_EQ(player.health->energy, energy);
  for (HitScript* h : p.limbs) EXPECT_FALSE(h->HitCheckBool);
}

TEST_F(StrikeChain, AnArmedHandHitsTheOtherBodyOnceAndNeverItsOwn) {
  load();
  Object* own = engine.active_scene()->create("Own");
  own->set_tag("BodyP1");
  Object* body = engine.active_scene()->create("Body");
  body->set_tag("BodyP2");
  auto* own_volume = own->add<BoxCollider>();
  auto* volume = body->add<BoxCollider>();
  p.input->AttackFunction(1);
  // A touch on the fighter's own body, told by its tag, is ignored and leaves the hand armed;
  // otherwise the real contact below would do nothing.
  p.limbs[0]->OnTriggerEnter(*own_volume);
  EXPECT_FLOAT_EQ(computer.health->life, 1000);
  p.limbs[0]->OnTriggerEnter(*volume);
  // The first contact uses up the strike, so the second changes nothing and the hit counter stays
  // at 1.
  p.limbs[0]->OnTriggerEnter(*volume);
  EXPECT_LT(computer.health->life, 1000);
  EXPECT_EQ(computer.health->MultiHitCounter, 1);
  EXPECT_EQ(computer.animator->get_integer("Passiv"), 1);
}

TEST_F(StrikeChain, AChainedTapOutlivesTheEndOfTheStrikeBeforeIt) {
  load();
  controller->TapJabHead();
  p.input->AttackFunction(1);
  controller->TapJabHead();  // asked for while the jab plays
  // The end of a strike clears Attack only if no other strike has been asked for. The second tap
  // has already written 4 over the jab's 1, so the 4 stays.
  p.input->EndOfAttack();
  EXPECT_EQ(attack(), 4);
  p.input->AttackFunction(4);
  p.input->EndOfAttack();
  EXPECT_EQ(attack(), 0) << "a strike that nobody followed is cleared";
}

TEST_F(StrikeChain, ThePlayersDodgeWindowEvadesTheComputersStrikesWhileOpenOnly) {
  load();
  computer.look->Distance = 1;
  player.animator->set_integer("DodgeInt", 0);
  // The attacker's script asks for the dodge, and the answer appears on the defender's animator if
  // his window is open.
  c.input->SendDodge(3);
  EXPECT_EQ(player.animator->get_integer("DodgeInt"), 0) << "no window, no dodge";
  controller->DodgeActiv();
  c.input->SendDodge(3);
  EXPECT_EQ(player.animator->get_integer("DodgeInt"), 3);
  // Reset, because the 3 from the dodge before would otherwise still be there at the last check.
  // The 0.7 seconds then outlast the window.
  player.animator->set_integer("DodgeInt", 0);
  seconds_of_game(0.7f);
  c.input->SendDodge(3);
  EXPECT_EQ(player.animator->get_integer("DodgeInt"), 0) << "the window has closed";
}

// The clips call these by name: an online fight's head-guard request and the turn into a high kick.
TEST_F(StrikeChain, OnlineBlockRequestsAndTheHighKickTurnByTheirEventNames) {
  load();
  std::vector<bool> asked;
  // Both scripts report to one list, so the single entry at the end also shows that the computer's
  // clip asked nothing.
  for (InputScript* in : {p.input, c.input}) in->computer_block = [&](bool head) { asked.push_back(head); };
  p.input->receive_event("MultiplayerBlock", {});
  EXPECT_TRUE(asked.empty()) << "offline the player's clips ask nothing";
  p.input->Multiplayerbool = c.input->Multiplayerbool = true;
  p.input->receive_event("MultiplayerBlock", {});
  c.input->receive_event("MultiplayerBlock", {});
  EXPECT_EQ(asked, (std::vector<bool>{true})) << "online the player's clip asks once, for the head";

  // The high kick uses up the kick special in the third slot: Attack becomes 15 and the button is
  // no longer shown.
  p.input->buttons.stand_up[2] = {true, SpecialKind::kick, 0, 1, false, "x"};
  p.input->receive_event("HighKick", {});
  EXPECT_EQ(attack(), 15);
  EXPECT_FALSE(p.input->buttons.stand_up[2].shown);
}

TEST_F(StrikeChain, SpecialButtonsStartTheirMoveAndEmpty) {
  load();
  p.input->SuperPunchesF = {100, 101, 102};
  // The number after the kind is the index into the list of specials, so 2 picks 102 from
  // SuperPunchesF.
  p.input->buttons.stand_up[0] = {true, SpecialKind::punch, 2, 0, false, "x"};
  p.input->SuperBtn1();
  EXPECT_EQ(attack(), 102);
  // Once used the slot is emptied, so a second press finds no move in it.
  EXPECT_EQ(p.input->buttons.stand_up[0].kind, SpecialKind::none);
  EXPECT_FALSE(p.input->buttons.stand_up[0].shown);
}

TEST_F(StrikeChain, ATakedownButtonHoldsBothFightersAndHandsOverToTheStruggleBar) {
  load();
  int contests = 0;
  controller->seams.start_takedown_contest = [&] { ++contests; };
  controller->TakeDownList = {2};
  // Armed beforehand, so that the check below proves the takedown disarms it. Listing the limb's
  // object in Player1Collider is what gets it switched off as well.
  p.limbs[0]->arm(true);
  controller->Player1Collider = {&p.limbs[0]->object()};
  p.input->buttons.stand_up[1] = {true, SpecialKind::takedown, 0, 0, true, "slam"};
  p.input->SuperBtn2();
  EXPECT_EQ(contests, 1);
  EXPECT_FALSE(touch->enabled());
  EXPECT_TRUE(p.input->NoEventBool);
  EXPECT_FALSE(p.limbs[0]->HitCheckBool);
  EXPECT_FALSE(p.limbs[0]->object().active_self());
  // The ring places the fighters 1.2 apart, so 1.35 shows that the takedown itself sets the
  // distance.
  EXPECT_NEAR(glm::distance(player.root->position(), computer.root->position()), 1.35f, 1e-4f);
  EXPECT_EQ(p.input->buttons.stand_up[1].kind, SpecialKind::none);
  EXPECT_FALSE(p.input->buttons.stand_up[1].grappling);
}

}  // namespace
}  // namespace zub
