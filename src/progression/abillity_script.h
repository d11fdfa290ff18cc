#pragma once
// The attribute screen: one of the player's own fighters at a time, browsed by weight class, with his
// five attributes as figures and bars; ability points from the wallet raise one attribute a press.
// Every change is written at once into the fighter's file. The online variant serves the online
// fighter and spends the online ability points. Training runs raise attributes through Recalc_*.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"
#include "progression/class_lists.h"
#include "progression/fighter_labels.h"

namespace zub {

class Image;
class Object;
class Text;

enum class Attribute { Health, Power, Stamina, Speed, Defense };
inline constexpr std::array<Attribute, 5> kAttributes{Attribute::Health, Attribute::Power, Attribute::Stamina,
                                                      Attribute::Speed, Attribute::Defense};
float& attribute_of(FighterStats& record, Attribute a);
float attribute_of(const FighterStats& record, Attribute a);
// The fighter-file tag of an attribute.
std::string_view attribute_tag(Attribute a);

class Abillity_Script : public Component {
 public:
  Object* MP_Points_GO = nullptr;  // online: shown when a spend finds no online points
  bool MultiplayerBool = false;    // the screen serves the online fighter
  FighterDisplay display;          // the anchor and the body on show
  std::vector<FighterStats> AllAvaibleFighters;
  ClassLists weight_lists;                       // light, middle, heavy, in roster order
  FighterStats Script_Prefab_Player1;            // the fighter on show
  int Player1Counter = 0;                        // his place in the current class's list
  int WeightClass_Counter = 0;                   // 0 light, 1 middle, 2 heavy
  Object* MAX_AbillityPointsBorderGO = nullptr;  // shown when an attribute is at its template value
  Object* Max_PermanentBorderGO = nullptr;       // shown when the five add up to the template's sum
  FighterLabels labels;
  std::array<Text*, 5> values{};  // per Attribute, in kAttributes order
  std::array<Image*, 5> bars{};   // per Attribute: a fill whose right edge is the value over 2000
  Text* Player1TotalStrength = nullptr;
  Object* Global_AbillityPointsGO = nullptr;  // carries the balance label
  Object* BeepSoundGO = nullptr;              // carries the refusal sound
  Object* Add_AbillitySound_GO = nullptr;     // carries the sound of a spend
  int ToBoostInt = 0;                         // the step of the last spend
  int GetCurrentAbillityPoints = 0;           // the balance after the last spend
  // Called when the weight class changes, to mark its tab.
  std::function<void(int)> on_weight_class;
  // Called after the fighter on show changed, or one of his attributes.
  std::function<void()> on_shown;

  void Start() override;

  // Shows a fighter of the lists (or the online fighter) and makes him the career fighter.
  void CreatePlayer1(const FighterStats& record);
  void ADD_Abillity_Points_Health() { spend(Attribute::Health); }
  void ADD_Abillity_Points_Power() { spend(Attribute::Power); }
  void ADD_Abillity_Points_Stamina() { spend(Attribute::Stamina); }
  void ADD_Abillity_Points_Speed() { spend(Attribute::Speed); }
  void ADD_Abillity_Points_Defense() { spend(Attribute::Defense); }
  void Recalc_Health(float g) { train(Attribute::Health, g); }
  void Recalc_Power(float g) { train(Attribute::Power, g); }
  void Recalc_Stamina(float g) { train(Attribute::Stamina, g); }
  void Recalc_Speed(float g) { train(Attribute::Speed, g); }
  void Recalc_Defence(float g) { train(Attribute::Defense, g); }
  void ShowMax_Border();
  // One bar drawn to a value: full at the most an attribute can reach, hidden at none.
  void Re_Calc_Bars(Image* Bar_Iamge, float Current_Attribute_Value);
  void Player1SwipeL() { Check_WeightClass_Left(WeightClass_Counter); }
  void Player1SwipeR() { Check_WeightClass_Right(WeightClass_Counter); }
  void Check_WeightClass_Left(int Weight_C_Counter) { browse(Weight_C_Counter, -1); }
  void Check_WeightClass_Right(int Weight_C_Counter) { browse(Weight_C_Counter, 1); }
  void ChangeWeightClass(int Weight_C_Counter);

  void spend(Attribute a);
  void train(Attribute a, float g);
  // The fighter on show has a template to measure against.
  bool has_fighter() const { return has_fighter_; }

 private:
  void browse(int weight_class, int delta);
  void draw_attribute(Attribute a);
  void draw_total();
  void store(Attribute a);
  int permanent_boost() const;
  bool has_fighter_ = false;
};

// Relays an attribute button to its spend, by the attribute's name ("Health", "Power", "Stamina",
// "Speed", "Defence"); another name does nothing.
class Send_Training : public Component {
 public:
  Abillity_Script* trainingScript = nullptr;
  std::string To_Add_Attribut;
  void Add_training_P();
};

}  // namespace zub
