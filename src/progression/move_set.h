#pragma once
// The move-set screen: one of the player's fighters at a time, the fighting style of an editable
// fighter chosen and bought, the stand-up moves of that style (or a bought fighter's own specials)
// previewed on his body, and a move's level raised with gold. The ground panel shows the ground half.
// The records come from the move catalogue as the scene hands them over.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/animation/controller.h"
#include "platform/scene/component.h"
#include "progression/class_lists.h"
#include "progression/fighter_labels.h"

namespace zub {

class Image;
class Object;
class Text;

// What the screen needs of a move template.
struct MoveCard {
  std::string template_name;  // its identity in the catalogue
  std::string Name;           // shown; the tag of the move-level file
  float BaseDamage = 0;
  int Attack_Int = 0;
  std::string icon;  // the asset of its picture; "" when it has none
};

// Shows the move's picture on the image, or hides the image when the move has none.
void show_move_icon(Image* image, const MoveCard& move);

// What the screen needs of a style template.
struct StyleCard {
  std::string name;           // the template's name: the tag of the owned-styles file
  std::string FightingStyle;  // written to the fighter file
  int SilverPrice = 0;
  bool AvaibleOnStart = false;
  bool Unlocked = false;  // owned by the fighter on show
  std::vector<MoveCard> Standup_List, Ground_List;
};

// A move button as the screen draws it.
struct MoveButton {
  Object* root = nullptr;
  Text* title = nullptr;
  Text* level = nullptr;
  Image* face = nullptr;  // white when selected, grey otherwise
  Image* icon = nullptr;  // the move's picture
};

// The level of a move for a fighter: 1 without a tag.
int move_level(std::string_view fighter, std::string_view move);

// The ground half: the ground moves of one style, fixed by the scene, with their levels and damage for
// the fighter on show. Ground moves are shown, not upgraded.
class GroundMoves : public Component {
 public:
  FighterStats Script_Prefab_Player1;
  StyleCard style;  // the style whose ground moves it shows
  std::vector<MoveButton> All_Ground_Btns;
  int Selected_StandupBtn = 0;
  int load_Level_Move_Int = 1;
  Text* GoldPrice_Move = nullptr;
  Text* Base_Damage_Text = nullptr;
  Text* Move_Name_Text = nullptr;
  Object* UpgradeBtnGO = nullptr;
  Object* Max_Upgrade_GO = nullptr;

  void Start() override;
  void Move_StandUp_Btn_Pressed(int ButtonInt);
  // Ground moves are not upgraded here, and the panel keeps its style.
  void UpgradeMove() {}
  void SwipeStyleL() {}
  void SwipeStyleR() {}
};

class Moves_Custom : public Component {
 public:
  bool Multiplayerbool = false;  // serves the online fighter
  FighterDisplay display;        // the anchor and the body on show
  FighterLabels labels;
  ClassLists weight_lists;
  FighterStats Script_Prefab_Player1;
  int Player1Counter = 0;
  int WeightClass_Counter = 0;
  std::vector<MoveCard> All_Moves;  // the stand-up catalogue
  std::vector<StyleCard> AllStyles;
  int StyleCounterInt = 0;
  bool MY_OwnFighters_Bool = false;
  std::vector<MoveCard> All_CustomStyles;  // a bought fighter's own moves
  std::vector<MoveButton> All_StandUp_Btns;
  int Selected_StandupBtn = 0;
  int load_Level_Move_Int = 1;
  bool Do_Not_Perform_The_Move = false;
  bool GroundBool = false;
  GroundMoves* ground = nullptr;

  Text* Fighting_Style_Text = nullptr;
  Text* GoldPriceText = nullptr;  // a locked style's price
  Text* Base_Damage_Text = nullptr;
  Text* Move_Name_Text = nullptr;
  Text* GoldPrice_Move = nullptr;
  Object* ShowUnlockBorderGO = nullptr;  // the locked style's panel
  Object* Bloacked_BorderGO = nullptr;
  Object* HiredBtnGO = nullptr;
  Object* UpgradeBtnGO = nullptr;
  Object* Clinch_Btn_GO = nullptr;
  Object* Max_Upgrade_GO = nullptr;
  Object* Swipe_StyleBtnL = nullptr;
  Object* Swipe_StyleBtnR = nullptr;
  Object* GroundMovesGO = nullptr;
  Object* StandupMovesGO = nullptr;
  Object* SequenceGO = nullptr;  // the celebration after a purchase or an upgrade
  Object* GlobalSilverGo = nullptr;
  Object* GlobalGold_GO = nullptr;
  Object* BeepSoundGO = nullptr;
  std::function<void(int)> on_weight_class;
  std::function<void(bool)> on_panel;  // true: the ground panel

  static constexpr float kPreviewSeconds = 0.65f;

  void Start() override;
  void Player1SwipeL();
  void Player1SwipeR();
  void ChangeWeightClass(int Weight_C_Counter);
  void SwipeStyleL() { style_step_by(-1); }
  void SwipeStyleR() { style_step_by(1); }
  void Buy_New_Style();
  void Move_StandUp_Btn_Pressed(int ButtonInt);
  void UpgradeMove();
  void ActivateGround();
  void ActivateStandup();
  void CreatePlayer1(const FighterStats& record);
  // The move list of a fighter whose style cannot be edited: his special punches and kicks in
  // catalogue order, then his style's clinch, on the buttons; the panel's last button stays free.
  void Show_Custom_Fighter_Btns();

  // The file of the styles bought for the fighter on show.
  std::string owned_styles_file() const;
  // The move of a button, or none.
  const MoveCard* move_at(int button) const;

 private:
  void browse(int delta);
  void refresh_selection();
  void compute_owned();
  void style_step_by(int delta);
  void show_style();
  void save_style();
  void draw_buttons(const std::vector<MoveCard>& moves, std::size_t shown_count);
  Routine Stop_Animation();
  std::shared_ptr<const Controller> preview_;
};

}  // namespace zub
