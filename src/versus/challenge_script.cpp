#include "versus/challenge_script.h"

#include <fmt/format.h>

#include "career/shown_fighter.h"
#include "fighter/attribute_labels.h"
#include "fighter/fighter_file_read.h"
#include "fighter/ladder_factors.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "versus/opponent_scaling.h"

namespace zub {
namespace {

void write(Text* t, std::string text) {
  if (t) t->text = std::move(text);
}

void say(Text* t, Object* panel, std::string why) {
  if (panel) panel->set_active(!why.empty());
  write(t, std::move(why));
}

template <class T>
T* at(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

std::string shown_surname(const FighterStats& f) {
  const bool editable =
      f.Your_Customize_Fighter_LW || f.Your_Customize_Fighter_MW || f.Your_Customize_Fighter_HW;
  if (editable) return saves().load_string(tag_path(f.Name, tags::Surname), f.Surname);
  return f.Surname;
}

void ChallengeScript::Start() {
  auto mode = current_game_mode();
  const auto kind = tournament ? GameModeKind::tournament : GameModeKind::challenge;
  if (!mode || game_mode_info(*mode).kind != kind)
    mode = tournament ? GameMode::LW_Tournament : GameMode::LW_Challenge;
  CheckGameMode(std::string(game_mode_info(*mode).name));
}

void ChallengeScript::clear(std::string why) {
  YourFighter = nullptr;
  ChallengeSorted_List.clear();
  Tournament_Stage1_List.clear();
  Tournament_Stage2_List.clear();
  Tournament_Stage3_List.clear();
  for (std::size_t i = 0; i < Challenge_Btns_List.size(); ++i) look(i, {});
  for (auto* list : {&Step_Names, &Step_Strengths, &Tournament_Stage1_Names, &Tournament_Stage2_Names,
                     &Tournament_Stage3_Names})
    for (Text* t : *list) write(t, "-");
  write(Fighter_Text, "");
  say(Empty_Text, EmptyPanel, std::move(why));
  for (Object* part : LadderParts) part->set_active(false);
}

void ChallengeScript::look(int index, StepLook l) {
  const auto i = static_cast<std::size_t>(index);
  if (Button* b = at(Challenge_Btns_List, i)) b->interactable = l.open;
  if (Object* star = at(Stars_List, i)) star->set_active(l.star);
  if (ShowStep) ShowStep(index, l);
}

void ChallengeScript::CheckGameMode(std::string GameModeString) {
  const auto mode = parse_game_mode(GameModeString);
  const auto group = mode ? ladder_group(*mode) : std::nullopt;
  if (!group) return;
  mode_ = mode;
  if (ShowGroup) ShowGroup(*group);
  const GameModeInfo& info = game_mode_info(*mode);
  const GroupContent* content = versus_content().group(*group);
  if (!content) return clear("No fighter of yours may enter this group.");
  if (!ladder_running(info)) return clear("No fighter of yours is entered here yet.");
  YourStageInt = ladder_stage(info);
  if (info.kind == GameModeKind::tournament)
    build_bracket_of(info, *content);
  else
    build_ladder(info, *content);
}

void ChallengeScript::build_ladder(const GameModeInfo& info, const GroupContent& group) {
  const std::string name = saves().load_string(tag_path(info.ladder_file, tags::Name));
  YourFighter = templates().fighters.get(name);
  if (!YourFighter) {
    log::warn("challenge: the entered fighter \"{}\" is not known", name);
    return clear("This challenge's fighter is not known: give it up and enter again.");
  }
  ChallengeSorted_List = ladder_order(group.ladder, name, group.dummy, templates().fighters);
  say(Empty_Text, EmptyPanel, "");
  for (Object* part : LadderParts) part->set_active(true);
  write(Fighter_Text, YourFighter ? YourFighter->ShownName + " " + shown_surname(*YourFighter) : name);
  // Each step's opponent will be the entered fighter's match, grown by the step.
  float yours = 0;
  if (YourFighter) {
    FighterStats record = *YourFighter;
    Load_Saved_PlayerStats_To_GO(record, record.Name, readers::SelectionScene);
    yours = boosted_total(record, permanent_boost_percent(record.Name));
  }
  for (std::size_t s = 0; s < Challenge_Btns_List.size(); ++s) {
    const FighterStats* f = s < ChallengeSorted_List.size() ? ChallengeSorted_List[s] : nullptr;
    look(static_cast<int>(s), f ? step_look(static_cast<int>(s), YourStageInt) : StepLook{});
    write(at(Step_Names, s), f ? f->ShownName + " " + f->Surname : "-");
    write(at(Step_Strengths, s),
          f && YourFighter ? fmt::format("{:.0f}", yours * challenge_factor(1, 1, static_cast<int>(s))) : "");
  }
}

void ChallengeScript::build_bracket_of(const GameModeInfo& info, const GroupContent& group) {
  const std::string name = saves().load_string(tag_path(info.ladder_file, tags::Name));
  YourFighter = templates().fighters.get(name);
  const std::vector<const FighterStats*> drawn =
      stored_opponents(info, name, group.dummy, templates().fighters);
  if (!YourFighter || drawn.size() < std::size_t(kTournamentOpponents)) {
    log::warn("tournament: the draw of {} is not complete", info.name);
    return clear("This tournament's draw is not complete: give it up and enter again.");
  }
  say(Empty_Text, EmptyPanel, "");
  for (Object* part : LadderParts) part->set_active(true);
  write(Fighter_Text, YourFighter->ShownName + " " + shown_surname(*YourFighter));
  Tournament_Stage1_List = {YourFighter};
  Tournament_Stage1_List.insert(Tournament_Stage1_List.end(), drawn.begin(),
                                drawn.begin() + kTournamentOpponents);
  for (std::size_t i = 0; i < Tournament_Stage1_List.size(); ++i)
    write(at(Tournament_Stage1_Names, i),
          i == 0 ? shown_surname(*YourFighter) : Tournament_Stage1_List[i]->Surname);
  // The player meets o1; the computer's matches are o2-o3, o4-o5 and o6-o7.
  Tournament_Stage2_List = {YourFighter};
  for (std::size_t first = 2; first < Tournament_Stage1_List.size(); first += 2)
    ClacWhoWin(Tournament_Stage1_List[first], Tournament_Stage1_List[first + 1]);
  Tournament_Stage3_List = {YourFighter, match_winner(Tournament_Stage2_List[2], Tournament_Stage2_List[3])};
  ResetBtns();
  for (int r = 0; r < kTournamentRounds; ++r)
    if (r <= YourStageInt) look(r, {r == YourStageInt, r < YourStageInt, r == YourStageInt});
  CalcNames();
}

void ChallengeScript::ClacWhoWin(const FighterStats* Opponent1, const FighterStats* Opponent2) {
  Tournament_Stage2_List.push_back(match_winner(Opponent1, Opponent2));
}

void ChallengeScript::CalcNames() {
  const auto name = [this](const std::vector<const FighterStats*>& round, std::size_t i, int reached) {
    if (YourStageInt < reached || i >= round.size()) return std::string("-");
    return i == 0 ? shown_surname(*YourFighter) : round[i]->Surname;
  };
  for (std::size_t i = 0; i < Tournament_Stage2_Names.size(); ++i)
    write(Tournament_Stage2_Names[i], name(Tournament_Stage2_List, i, 1));
  for (std::size_t i = 0; i < Tournament_Stage3_Names.size(); ++i)
    write(Tournament_Stage3_Names[i], name(Tournament_Stage3_List, i, 2));
}

void ChallengeScript::ResetBtns() {
  for (std::size_t r = 0; r < Challenge_Btns_List.size(); ++r) look(int(r), {});
}

void ChallengeScript::ResetIcons() {
  if (ShowGroup) ShowGroup(std::nullopt);
}

void ChallengeScript::ChangeGameMode(std::string GameModeString_ToChange) {
  const auto mode = parse_game_mode(GameModeString_ToChange);
  if (!mode || !ladder_group(*mode)) return;
  const GameModeInfo& info = game_mode_info(*mode);
  save_game_mode(*mode);
  if (ladder_running(info)) {
    ResetIcons();
    YourStageInt = 0;
    CheckGameMode(GameModeString_ToChange);
    return;
  }
  if (hub)
    hub->LoadLevelFunc(std::string(info.kind == GameModeKind::tournament
                                       ? scene_names::Tournament_Fighter
                                       : scene_names::Ch_Fighter_Selection));
}

void ChallengeScript::StartChallenge(int StageID) { start_routine(StartDelay(StageID)); }

Routine ChallengeScript::StartDelay(int StageID) {
  co_await seconds(kStartDelaySeconds);
  if (!mode_) co_return;
  const GameModeInfo& info = game_mode_info(*mode_);
  if (info.kind == GameModeKind::challenge) {
    if (StageID < 0 || StageID >= static_cast<int>(ChallengeSorted_List.size())) co_return;
    saves().save(tag_path(info.ladder_file, kMyOpponentTag),
                 ChallengeSorted_List[static_cast<std::size_t>(StageID)]->Name);
    protected_prefs().set_int(keys::My_Slected_Opponent_Stage, StageID);
    if (hub) hub->LoadLevelFunc(std::string(scene_names::Ch_Show_Fighter));
    co_return;
  }
  if (!bracket_built()) co_return;
  const auto& round = YourStageInt <= 0   ? Tournament_Stage1_List
                      : YourStageInt == 1 ? Tournament_Stage2_List
                                          : Tournament_Stage3_List;
  saves().save(tag_path(info.ladder_file, kMyOpponentTag), round[1]->Name);
  protected_prefs().set_int(keys::My_Slected_Opponent_Stage_Tournament, StageID);
  if (hub) hub->LoadLevelFunc(std::string(scene_names::TournamentShow));
}

void ChallengeScript::Reset_Challenge() {
  if (!mode_) return;
  const GameModeInfo& info = game_mode_info(*mode_);
  end_ladder(info);
  if (hub)
    hub->LoadLevelFunc(std::string(info.kind == GameModeKind::tournament
                                       ? scene_names::Tournament_Fighter
                                       : scene_names::Ch_Fighter_Selection));
}

}  // namespace zub
