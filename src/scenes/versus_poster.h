#pragma once
// The versus screens' fight poster: the player's fighter on the left and the opponent on the right,
// each over his card, a great "VS" between them with the fight's billing, and the countdown to the
// FIGHT button, which starts the fight through the hub.
#include <utility>
#include <vector>

#include "career/shown_fighter.h"
#include "scenes/fighter_stage.h"
#include "scenes/theme/screen_frame.h"

namespace zub {

class Button;
class LoadLevel;
class RectTransform;

// The poster's side panels (the cards, and what a screen puts under them) drawn smaller on a narrow
// screen, so that the fighters beside them cover none of their figures. Each panel keeps its corner.
class SidePanels : public Component {
 public:
  static constexpr float kNarrowScale = 0.8f;
  void add(RectTransform* panel);
  void LateUpdate() override;

 private:
  std::vector<std::pair<RectTransform*, glm::vec2>> panels_;  // with its position on a wide screen
};

struct VersusPoster {
  theme::ScreenFrame frame;
  Object* controller = nullptr;  // carries the countdown and the fight's hub
  LoadLevel* fight_hub = nullptr;
  LoadLevel* back_hub = nullptr;  // bind the frame's way back to it
  Button* fight = nullptr;        // starts the fight
  Object* left_spot = nullptr;
  Object* right_spot = nullptr;
  ShownFighterLabels left;
  ShownFighterLabels right;
  Text* event = nullptr;     // the billing under "VS": the stage, the event
  Object* middle = nullptr;  // room under the billing for a screen's own controls
  SidePanels* sides = nullptr;
};

VersusPoster versus_poster(Scene& scene, const FighterStage& stage, std::string title);

}  // namespace zub
