#pragma once
// The fighter editor's screen component: it opens one of the player's fighters (the tab kept at
// "Current_Custom_Fighter", or the online fighter in the online editor), shows it dressed on the
// screen's anchor with its name, country and style in the header, and switches fighters with the three
// weight tabs. In the online editor the tabs choose the online fighter's weight class instead.
//
// Every control of the pages writes its change into the open fighter file at once: there is no save.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class Image;
class Text;
class SkinnedMeshRenderer;
class PlayerInfoScript;
class Customize_Body;
class Custom_Clothes;
class Custom_Hairs_Beards;

// The fighter file the pages edit: the online fighter's in the online editor, else the tab's; none for
// a tab value that names no fighter.
std::optional<std::string> editor_file(bool multiplayer);

class Create_CustomizeCharacter : public Component {
 public:
  bool MultiplayerBool = false;  // scene data: the online editor
  const FighterStats* Light_Weight = nullptr;
  const FighterStats* Middle_Weight = nullptr;
  const FighterStats* Heavy_Weight = nullptr;
  Text* Player1Country = nullptr;
  Text* Player1Style = nullptr;
  Text* Player1Name = nullptr;
  Image* Player1FlagImage = nullptr;
  std::array<Image*, 3> WeightImageList{};  // the lightweight, middleweight and heavyweight tabs
  FighterDisplay Player1GO;                 // the display model on the screen's anchor
  FighterStats DummyFighter;                // the open fighter, as read from its file
  // The pages that the tabs refresh, in this order; any may be missing.
  PlayerInfoScript* info = nullptr;
  Customize_Body* body = nullptr;
  Custom_Clothes* clothes = nullptr;
  Custom_Hairs_Beards* hairs = nullptr;
  std::function<void()> on_shown;  // after the display model was made again (the camera follows it)

  void Start() override;
  void ShowLightWeight() { show_tab(0); }
  void ShowMiddleWeight() { show_tab(1); }
  void ShowHeavyWeight() { show_tab(2); }
  void CreatePlayer1();

  // Fills DummyFighter from the file over the tab's slot template; a damaged file is logged and the
  // rest keeps the template's values.
  void Load_Custom_Fighter(const FighterStats& slot, const std::string& Fighter_File_Name);
  // Writes a missing fighter file from its slot template.
  static void Save_Custom_SaveFile(const FighterStats& Fighter, const std::string& Fighter_File_Name);

  // The body shown now, and its skinned mesh; none before the first showing.
  Object* model() const { return Player1GO.body; }
  SkinnedMeshRenderer* mesh() const;
  const FighterStats* slot(int tab) const;

 private:
  void show_tab(int tab);
  void light_tab(int tab);
};

}  // namespace zub
