/*
 * Runs the move-set screen: it puts one fighter on show, lets an editable fighter change or buy
 * his style, and previews and upgrades single moves. CreatePlayer1 is the centre: it stores the
 * record, passes it to the ground panel, sets up the body, and goes on to show_style for an
 * editable fighter or Show_Custom_Fighter_Btns for another. Both end in Move_StandUp_Btn_Pressed,
 * which finds the move through move_at and fills in level, price and damage. A selection made by
 * code sets Do_Not_Perform_The_Move first, or the body would play the move. Levels and bought
 * styles are read back from saves().
 */
#include "progression/move_set.h"

#include <algorithm>

#include <fmt/format.h>

#include "fighter/fighter_file_read.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/charge.h"
#include "progression/class_lists.h"
#include "progression/move_preview.h"
#include "progression/move_rules.h"
#include "shell/browse.h"
#include "shell/ui_sequence.h"

namespace zub {

namespace {
constexpr glm::vec4 kUnselected{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};
constexpr std::string_view kOnlineFighter = files::My_Multiplayer_Fighter;

void set_text(Text* t, std::string s) {
  if (t != nullptr) t->text = std::move(s);
}
void tint(const MoveButton& b, bool selected) {
  if (b.face != nullptr) b.face->color = selected ? glm::vec4(1) : kUnselected;
}
bool editable(const FighterStats& f) {
  return f.Your_Customize_Fighter_LW || f.Your_Customize_Fighter_MW || f.Your_Customize_Fighter_HW ||
         f.Your_Customize_Fighter_Multiplayer;
}
void celebrate(Object* o) {
  if (o != nullptr)
    if (auto* c = o->get<UI_Sequence>()) c->BlizzardFunc();
}
}  // namespace

void show_move_icon(Image* image, const MoveCard& move) {
  if (image == nullptr) return;
  image->sprite = move.icon.empty() ? nullptr : Sprite::load(move.icon);
  image->set_enabled(image->sprite != nullptr);
}

// The tag is the move's shown Name, so moves with the same Name share one level, and a changed
// Name starts again at 1.
int move_level(std::string_view fighter, std::string_view move) {
  return saves().load_int(tag_path(files::move_levels(fighter), move), 1);
}

// Moves_Custom::CreatePlayer1 may have handed over its record already, so the career fighter's
// template fills in only while the name is empty.
void GroundMoves::Start() {
  const std::string career = protected_prefs().get_string(keys::Current_Career_Fighter);
  if (Script_Prefab_Player1.Name.empty())
    if (const FighterStats* model = templates().fighters.get(career)) Script_Prefab_Player1 = *model;
}

void GroundMoves::Move_StandUp_Btn_Pressed(int ButtonInt) {
  Selected_StandupBtn = ButtonInt;
  for (const MoveButton& b : All_Ground_Btns) tint(b, false);
  // The old selection is already greyed by now, so a button without a move leaves no button lit,
  // with the texts unchanged.
  if (ButtonInt < 0 || static_cast<std::size_t>(ButtonInt) >= style.Ground_List.size()) return;
  const MoveCard& move = style.Ground_List[static_cast<std::size_t>(ButtonInt)];
  load_Level_Move_Int = move_level(Script_Prefab_Player1.Name, move.Name);
  set_text(GoldPrice_Move, std::to_string(ground_price(load_Level_Move_Int)));
  // With BaseDamage 100, Power 1000, Speed 1000 and level 1 this is 100 × (0.5 + 0.1 + 0.125) ×
  // 1.15, shown as 83.
  const float damage = shown_move_damage(move.BaseDamage, Script_Prefab_Player1.Power,
                                         Script_Prefab_Player1.Speed, load_Level_Move_Int);
  set_text(Base_Damage_Text, fmt::format("{:.0f}", damage));
  set_text(Move_Name_Text, move.Name);
  if (static_cast<std::size_t>(ButtonInt) < All_Ground_Btns.size()) {
    set_text(All_Ground_Btns[static_cast<std::size_t>(ButtonInt)].level, std::to_string(load_Level_Move_Int));
    tint(All_Ground_Btns[static_cast<std::size_t>(ButtonInt)], true);
  }
  set_shown(UpgradeBtnGO, load_Level_Move_Int < kMostMoveLevel);
  set_shown(Max_Upgrade_GO, load_Level_Move_Int >= kMostMoveLevel);
}

// compute_owned and Buy_New_Style both take the name from here, so a style is looked up where it
// was saved.
std::string Moves_Custom::owned_styles_file() const {
  return Multiplayerbool ? "ALL_MY_COACHES_Multiplayer" + Script_Prefab_Player1.Name
                         : files::owned_styles(Script_Prefab_Player1.Name);
}

void Moves_Custom::Start() {
  if (Multiplayerbool) {
    const FighterStats* online = templates().fighters.get(kOnlineFighter);
    if (online == nullptr) return;
    FighterStats record = *online;
    Load_Saved_PlayerStats_To_GO(record, kOnlineFighter, readers::Moves_Custom);
    // Set before CreatePlayer1, which uses the class to pick the style range: class 1 browses from
    // index 4 on.
    WeightClass_Counter = 1;
    CreatePlayer1(record);
    return;
  }
  std::vector<FighterStats> roster = load_roster(templates().fighters);
  weight_lists = quick_fight_class_lists(roster);
  const std::string career = protected_prefs().get_string(keys::Current_Career_Fighter);
  open_on_fighter(*this, weight_lists, career);
}

// Sets the flag on every style, which clears what the fighter shown before owned.
void Moves_Custom::compute_owned() {
  const std::string file = owned_styles_file();
  for (StyleCard& s : AllStyles) s.Unlocked = s.AvaibleOnStart || saves().exists(tag_path(file, s.name));
}

void Moves_Custom::CreatePlayer1(const FighterStats& record) {
  Script_Prefab_Player1 = record;
  // The online fighter is no career fighter: only the own fighters become one.
  if (!Multiplayerbool) protected_prefs().set_string(keys::Current_Career_Fighter, record.Name);
  labels.show(Script_Prefab_Player1);
  Script_Prefab_Player1.CalcAvaiblePunches();
  if (ground != nullptr) ground->Script_Prefab_Player1 = Script_Prefab_Player1;
  if (display.anchor != nullptr) {
    if (Object* body = display.show(Script_Prefab_Player1))
      if (auto* animator = body->get<Animator>()) {
        // Each move's own clip, as the fight plays it, on the spot where the fighter stands.
        if (!preview_) preview_ = preview_controller(All_Moves);
        // preview_ is built for the first body and kept for all later ones, so All_Moves has to be
        // filled before then.
        animator->set_controller(preview_);
        animator->apply_root_motion = false;
        animator->set_float("IdleFloat",
                            Script_Prefab_Player1.weightclass == WeightClass::Lightweight ? 1 : 0);
      }
  }
  MY_OwnFighters_Bool = editable(Script_Prefab_Player1);
  set_shown(Swipe_StyleBtnL, MY_OwnFighters_Bool);
  set_shown(Swipe_StyleBtnR, MY_OwnFighters_Bool);
  if (!MY_OwnFighters_Bool) {
    for (StyleCard& s : AllStyles) s.Unlocked = false;
    set_shown(ShowUnlockBorderGO, false);
    set_shown(Bloacked_BorderGO, false);
    set_shown(HiredBtnGO, false);
    Show_Custom_Fighter_Btns();
    return;
  }
  compute_owned();
  const std::string saved = saves().load_string(tag_path(Script_Prefab_Player1.Name, tags::fightingStyle));
  // One past the saved style, then a step left: it opens on the saved style when the class may use it,
  // else (and one left of the style on show, when none matches) where the class's range wraps.
  for (std::size_t i = 0; i < AllStyles.size(); ++i)
    if (AllStyles[i].FightingStyle == saved) StyleCounterInt = static_cast<int>(i) + 1;
  // With 8 styles and the saved one at index 5, the counter goes to 6, then 5 for class 1; class 0
  // may use only 0 to 3, so it lands on 0. A saved index 2 in class 1 wraps to 7.
  StyleCounterInt = style_step(StyleCounterInt, -1, WeightClass_Counter, static_cast<int>(AllStyles.size()));
  // show_style also saves an unlocked style, so when the range wraps to one, it replaces the saved
  // style in the fighter's file just by putting him on show.
  show_style();
}

void Moves_Custom::browse(int delta) {
  // The online fighter has no list to browse. The class indexes weight_lists, so it must be 0 to
  // 2.
  if (Multiplayerbool || WeightClass_Counter < 0 || WeightClass_Counter > 2) return;
  const auto& list = weight_lists[static_cast<std::size_t>(WeightClass_Counter)];
  if (list.empty()) return;
  Player1Counter = wrap_step(Player1Counter, delta, static_cast<int>(list.size()));
  Do_Not_Perform_The_Move = true;
  CreatePlayer1(list[static_cast<std::size_t>(Player1Counter)]);
}

// CreatePlayer1 has normally used up the flag on its own first selection, so it is set again
// before button 0 is picked a second time.
void Moves_Custom::refresh_selection() {
  Do_Not_Perform_The_Move = true;
  if (GroundBool && ground != nullptr) return ground->Move_StandUp_Btn_Pressed(0);
  Move_StandUp_Btn_Pressed(0);
}

void Moves_Custom::Player1SwipeL() {
  browse(-1);
  refresh_selection();
}

void Moves_Custom::Player1SwipeR() {
  browse(1);
  refresh_selection();
}

void Moves_Custom::ChangeWeightClass(int Weight_C_Counter) {
  WeightClass_Counter = Weight_C_Counter;
  if (on_weight_class) on_weight_class(Weight_C_Counter);
  refresh_selection();
}

void Moves_Custom::style_step_by(int delta) {
  Do_Not_Perform_The_Move = true;
  if (!MY_OwnFighters_Bool) {
    Show_Custom_Fighter_Btns();
    return;
  }
  StyleCounterInt =
      style_step(StyleCounterInt, delta, WeightClass_Counter, static_cast<int>(AllStyles.size()));
  show_style();
}

void Moves_Custom::save_style() {
  const StyleCard& s = AllStyles[static_cast<std::size_t>(StyleCounterInt)];
  saves().save(tag_path(Script_Prefab_Player1.Name, tags::fightingStyle), s.FightingStyle);
  // The index is cast straight to the enum, so the first eight styles must stand in the order of
  // FightingStyle; a later style saves its text only.
  if (StyleCounterInt >= 0 && StyleCounterInt <= 7) {
    Script_Prefab_Player1.fightingStyle = static_cast<FightingStyle>(StyleCounterInt);
    saves().save(tag_path(Script_Prefab_Player1.Name, tags::fightingStyleInt), StyleCounterInt);
  }
}

void Moves_Custom::show_style() {
  if (StyleCounterInt < 0 || static_cast<std::size_t>(StyleCounterInt) >= AllStyles.size()) return;
  const StyleCard& s = AllStyles[static_cast<std::size_t>(StyleCounterInt)];
  set_shown(Bloacked_BorderGO, !s.Unlocked);
  set_shown(ShowUnlockBorderGO, !s.Unlocked);
  set_shown(HiredBtnGO, !s.Unlocked);
  // A locked style is only tried out: nothing is saved, and the price is shown instead.
  if (s.Unlocked)
    save_style();
  else
    set_text(GoldPriceText, std::to_string(s.SilverPrice));
  set_text(Fighting_Style_Text, s.FightingStyle);
  set_text(labels.style, s.FightingStyle);
  draw_buttons(s.Standup_List, s.Standup_List.size());
  Do_Not_Perform_The_Move = true;
  Move_StandUp_Btn_Pressed(0);
}

void Moves_Custom::draw_buttons(const std::vector<MoveCard>& moves, std::size_t shown_count) {
  for (std::size_t k = 0; k < All_StandUp_Btns.size(); ++k) {
    const MoveButton& b = All_StandUp_Btns[k];
    // Buttons from shown_count on are hidden but still filled in: with 8 buttons, 8 moves and a
    // count of 7, the last gets its texts and stays off.
    set_shown(b.root, k < shown_count && k < moves.size());
    if (k >= moves.size()) continue;
    set_text(b.title, moves[k].Name);
    show_move_icon(b.icon, moves[k]);
    set_text(b.level, is_clinch(moves[k].Name)
                          ? ""
                          : std::to_string(move_level(Script_Prefab_Player1.Name, moves[k].Name)));
  }
}

void Moves_Custom::Show_Custom_Fighter_Btns() {
  All_CustomStyles.clear();
  // The outer loop runs over the catalogue, so the moves come out in its order, not in the order
  // of the fighter's ids.
  for (const MoveCard& m : All_Moves)
    for (int id : Script_Prefab_Player1.SuperPunchesList)
      if (id == m.Attack_Int) All_CustomStyles.push_back(m);
  for (const MoveCard& m : All_Moves)
    for (int id : Script_Prefab_Player1.SuperKicksList)
      if (id == m.Attack_Int) All_CustomStyles.push_back(m);
  Script_Prefab_Player1.Fighting_Style();
  // The kickboxing styles clinch, the Thai ones knee-clinch; a style of neither kind (a record whose
  // style is out of range keeps its text) has no clinch.
  static constexpr std::string_view kKickboxing[] = {"K1", "KICKBOXING", "KICKBOXING BRAWL",
                                                     "KICKBOXING ORIGINS"};
  static constexpr std::string_view kThai[] = {"MUAY THAI", "MUAY THAI TRADITIONAL", "MUAY THAI ORIGINS",
                                               "MUAY THAI EXTREME"};
  const std::string& style = Script_Prefab_Player1.FightinStyle_String;
  const auto among = [&style](const auto& names) {
    return std::find(std::begin(names), std::end(names), style) != std::end(names);
  };
  const std::string_view clinch = among(kKickboxing) ? "Clinch" : among(kThai) ? "Knee Clinch" : "";
  // The empty check keeps a move with an empty Name from passing as the clinch of a style that has
  // none.
  const auto m = std::find_if(All_Moves.begin(), All_Moves.end(),
                              [clinch](const MoveCard& c) { return !clinch.empty() && c.Name == clinch; });
  if (m != All_Moves.end()) All_CustomStyles.push_back(*m);
  // The panel's last button stays free in this view.
  const std::size_t room = All_StandUp_Btns.empty() ? 0 : All_StandUp_Btns.size() - 1;
  // The empty case above avoids 0 - 1, which would wrap to a huge size_t. The clinch was added
  // last, so it is the first to lose its button when the moves outnumber the room.
  draw_buttons(All_CustomStyles, room);
  set_text(Fighting_Style_Text, Script_Prefab_Player1.FightinStyle_String);
  Do_Not_Perform_The_Move = true;
  Move_StandUp_Btn_Pressed(0);
}

// Must choose the same list that draw_buttons was given, so that a button acts on the move it
// shows. The pointer goes into that list and does not outlive a rebuild of it.
const MoveCard* Moves_Custom::move_at(int button) const {
  if (button < 0) return nullptr;
  const auto k = static_cast<std::size_t>(button);
  if (MY_OwnFighters_Bool) {
    if (StyleCounterInt < 0 || static_cast<std::size_t>(StyleCounterInt) >= AllStyles.size()) return nullptr;
    const auto& list = AllStyles[static_cast<std::size_t>(StyleCounterInt)].Standup_List;
    return k < list.size() ? &list[k] : nullptr;
  }
  return k < All_CustomStyles.size() ? &All_CustomStyles[k] : nullptr;
}

void Moves_Custom::Move_StandUp_Btn_Pressed(int ButtonInt) {
  Selected_StandupBtn = ButtonInt;
  for (const MoveButton& b : All_StandUp_Btns) tint(b, false);
  const MoveCard* move = move_at(ButtonInt);
  if (move == nullptr) return;
  // The flag holds for one selection: it is cleared here and the next press plays the move. When
  // there is no move it stays set.
  if (Do_Not_Perform_The_Move) {
    Do_Not_Perform_The_Move = false;
  } else if (display.body != nullptr) {
    if (auto* animator = display.body->get<Animator>()) animator->set_integer("Attack", move->Attack_Int);
    start_routine(Stop_Animation());
  }
  load_Level_Move_Int = move_level(Script_Prefab_Player1.Name, move->Name);
  // The price goes by the current level: from 3 to 4 costs 30 gold.
  set_text(GoldPrice_Move, std::to_string(upgrade_price(load_Level_Move_Int)));
  const auto k = static_cast<std::size_t>(ButtonInt);
  Text* level = k < All_StandUp_Btns.size() ? All_StandUp_Btns[k].level : nullptr;
  if (is_clinch(move->Name)) {
    set_text(Base_Damage_Text, "");
    set_text(level, "");
    set_shown(UpgradeBtnGO, false);
    set_shown(Clinch_Btn_GO, true);
    set_shown(Max_Upgrade_GO, false);
  } else {
    set_shown(Clinch_Btn_GO, false);
    const float damage = shown_move_damage(move->BaseDamage, Script_Prefab_Player1.Power,
                                           Script_Prefab_Player1.Speed, load_Level_Move_Int);
    set_text(Base_Damage_Text, fmt::format("{:.0f}", damage));
    set_text(level, std::to_string(load_Level_Move_Int));
    set_shown(UpgradeBtnGO, load_Level_Move_Int < kMostMoveLevel);
    set_shown(Max_Upgrade_GO, load_Level_Move_Int >= kMostMoveLevel);
  }
  set_text(Move_Name_Text, move->Name);
  if (k < All_StandUp_Btns.size()) tint(All_StandUp_Btns[k], true);
}

// While Attack holds the move's id, the controller's condition for that move stays true, so it is
// put back to 0 to let the body rest in the guard.
Routine Moves_Custom::Stop_Animation() {
  co_await seconds(kPreviewSeconds);
  // The body on show now, which may be another fighter's.
  if (display.body != nullptr && display.body->alive())
    if (auto* animator = display.body->get<Animator>()) animator->set_integer("Attack", 0);
}

void Moves_Custom::UpgradeMove() {
  if (GroundBool) {
    if (ground != nullptr) ground->UpgradeMove();
    return;
  }
  const MoveCard* move = move_at(Selected_StandupBtn);
  if (move == nullptr) return;
  // Read from the save rather than from load_Level_Move_Int, which only mirrors the last
  // selection.
  const int level = move_level(Script_Prefab_Player1.Name, move->Name);
  load_Level_Move_Int = level;
  const int price = upgrade_price(level);
  // Gold equal to the price is enough. Level 9 is the last that can be raised, for 90 gold; going
  // from 1 to 10 costs 10 + 20 + ... + 90 = 450 in all.
  if (is_clinch(move->Name) || protected_prefs().get_int(keys::Gold) < price || level >= kMostMoveLevel) {
    if (level >= kMostMoveLevel && MY_OwnFighters_Bool) {
      set_shown(UpgradeBtnGO, false);
      set_shown(Max_Upgrade_GO, true);
    }
    return sound_on(BeepSoundGO);
  }
  charge(keys::Gold, price, GlobalGold_GO);
  celebrate(SequenceGO);
  load_Level_Move_Int = level + 1;
  set_shown(UpgradeBtnGO, load_Level_Move_Int < kMostMoveLevel);
  set_shown(Max_Upgrade_GO, load_Level_Move_Int >= kMostMoveLevel);
  set_text(GoldPrice_Move, std::to_string(upgrade_price(load_Level_Move_Int)));
  saves().save(tag_path(files::move_levels(Script_Prefab_Player1.Name), move->Name), load_Level_Move_Int);
  set_text(Base_Damage_Text,
           fmt::format("{:.0f}", shown_move_damage(move->BaseDamage, Script_Prefab_Player1.Power,
                                                   Script_Prefab_Player1.Speed, load_Level_Move_Int)));
  set_text(Move_Name_Text, move->Name);
  const auto k = static_cast<std::size_t>(Selected_StandupBtn);
  if (k < All_StandUp_Btns.size()) set_text(All_StandUp_Btns[k].level, std::to_string(load_Level_Move_Int));
  sound_on(&object());
}

void Moves_Custom::Buy_New_Style() {
  if (!MY_OwnFighters_Bool || StyleCounterInt < 0 ||
      static_cast<std::size_t>(StyleCounterInt) >= AllStyles.size())
    return;
  StyleCard& s = AllStyles[static_cast<std::size_t>(StyleCounterInt)];
  if (s.Unlocked) return;
  if (protected_prefs().get_int(keys::Silver) < s.SilverPrice) return sound_on(BeepSoundGO);
  set_shown(HiredBtnGO, false);
  set_shown(Bloacked_BorderGO, false);
  set_shown(ShowUnlockBorderGO, false);
  charge(keys::Silver, s.SilverPrice, GlobalSilverGo);
  sound_on(&object());
  celebrate(SequenceGO);
  log::info("Save: {}", s.name);
  saves().save(tag_path(owned_styles_file(), s.name), s.name);
  // show_style saved nothing while the style was locked, so the fighter's choice is written now.
  // compute_owned then sets Unlocked from the tag just saved, so that tag has to be written first.
  save_style();
  compute_owned();
}

void Moves_Custom::ActivateGround() {
  GroundBool = true;
  set_shown(GroundMovesGO, true);
  set_shown(StandupMovesGO, false);
  // The ground selection does not touch the clinch button, so a clinch selected before would leave
  // it on.
  set_shown(Clinch_Btn_GO, false);
  if (on_panel) on_panel(true);
  if (ground != nullptr) ground->Move_StandUp_Btn_Pressed(ground->Selected_StandupBtn);
}

void Moves_Custom::ActivateStandup() {
  GroundBool = false;
  set_shown(GroundMovesGO, false);
  set_shown(StandupMovesGO, true);
  if (on_panel) on_panel(false);
  Do_Not_Perform_The_Move = true;
  // Selecting again brings back the clinch or upgrade button that fits the move, and the flag set
  // above keeps the body still.
  Move_StandUp_Btn_Pressed(Selected_StandupBtn);
}

}  // namespace zub
