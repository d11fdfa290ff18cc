/*
 * Keeps a working copy of the fighter on show and carries each change of it to the save, the class
 * lists and the screen. Start chooses the first fighter and CreatePlayer1 draws him; from then on
 * spend and train change one attribute of the copy and hand over to store. Their limits come from
 * the template of the same name, looked up at each call. MultiplayerBool selects the wallet and
 * turns browsing off, and Start branches on it, so it has to be set before Start runs.
 */
#include "progression/abillity_script.h"

#include <fmt/format.h>

#include "fighter/attribute_labels.h"
#include "fighter/fighter_file_read.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/ability_rules.h"
#include "progression/charge.h"
#include "progression/class_lists.h"
#include "shell/browse.h"

namespace zub {

// Returns a reference into the record, so callers can write through it; it is valid only as long
// as the record. Defense leaves the switch for the final return, which gives every path a result.
float& attribute_of(FighterStats& r, Attribute a) {
  switch (a) {
    case Attribute::Health:
      return r.Health;
    case Attribute::Power:
      return r.Power;
    case Attribute::Stamina:
      return r.Stamina;
    case Attribute::Speed:
      return r.Speed;
    case Attribute::Defense:
      break;
  }
  return r.Defense;
}

float attribute_of(const FighterStats& r, Attribute a) {
  // The cast only lets this share the switch above; nothing is written and the value is returned
  // as a copy.
  return attribute_of(const_cast<FighterStats&>(r), a);
}

std::string_view attribute_tag(Attribute a) {
  switch (a) {
    case Attribute::Health:
      return tags::Health;
    case Attribute::Power:
      return tags::Power;
    case Attribute::Stamina:
      return tags::Stamina;
    case Attribute::Speed:
      return tags::Speed;
    case Attribute::Defense:
      break;
  }
  return tags::Defense;
}

namespace {
constexpr std::string_view kOnlineFighter = files::My_Multiplayer_Fighter;
// The enumerator's number is the index into values and bars, so the enum and those arrays must
// keep the same order.
std::size_t slot(Attribute a) { return static_cast<std::size_t>(a); }
}  // namespace

// A percentage kept per fighter, under a key made from the name of the one on show.
int Abillity_Script::permanent_boost() const {
  return protected_prefs().get_int(keys::permanent_boost(Script_Prefab_Player1.Name));
}

void Abillity_Script::Start() {
  if (MultiplayerBool) {
    const FighterStats* online = templates().fighters.get(kOnlineFighter);
    if (online == nullptr) return;
    // The saved values are loaded into a copy, because spend and train need the template unchanged
    // as their limit.
    FighterStats record = *online;
    Load_Saved_PlayerStats_To_GO(record, kOnlineFighter, readers::ShowMultiplayerFighter);
    CreatePlayer1(record);
    return;
  }
  AllAvaibleFighters = load_roster(templates().fighters);
  weight_lists = quick_fight_class_lists(AllAvaibleFighters);
  // The career fighter opens the screen, in his class; without one, the first lightweight.
  const std::string career = protected_prefs().get_string(keys::Current_Career_Fighter);
  open_on_fighter(*this, weight_lists, career);
}

void Abillity_Script::CreatePlayer1(const FighterStats& record) {
  // The copy comes first: the drawing below reads this member, and permanent_boost takes its key
  // from the name in it.
  Script_Prefab_Player1 = record;
  has_fighter_ = templates().fighters.get(record.Name) != nullptr;
  // The online fighter must not replace the stored career choice.
  if (!MultiplayerBool) {
    protected_prefs().set_string(keys::Current_Career_Fighter, record.Name);
    protected_prefs().set_string(keys::Player1, record.Name);
  }
  labels.show(Script_Prefab_Player1);
  for (Attribute a : kAttributes) draw_attribute(a);
  draw_total();
  if (display.anchor != nullptr) display.show(Script_Prefab_Player1);
  if (on_shown) on_shown();
}

void Abillity_Script::draw_attribute(Attribute a) {
  const float v = attribute_of(Script_Prefab_Player1, a);
  if (Text* value = values[slot(a)]) {
    // The boost is for display only and never enters the record: 800 with a boost of 5 is shown as
    // 840.0.
    const float p = static_cast<float>(permanent_boost());
    value->text = fmt::format("{:.1f}", v + v * p / 100.0f);
  }
  // The bar shows the attribute as it is, without the boost.
  Re_Calc_Bars(bars[slot(a)], v);
}

void Abillity_Script::Re_Calc_Bars(Image* bar, float value) {
  if (bar == nullptr) return;
  // The right anchor is a fraction of the parent's width, so 500 of 2000 fills a quarter.
  if (auto* rect = bar->object().get<RectTransform>())
    rect->anchor_max.x = std::clamp(value / kMostAttribute, 0.0f, 1.0f);
  bar->object().set_active(value > 0);
}

void Abillity_Script::draw_total() {
  if (Player1TotalStrength != nullptr)
    Player1TotalStrength->text =
        shown_attribute(total_strength(Script_Prefab_Player1), static_cast<float>(permanent_boost()));
}

// Reads the value from the working copy, so the caller has to change that first. Only the one
// attribute is saved.
void Abillity_Script::store(Attribute a) {
  const float v = attribute_of(Script_Prefab_Player1, a);
  saves().save(tag_path(Script_Prefab_Player1.Name, attribute_tag(a)), v);
  // The lists keep the fighter as he now is, for the next time the arrows come back to him.
  for (auto& list : weight_lists)
    for (FighterStats& f : list)
      if (f.Name == Script_Prefab_Player1.Name) attribute_of(f, a) = v;
  draw_total();
  draw_attribute(a);
  if (on_shown) on_shown();
}

// The refusals come in a fixed order: the total, then the attribute, then the balance. The wallet
// is touched only once all have passed, so a full attribute with an empty wallet shows the maximum
// border and not the notice about points.
void Abillity_Script::spend(Attribute a) {
  const std::string_view wallet = MultiplayerBool ? keys::MultiplayerAbillityPoints : keys::AbillityPoints;
  const int balance = protected_prefs().get_int(wallet);
  GetCurrentAbillityPoints = balance;
  // The step never exceeds a positive balance, so paying cannot take the wallet below zero: 150
  // gives a step of 5 and leaves 145.
  ToBoostInt = spend_step(balance);
  const FighterStats* model = templates().fighters.get(Script_Prefab_Player1.Name);
  if (model == nullptr) return sound_on(BeepSoundGO);
  // Training can lift one attribute above its template value, so the sum may be reached while
  // another is still below its own.
  if (total_strength(Script_Prefab_Player1) >= total_strength(*model)) {
    sound_on(BeepSoundGO);
    if (Max_PermanentBorderGO != nullptr) Max_PermanentBorderGO->set_active(true);
    return;
  }
  float& value = attribute_of(Script_Prefab_Player1, a);
  const float cap = attribute_of(*model, a);
  if (value >= cap) {
    ShowMax_Border();
    return sound_on(BeepSoundGO);
  }
  if (balance <= 0) {
    sound_on(BeepSoundGO);
    if (MultiplayerBool && MP_Points_GO != nullptr) MP_Points_GO->set_active(true);
    return;
  }
  GetCurrentAbillityPoints = balance - ToBoostInt;
  // The whole step is paid even when the cap trims the gain.
  protected_prefs().set_int(wallet, GetCurrentAbillityPoints);
  if (Global_AbillityPointsGO != nullptr) {
    // The object may carry either label, so each is refreshed only if it is there.
    if (auto* online = Global_AbillityPointsGO->get<GlobalMultiplayerAttributes>())
      online->CalcAbillityPoints(0);
    if (auto* own = Global_AbillityPointsGO->get<GlobalAbillityPoints>()) own->CalcAbillityPoints(0);
  }
  // value refers into the working copy, so store finds the new figure there.
  value = spent_gain(value, cap, ToBoostInt, Script_Prefab_Player1.TrainingBoost);
  store(a);
  sound_on(Add_AbillitySound_GO);
}

// Raises an attribute without touching the wallet or playing a sound.
void Abillity_Script::train(Attribute a, float g) {
  const FighterStats* model = templates().fighters.get(Script_Prefab_Player1.Name);
  if (model == nullptr) return;
  float& value = attribute_of(Script_Prefab_Player1, a);
  // The template decides whether training counts but does not cap the result: Power at 495 with a
  // template of 500 and a gain of 10 becomes 505, and the next gain is refused.
  if (value >= attribute_of(*model, a)) return;
  value = trained_gain(value, g, a == Attribute::Health);
  store(a);
}

void Abillity_Script::ShowMax_Border() {
  if (MAX_AbillityPointsBorderGO != nullptr) MAX_AbillityPointsBorderGO->set_active(true);
}

void Abillity_Script::browse(int weight_class, int delta) {
  // Start fills the lists only offline, and there are three of them, so other indices are turned
  // away.
  if (MultiplayerBool || weight_class < 0 || weight_class > 2) return;
  const auto& list = weight_lists[static_cast<std::size_t>(weight_class)];
  if (list.empty()) return;  // nothing to step through
  Player1Counter = wrap_step(Player1Counter, delta, static_cast<int>(list.size()));
  CreatePlayer1(list[static_cast<std::size_t>(Player1Counter)]);
}

// Only notes the class and marks its tab; the fighter on show stays until the next swipe.
void Abillity_Script::ChangeWeightClass(int Weight_C_Counter) {
  WeightClass_Counter = Weight_C_Counter;
  if (on_weight_class) on_weight_class(Weight_C_Counter);
}

void Send_Training::Add_training_P() {
  if (trainingScript == nullptr) return;
  if (To_Add_Attribut == "Health") return trainingScript->ADD_Abillity_Points_Health();
  if (To_Add_Attribut == "Power") return trainingScript->ADD_Abillity_Points_Power();
  if (To_Add_Attribut == "Stamina") return trainingScript->ADD_Abillity_Points_Stamina();
  if (To_Add_Attribut == "Speed") return trainingScript->ADD_Abillity_Points_Speed();
  // This name is spelled with a "c", unlike the enumerator and the method; the comparison is
  // exact, so "Defense" would do nothing.
  if (To_Add_Attribut == "Defence") trainingScript->ADD_Abillity_Points_Defense();
}

}  // namespace zub
