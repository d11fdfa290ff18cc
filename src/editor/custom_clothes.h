#pragma once
// The editor's clothes page: gloves and shorts. The lightweight steps through the kickboxing gloves;
// the middleweight's gloves and the shorts share one position in one list (the Thai-boxing gloves and
// the shorts that match them), and the shorts go on past its end through the starter and bought
// shorts. The heavyweight's gloves cannot be changed. Position 0 of the shorts wears none.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Create_CustomizeCharacter;

class Custom_Clothes : public Component {
 public:
  bool MultiplayerBool = false;
  Create_CustomizeCharacter* editor = nullptr;
  std::vector<std::string> AvaibleGloves_String_list;  // the kickboxing body's gloves
  std::vector<std::string> Avaible_Shorts_String;      // the Thai-boxing body's gloves
  std::vector<std::string> Shorts_Cycle;               // the shorts button's: the above, then the shorts
  std::string Fighter_File_Name;
  std::string GlovesName;  // the gloves read from the file
  std::string ShortsName;  // the shorts read from the file
  int Gloves_Counter = 0;
  int ShortsCounter = 0;

  void Start() override;
  void RefreshAll();
  void Gloves_Change();
  void Shorts_Change();
  void LoadMySavedPlayer(const std::string& SaveFileName);

 private:
  void wear_gloves(const std::string& name);
};

}  // namespace zub
