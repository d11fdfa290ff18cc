#pragma once
// A fighter's strikes as his clips play them: at the strike frame the attack id charges his stamina,
// queues its damage on the other fighter and arms the one limb volume that strikes; the armed volume
// touching the other's body hands the blow to the other's life model and sets his reaction. Also the
// player's three special buttons, the dodge of a strike, and the clips' other event endpoints. Each
// fighter root carries one; the computer's has AI_Bool set.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "fight/hit_tally.h"
#include "fight/special_buttons.h"
#include "platform/scene/component.h"

namespace zub {

class Animator;
class AudioClip;
class AudioSource;
class Button;
class HealthScript;
class HitScript;
class LookAtScript;
namespace fight {
class Controller;
}

// Which limb an attack id strikes with, the other fighter's reaction code, the impact sound and what
// else the strike does when armed.
enum class Limb { none, left_hand, right_hand, left_leg, right_leg };
enum class ImpactSound { punch1, punch2, kick1, kick2 };
enum class StrikeExtra { none, signature_kick_small, signature_kick_big, hard_break };
struct StrikeLimb {
  Limb limb = Limb::none;
  int reaction = 0;
  ImpactSound sound = ImpactSound::punch1;
  StrikeExtra extra = StrikeExtra::none;
};
StrikeLimb strike_limb(int attack);
// Reaction codes that the hit-reaction layer plays; others leave "Passiv" as it is.
bool plays_reaction(int code);

class InputScript : public Component {
 public:
  InputScript();

  HitTally tally;          // blows landed, blocked and thrown
  SpecialButtons buttons;  // the player's special buttons, filled by the other fighter's awards
  std::array<Button*, 3> SuperPunchBtn{};  // their controls on the fight screen

  HitScript* MyRightHand = nullptr;
  HitScript* MyLeftHand = nullptr;
  HitScript* MyRightLegLow = nullptr;
  HitScript* MyLeftLegLow = nullptr;
  Animator* PlayerAnimator = nullptr;
  Animator* OtherPlayerAnimC = nullptr;  // the other fighter's; his HealthScript, InputScript sit beside it
  LookAtScript* look = nullptr;
  fight::Controller* ControllerScript = nullptr;

  float DodgeChance = 0;                        // percent: the chance of evading the other fighter's strike
  std::vector<float> AttackListDmg;             // damage by attack id (negative), 150 entries once filled
  std::vector<int> SuperPunchesF, SuperKicksF;  // special punch and kick ids
  std::shared_ptr<AudioClip> PunchSound1, PunchSound2, KickSound1, KickSound2;  // left on the victim
  std::shared_ptr<AudioClip> GroundKOSound;                                     // a knocked-down body landing
  AudioSource* KnockDownSoundGO = nullptr;
  // The special fighter's own strike sounds, played on his own audio source while ZelvoVarrBool is set
  // (by the spawn, for that fighter only).
  bool ZelvoVarrBool = false;
  std::shared_ptr<AudioClip> ZelvoVarrPunchClip, ZelvoVarrKick1Clip, ZelvoVarrKick2Clip;

  bool AI_Bool = false;
  bool Multiplayerbool = false;      // online fight (set by the spawn)
  bool HittedEnemyBool = false;      // a hit waits for its reaction
  bool NoEventBool = false;          // a grappling move is running
  bool NotBetweenTheRounds = false;  // set during a round break: strike frames do nothing
  bool YouCanCounterBool = false;
  bool NoPunchesKnockedOn = false;  // staggering after a stun (or worn out): no strike acts
  float IdleTimer = 0;              // seconds
  int AttackInt_Passiv = 0;         // reaction code of the last armed strike

  // Animation events.
  void AttackFunction(int AttackInt);
  void SendDodge(int DodgeInt);
  void CancledDodge();
  void EndOfAttack();
  void EndOfHitTrigger();
  void EndOfPassiv();
  void EndOfBlock();
  void CheckDistance(float neededDistance);
  void IdleEnd();
  void EndOfMovement();
  void GotHitted2();
  void KnockDown_SoundF();
  void ZelvoVarrPunchSound();
  void ZelvoVarrKickSound_Smal();
  void ZelvoVarrKickSound_Big();
  // The player's strike clips give the computer a chance to block (head or body) or to check a low
  // kick; the computer's own clips carry the same events and do nothing with them.
  void HeadBlockBool();
  void BodyBlockBool();
  void LowKickBlock();
  // Online fights: the player's strike clips ask the other fighter for a head guard.
  void MultiplayerBlock();
  // A clip that turns into a high kick: the strike becomes id 15 and the third special button goes.
  void HighKick();
  std::function<void(bool head)> computer_block;
  std::function<void()> computer_low_kick_block;

  // The special buttons (bound on the player's fight screen).
  void SuperBtn1() { special_button(0); }
  void SuperBtn2() { special_button(1); }
  void SuperBtn3() { special_button(2); }
  void SuperPunchesFunc(int btnPressed);
  void SuperHardKicksFunc(int BtnPressed);

  void PassivFunction();
  // The fight is switched off: no limb stays armed and no strike or counter is left pending, so
  // nothing lands after the bell.
  void ResetInputScript();

  HealthScript* other_health() const;
  InputScript* other_input() const;
  std::array<HitScript*, 4> limbs() const { return {MyLeftHand, MyRightHand, MyLeftLegLow, MyRightLegLow}; }

  void FixedUpdate() override;

 private:
  void special_button(int index);
  void special_strike(int number, const std::vector<int>& ids, bool punch);
  void disarm(std::initializer_list<HitScript*> which);
  void signature_sound(const std::shared_ptr<AudioClip>& clip);
  HitScript* limb(Limb l) const;
  int attack_in_play_ = 0;  // the id of the strike whose frame fired last, until its clip ends
};

}  // namespace zub
