#pragma once
// The editor's hair page: hair, beard, the hair colour (which the beard takes too) and the beard's own
// colour. The beard's own colour is written but read by no screen: after a reload the beard shows the
// hair colour again. The hair and beard models are the children of the shown body's head bone.
// Each cycle opens at the fighter's own item or colour, so that the first press shows the next one.
#include <string>
#include <vector>

#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class Create_CustomizeCharacter;

class Custom_Hairs_Beards : public Component {
 public:
  bool MultiplayerBool = false;
  Create_CustomizeCharacter* editor = nullptr;
  std::vector<std::string> Avaible_Hairs;    // starter and owned hairs
  std::vector<std::string> Avaible_Beards;   // starter beards
  std::vector<Object*> AllHairs, AllBeards;  // the head's hair and beard models
  int Hair_Counter = 0;
  Object* Find_Hair = nullptr;
  int Beard_Counter = 0;
  Object* Find_Beard = nullptr;
  int Color_Counter = 0;
  int Color_Beard_Counter = 0;
  FighterStats DummyGO;  // turns a colour index into a colour
  std::string Fighter_File_Name;

  void Start() override;
  void RefreshAll();
  void Get_Hairs_beards();
  void ChangeHairs();
  void ChangeBeard();
  void Change_Hair_Color();
  void Change_Beard_Color();
  void LoadMySavedPlayer(const std::string& SaveFileName);

 private:
  Object* head() const;
  // Sorts the head's children into hairs and beards by the two catalogues.
  void gather_head();
  glm::vec4 colour(int index);
};

}  // namespace zub
