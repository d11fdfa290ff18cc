#pragma once
// The career's one-time panels over the map: the welcome on the first visit, a rating request at a few
// stages, the champion rewards at stages 100 and 130 (once per fighter), the report of the last career
// win, and a hint after a box at every tenth stage, six times in the whole game.
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

class CareerStageSwiping;
class Text;

// Plain preferences: the stage at which each rating request shows, once, shared by all fighters.
struct RatingRequest {
  int stage;
  std::string_view key;
};
inline constexpr RatingRequest kRatingRequests[] = {
    {5, "FirstTime_RateIt"},    {15, "FirstTime_RateIt1"}, {25, "FirstTime_RateIt2"},
    {40, "FirstTime_RateIt3"},  {50, "FirstTime_RateIt4"}, {101, "FirstTime_RateIt5"},
    {125, "FirstTime_RateIt6"},
};

class FirstTimeCareer : public Component {
 public:
  CareerStageSwiping* stages = nullptr;
  Object* WelcomeBorderGO = nullptr;
  Object* RateBannerGO = nullptr;
  // One panel and its two texts per champion reward of the career content, in its order.
  Object* ChampionGO[2] = {};
  Text* Gold_Reward_Text[2] = {};
  Text* Permanent_Reward_Text[2] = {};
  Text* GlobalGOld_Text = nullptr;  // the screen's gold label; optional

  void Start() override;
};

class Hints_AbillityShow : public Component {
 public:
  CareerStageSwiping* careerScript = nullptr;
  Object* Show_Abillity_earned_Border = nullptr;
  Text* Coins_Text = nullptr;
  Object* HintsGO = nullptr;

  static constexpr int kMaxHints = 6;
  static constexpr float kHintDelay = 0.5f;

  void Start() override;
  // After a box: at every tenth stage the hint shows, while it has been shown fewer than six times.
  void CheckHints();

 private:
  Routine StartDelayHints();
};

}  // namespace zub
