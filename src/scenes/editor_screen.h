#pragma once
// The editor screen's own part: which page is open (the camera moves to what that page edits), the
// values beside the controls, and the sliders set to the open fighter's weight and height.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "scenes/editor_rows.h"
#include "scenes/theme/fighter_stage.h"

namespace zub {

class Create_CustomizeCharacter;
class Customize_Body;
class Custom_Clothes;
class Custom_Hairs_Beards;

enum class EditorPage { fighter, body, face, clothes };

class EditorScreen : public Component {
 public:
  Create_CustomizeCharacter* editor = nullptr;
  Customize_Body* body = nullptr;
  Custom_Clothes* clothes = nullptr;
  Custom_Hairs_Beards* hairs = nullptr;
  theme::FighterStage stage;
  std::vector<Object*> pages;  // by EditorPage
  CycleRow country, skin, tone, tattoo, hair, hair_colour, beard, beard_colour, gloves, shorts;
  SliderRow weight, height;
  Text* fighter_name = nullptr;
  Object* header = nullptr;  // the fighter's name over the stage; hidden while the camera is close

  void Show(int page);
  // The sliders to the open fighter's weight and height (the tabs call it).
  void place_sliders();

  void Start() override;
  void LateUpdate() override;

 private:
  EditorPage page_ = EditorPage::fighter;
};

}  // namespace zub
