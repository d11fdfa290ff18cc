// The scene hub's routing: back buttons and "MenuScene", the ladders, leaving a fight by game mode,
// the online gate, and the waits before the loading screen.
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/audio/source.h"
#include "shell/load_level.h"
#include "shell_fixture.h"

namespace zub::testing {
namespace {

class Hub : public ShellTest {
 protected:
  // A hub on a fresh object of a freshly loaded scene, with its blocker and loading screen hidden.
  LoadLevel* hub_in(const std::string& scene_name) {
    engine.load_scene_now(scene_name);
    blocker = scene().create("UIBlocker");
    loading = scene().create("LoadingScreen");
    blocker->set_active(false);
    loading->set_active(false);
    LoadLevel* hub = scene().create("Hub")->add<LoadLevel>();
    hub->UIBlockerGO = blocker;
    hub->LoadingScreen = loading;
    frames(1);
    return hub;
  }
  // The scene that the hub goes to within a second, or the one it stays in.
  std::string settle() {
    const std::string from = scene_name();
    frames_until([&] { return scene_name() != from; }, 60);
    return scene_name();
  }

  Object* blocker = nullptr;
  Object* loading = nullptr;
};

TEST_F(Hub, BackButtonsAndTheMenuSceneTheyReturnTo) {
  struct Case {
    const char* from;
    bool back;
    const char* argument;
    const char* menu_before;
    const char* target;
    const char* menu_after;
  };
  const Case cases[] = {
      {"MainMenu", false, "Store", "Career", "Store", "MainMenu"},  // a main menu remembers itself
      {"Career", false, "CareerShow", "MainMenu", "CareerShow", "Career"},
      {"Store", false, "Club", "Career", "Club", "Career"},         // other scenes leave it
      {"Store", true, "Club", "MainMenu", "MainMenu", "MainMenu"},  // back ignores its argument
      {"Club", true, "MainMenu", "Career", "Career", "Career"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.argument);
    plain_prefs().set_string(plain_keys::MenuScene, c.menu_before);
    LoadLevel* hub = hub_in(c.from);
    engine.time().time_scale = 0;
    hub->BackBtn = c.back;
    hub->LoadLevelFunc(c.argument);
    EXPECT_EQ(engine.time().time_scale, 1);
    EXPECT_TRUE(loading->active_self());  // at once, without DelayBool
    EXPECT_EQ(hub->currentLevelName, c.from);
    EXPECT_EQ(settle(), c.target);
    EXPECT_EQ(plain_prefs().get_string(plain_keys::MenuScene), c.menu_after);
  }
}

TEST_F(Hub, LadderButtonsRouteByTheRunningFileAndItsStage) {
  struct Case {
    bool tournament_button;
    const char* mode;
    bool running;
    int stage;       // -1: no stage tag
    int remembered;  // the stage this hub read before
    const char* target;
  };
  const Case cases[] = {
      {false, "LW_Challenge", false, -1, 0, "Ch_Fighter_Selection"},
      {true, "LW_Tournament", false, -1, 0, "Tournament_Fighter"},
      {false, "LW_Tournament", false, -1, 0, "TournamentSelection"},
      {false, "LW_Challenge", true, 6, 0, "Ch_Tree"},
      {false, "LW_Challenge", true, 7, 0, "MainMenu"},  // complete: the stage is deleted
      {false, "MW_Tournament", true, 2, 0, "Tournament_Tree"},
      {false, "HW_Tournament", true, 3, 0, "MainMenu"},
      {true, "Rumble_Tournament", true, 5, 0, "MainMenu"},
      {false, "Rumble_Challenge", true, -1, 7, "MainMenu"},  // no tag: the stage read last counts
      {false, "MW_Challenge", true, -1, 3, "Ch_Tree"},
      {true, "LW_Challenge", true, 2, 0, "Store"},  // the tournament button routes no challenge
      {false, "QuickFight", true, 2, 0, "Store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.tournament_button ? " (tournament button)" : ""));
    saves().remove_all();
    const GameModeInfo& info = game_mode_info(*parse_game_mode(c.mode));
    const std::string stage = info.stage_file.empty() ? "" : tag_path(info.stage_file, tags::Stage);
    if (c.running && !info.ladder_file.empty()) saves().save(tag_path(info.ladder_file, tags::Name), "Vusk");
    if (c.stage >= 0 && !stage.empty()) saves().save(stage, c.stage);
    LoadLevel* hub = hub_in("Store");
    hub->YourStageInt = c.remembered;
    if (c.tournament_button)
      hub->LoadLevel_Tournament(c.mode);
    else
      hub->LoadLevel_Challenge(c.mode);
    EXPECT_EQ(settle(), c.target);
    if (c.stage >= info.complete_stage && !stage.empty()) {
      EXPECT_FALSE(saves().exists(stage));
    } else if (c.stage >= 0 && !stage.empty()) {
      EXPECT_EQ(saves().load_int(stage), c.stage);
    }
  }
}

TEST_F(Hub, LeavingAFightGoesToTheModesMenuAndCountsAnAbandonedOnlineFight) {
  struct Case {
    const char* mode;  // none: no game mode saved
    bool already_counted;
    const char* target;
    int losses;
    int stage_counter;
  };
  const Case cases[] = {
      {nullptr, false, "CharacterScene", 4, 10},  // no mode: a quick fight
      {"None", false, "CharacterScene", 4, 10},       {"Career", false, "Career", 4, 10},
      {"QuickFight", false, "CharacterScene", 4, 10}, {"Multiplayer", false, "Multiplayer", 5, 9},
      {"Multiplayer", true, "Multiplayer", 4, 10},  // the results board's quit button
      {"LW_Challenge", false, "Ch_Tree", 4, 10},      {"HW_Tournament", false, "TournamentSelection", 4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "no mode");
    saves().remove_all();
    protected_prefs().set_int(keys::MultiplayerLooses, 4);
    protected_prefs().set_int(keys::StageCounterMultiplayer, 10);
    saves().save(tag_path("MY_Challange_Lightweight", tags::Name), "Vusk");
    saves().save(tag_path("Challenge_Stage_LW", tags::Stage), 3);
    if (c.mode) saves().save(tag_path(files::Current_GameMode, tags::Name), c.mode);
    LoadLevel* hub = hub_in("Zub_GameScene");
    hub->DoNotCalcLooseBool = c.already_counted;
    hub->Exit_InGame();
    const bool leaves = std::string(c.target) != "Zub_GameScene";
    EXPECT_EQ(loading->active_self(), leaves);
    EXPECT_EQ(settle(), c.target);
    EXPECT_EQ(protected_prefs().get_int(keys::MultiplayerLooses), c.losses);
    EXPECT_EQ(protected_prefs().get_int(keys::StageCounterMultiplayer), c.stage_counter);
  }
}

TEST_F(Hub, TheOnlineMenuOpensOnlyWhileSignedIn) {
  struct Case {
    bool connected;
    const char* argument;
    const char* target;
  };
  for (const Case& c : {Case{false, "Multiplayer", "MainMenu"}, Case{true, "Store", "MainMenu"},
                        Case{true, "Multiplayer", "Multiplayer"}}) {
    SCOPED_TRACE(std::string(c.argument) + (c.connected ? " signed in" : ""));
    LoadLevel* hub = hub_in("MainMenu");
    Object* border = scene().create("PleaseConnect");
    border->set_active(false);
    hub->PleaseConnectToGoogleplayBorder = border;
    hub->Connected_Bool = c.connected;
    hub->LoadLevelFunc_Multiplayer(c.argument);
    const bool shown = border->active_self();  // read before a scene change frees the old scene
    EXPECT_EQ(settle(), c.target);
    EXPECT_EQ(shown, std::string(c.target) == "MainMenu");
  }
}

TEST_F(Hub, TheBlockerHoldsTheLoadingScreenBackBySecondsOfFrames) {
  struct Case {
    bool delay, selection;
    int frames_to_loading_screen;
  };
  for (const Case& c :
       {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 60}, Case{true, true, 105}}) {
    SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " selection " << c.selection);
    LoadLevel* hub = hub_in("CareerShow");
    hub->DelayBool = c.delay;
    hub->SelectionSceneBool = c.selection;
    hub->object().add<AudioSource>();
    hub->BoostSound = clip("Ready");
    Object* lights = scene().create("FlashLights");
    lights->set_active(false);
    hub->FlashLightsGO = lights;
    const long ready_sounds = plays("Ready");
    hub->LoadLevelFunc("Zub_GameScene");
    // The ready animation and its sound start at the press, on a versus screen only.
    EXPECT_EQ(lights->active_self(), c.selection);
    EXPECT_EQ(plays("Ready") - ready_sounds, c.selection ? 1 : 0);
    EXPECT_EQ(blocker->active_self(), c.delay);
    EXPECT_EQ(frames_until([&] { return loading->active_self(); }), c.frames_to_loading_screen);
    EXPECT_EQ(scene_name(), "CareerShow");  // the load starts only with the loading screen
    EXPECT_EQ(settle(), "Zub_GameScene");
  }
}

}  // namespace
}  // namespace zub::testing
