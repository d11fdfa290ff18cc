#pragma once
// The career's reward box: an overlay over the whole screen that reveals three rewards one after
// another (ability points, gold, boosts) and pays them when the player collects them. Until then it
// covers the map and the way back.
#include <functional>
#include <memory>

#include "career/career_box.h"
#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace zub {

class CareerStageSwiping;
class GlobalAbillityPoints;
class GlobalGoldScript;
class Hints_AbillityShow;
class Button;
class Text;

class Unboxing : public Component {
 public:
  CareerStageSwiping* Career_Script = nullptr;
  Hints_AbillityShow* hintsScript = nullptr;  // optional
  Object* Show_Object1 = nullptr;             // the three rewards, revealed in turn
  Object* Show_Object2 = nullptr;
  Object* Show_Object3 = nullptr;
  Text* Text_1 = nullptr;                  // ability points
  Text* Text_2 = nullptr;                  // gold
  Text* Text_3 = nullptr;                  // boosts
  Object* CollectGO = nullptr;             // the collect button, shown once everything is revealed
  GlobalGoldScript* GlobalGold = nullptr;  // wallet labels redrawn after paying; optional
  GlobalAbillityPoints* GlobalAbillityPoints_ = nullptr;
  Button* WayBack = nullptr;  // the screen's way back, closed while the box is open (the back key too)
  std::shared_ptr<AudioClip> LightningBoltSound;  // played on the object's audio source as it opens
  Object* CelebrationGO = nullptr;                // carries the flipbook played as it opens; optional

  // Reveal steps of kStepSeconds; the rewards show at these steps.
  static constexpr float kStepSeconds = 0.05f;
  static constexpr int kFirstStep = 2, kSecondStep = 17, kLastStep = 32;

  BoxReward reward;  // of the box shown
  int CounterInt = 0;
  float Timer = 0;

  // Opens the display on the map's current box.
  void BlizzardFunc();
  // Opens the display on a box of another screen's (the daily reward's).
  void Open(BoxReward box);
  std::function<void()> Collected;  // after a box has paid, in the same frame
  // Pays the box, tells the map and closes.
  void CollectItems();
  bool open() const;

  void Update() override;
};

}  // namespace zub
