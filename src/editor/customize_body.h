#pragma once
// The editor's body page: skin, body normal map and tattoo by cycling buttons, weight and height by
// sliders. Each change shows at once on the shown body and is written at once into the open file.
// Each cycle opens at the fighter's own item, so that the first press shows the next one.
#include <string>
#include <vector>

#include "editor/editor_rules.h"
#include "platform/scene/component.h"

namespace zub {

class Create_CustomizeCharacter;
class Material;
class Slider;

class Customize_Body : public Component {
 public:
  bool MultiplayerBool = false;
  Create_CustomizeCharacter* editor = nullptr;  // shows the body
  std::vector<std::string> AvaibleSkins, AvaibleNormals, AvaibleTattoos;
  std::string Fighter_File_Name;
  std::string NormalMapName;  // the normal map read from the file
  int Skins_Counter = 0, Body_Normal_Counter = 0, TattoosCounter = 0;
  Slider* BodySlider = nullptr;          // weight, 0 to 1
  Slider* Body_Height_Slider = nullptr;  // height, 0 (tallest) to 1
  editor::WeightFlags weight;            // the open weight class, set by the tabs
  float cm_height2 = 0;                  // the height in centimetres
  float heightF2 = 0;                    // and as the body's scale

  static constexpr float kSliderStep = 0.05f;  // one press of a slider's arrow

  void Start() override;
  void RefreshAll();
  void set_weight(const editor::WeightFlags& flags) { weight = flags; }

  void SwitchSkin();
  void Switch_Body_Normal();
  void Change_Tattoos();
  // The weight and height from a drag of their sliders, with the value the drag gives.
  void Body_Weight_New(float Bodyweight);
  void Body_Height_Changing(float Value);
  // The same from where the sliders' bars now stand, after a step of their arrows.
  void Body_Weight();
  void Body_Height();
  // The sliders' arrows move the bar one step down (-1) or up (1), without a drag's change event.
  void Weight_Step(int direction);
  void Height_Step(int direction);

  void LoadMySavedPlayer(const std::string& SaveFileName);

 private:
  Material* skin() const;
  void set_shape(int index, float weight) const;
  void set_height(float value);
};

}  // namespace zub
