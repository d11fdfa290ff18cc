#pragma once
// The editor's name and country: two name fields (at most ten characters each, counted as characters)
// that write when editing ends, and a country that the arrows step through, written at once.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Image;
class InputField;
class Text;

class PlayerInfoScript : public Component {
 public:
  bool MultiplayerBool = false;
  std::string Fighter_File_Name;
  Text* PlayerNameText = nullptr;  // first name and surname
  Text* Country_Text = nullptr;
  InputField* _PlayerName = nullptr;
  std::string PlayerName;  // the last accepted first name
  InputField* _PlayerSurName = nullptr;
  std::string PlayerSurName;
  std::vector<std::string> Country_List;  // the flags' names
  Object* ActivateBorderGO = nullptr;     // the welcome, shown on the first visit
  int SwapCountryInt = 0;
  Text* Country_Text_Border = nullptr;
  Image* Country_Image_Border = nullptr;

  void Start() override;
  void RefreshAll();
  void PlayerNameFunc();
  void PlayerSurNameFunc();
  void SavePlayerName();
  void SavePlayerSurname();
  void Country_Left_Swipe() { swipe(-1); }
  void Country_Right_Swipe() { swipe(1); }

 private:
  void swipe(int direction);
  void show_country(const std::string& country);
};

}  // namespace zub
