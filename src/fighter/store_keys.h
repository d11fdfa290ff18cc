#pragma once
// Every key of the game's stores, each once. A constant's name is its stored text, so a search for a
// key finds both. Save-file paths are a file name, ".txt?tag=" and a tag: use tag_path().
#include <string>
#include <string_view>

namespace zub {

// "File.txt?tag=Tag", the address of one value of a save file.
inline std::string tag_path(std::string_view file, std::string_view tag) {
  std::string path(file);
  path += ".txt?tag=";
  path += tag;
  return path;
}
// "File.txt", the address of a whole save file.
inline std::string file_path(std::string_view file) { return std::string(file) + ".txt"; }

// Protected preferences.
namespace keys {
// The wallet: integers, default 0, no upper bound.
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view Silver = "Silver";
inline constexpr std::string_view AbillityPoints = "AbillityPoints";
inline constexpr std::string_view MultiplayerAbillityPoints = "MultiplayerAbillityPoints";
inline constexpr std::string_view PermanentBoosts = "PermanentBoosts";
inline constexpr std::string_view TrainingTickets = "TrainingTickets";
inline constexpr std::string_view Boosts = "Boosts";
inline constexpr std::string_view Coins = "Coins";  // legacy currency, converted once at first start

// First start: 0 until done, then 1.
inline constexpr std::string_view VeryFirstTime = "VeryFirstTime";
inline constexpr std::string_view VeryFirstTime2 = "VeryFirstTime2";
inline constexpr std::string_view Created_Fighter = "Created_Fighter";
inline constexpr std::string_view TutorialVisited = "TutorialVisited";
inline constexpr std::string_view DownloadContent2 = "DownloadContent2";
// The tutorial: its reward paid (0 or 1), the lesson set a button chose, and the exit's choice.
inline constexpr std::string_view CompletedTutorial = "CompletedTutorial";
inline constexpr std::string_view TutorialChoosen = "TutorialChoosen";
inline constexpr std::string_view FirstTimeTutorialEnded = "FirstTimeTutorialEnded";

// Fight setup.
inline constexpr std::string_view Player1 = "Player1";  // the player's fighter name
inline constexpr std::string_view Player2 = "Player2";  // the computer's fighter name
inline constexpr std::string_view Current_Career_Fighter = "Current_Career_Fighter";
inline constexpr std::string_view My_Selected_Opponent_Career_Stage = "My_Selected_Opponent_Career_Stage";
inline constexpr std::string_view Current_Career_Opponent_Int = "Current_Career_Opponent_Int";
inline constexpr std::string_view My_Slected_Opponent_Stage = "My_Slected_Opponent_Stage";
inline constexpr std::string_view My_Slected_Opponent_Stage_Tournament =
    "My_Slected_Opponent_Stage_Tournament";
inline constexpr std::string_view Player2_Tournament_Strength = "Player2_Tournament_Strength";
inline constexpr std::string_view Fake_Health = "Fake_Health";
inline constexpr std::string_view Fake_Stamina = "Fake_Stamina";
inline constexpr std::string_view Fake_Power = "Fake_Power";
inline constexpr std::string_view Fake_Defence = "Fake_Defence";
inline constexpr std::string_view Fake_Speed = "Fake_Speed";
inline constexpr std::string_view MultiplayerEvent = "MultiplayerEvent";  // the event entered, from 0
inline constexpr std::string_view MultiplayerEvent_diffuculty = "MultiplayerEvent_diffuculty";
inline constexpr std::string_view MultiplayerEvent_Started = "MultiplayerEvent_Started";
inline constexpr std::string_view Send_Multiplayer = "Send_Multiplayer";
// Followed by the fighter's Name: its permanent boost in percent.
inline constexpr std::string_view PermanentBoost = "PermanentBoost";
inline std::string permanent_boost(std::string_view fighter) {
  return std::string(PermanentBoost) += fighter;
}

// The player's settings: 0 on, 1 off.
inline constexpr std::string_view SoundSetting = "SoundSetting";
inline constexpr std::string_view MusicSetting = "MusicSetting";
// The fight's display: 1 HIGH, 2 MEDIUM, 3 LOW; shadows 1 ON, 2 OFF (0 until the options first start);
// the window's size when they first started, the base of the quality; the fight camera's angle, from 0.
inline constexpr std::string_view QualitySetting = "QualitySetting";
inline constexpr std::string_view ShadowSetting = "ShadowSetting";
inline constexpr std::string_view StartResultionX = "StartResultionX";
inline constexpr std::string_view StartResultionY = "StartResultionY";
inline constexpr std::string_view CameraAngleSetting = "CameraAngleSetting";
// The loading screen's tip shown last, from 0.
inline constexpr std::string_view Tips = "Tips";

// Fight result and counters.
inline constexpr std::string_view ShowAbillity = "ShowAbillity";
inline constexpr std::string_view ShowCoins = "ShowCoins";
inline constexpr std::string_view MultiplayerWins = "MultiplayerWins";
inline constexpr std::string_view MultiplayerLooses = "MultiplayerLooses";
inline constexpr std::string_view StageCounterMultiplayer = "StageCounterMultiplayer";
inline constexpr std::string_view ClassCounterMultiplayer = "ClassCounterMultiplayer";
inline constexpr std::string_view QuickFightsDone = "QuickFightsDone";
inline constexpr std::string_view TournamentDone = "TournamentDone";
inline constexpr std::string_view ChallangeDone = "ChallangeDone";
inline constexpr std::string_view MultiplayerDone = "MultiplayerDone";
inline constexpr std::string_view SpecialDone = "SpecialDone";
// A finished ladder: 1 once its last stage has been won and paid.
inline constexpr std::string_view Complete_LW_Challenge = "Complete_LW_Challenge";
inline constexpr std::string_view Complete_MW_Challenge = "Complete_MW_Challenge";
inline constexpr std::string_view Complete_HW_Challenge = "Complete_HW_Challenge";
inline constexpr std::string_view Complete_Rumble_Challenge = "Complete_Rumble_Challenge";
inline constexpr std::string_view Complete_Tournamnet_LW = "Complete_Tournamnet_LW";
inline constexpr std::string_view Complete_Tournamnet_MW = "Complete_Tournamnet_MW";
inline constexpr std::string_view Complete_Tournamnet_HW = "Complete_Tournamnet_HW";
inline constexpr std::string_view Complete_Tournamnet_Rumble = "Complete_Tournamnet_Rumble";
// The finale's big celebration of a ladder's final: 1 once it has been celebrated.
inline constexpr std::string_view Challange_LW_Once = "Challange_LW_Once";
inline constexpr std::string_view Challange_MW_Once = "Challange_MW_Once";
inline constexpr std::string_view Challange_HW_Once = "Challange_HW_Once";
inline constexpr std::string_view Challange_Rumble_Once = "Challange_Rumble_Once";
inline constexpr std::string_view Tournament_LW_Once = "Tournament_LW_Once";
// Fights since the last full-screen ad: 0 or 1 between fights.
inline constexpr std::string_view Shown_Ads = "Shown_Ads";

// The fighter editor: the open tab (0 lightweight, 1 middleweight, 2 heavyweight), and whether its
// welcome has been shown (0 not yet).
inline constexpr std::string_view Current_Custom_Fighter = "Current_Custom_Fighter";
inline constexpr std::string_view FirstTimeCustomiatzation = "FirstTimeCustomiatzation";
// Online: 0 until the backup has been restored once on this device / the online fighter registered.
inline constexpr std::string_view FirstTimeOnline = "FirstTimeOnline";
inline constexpr std::string_view FirstTimeOnline_Multiplayer = "FirstTimeOnline_Multiplayer";
}  // namespace keys

// Plain preferences.
namespace plain_keys {
inline constexpr std::string_view MenuScene = "MenuScene";  // "MainMenu" or "Career": where back leads
inline constexpr std::string_view CountryCode = "CountryCode";
}  // namespace plain_keys

// Save files, by name without ".txt".
namespace files {
// The player's fighters and the downloaded online opponent: fighter files named by the fighter.
inline constexpr std::string_view My_LW_Fighter = "My_LW_Fighter";
inline constexpr std::string_view My_MW_Fighter = "My_MW_Fighter";
inline constexpr std::string_view My_HW_Fighter = "My_HW_Fighter";
inline constexpr std::string_view My_Multiplayer_Fighter = "My_Multiplayer_Fighter";
inline constexpr std::string_view MultiplayerOpponent = "MultiplayerOpponent";
// Owned things: a tag of the item's or fighter's name exists, holding that name.
inline constexpr std::string_view ALL_MY_FIGHTERS = "ALL_MY_FIGHTERS";
inline constexpr std::string_view ALL_MY_GLOVES = "ALL_MY_GLOVES";
inline constexpr std::string_view ALL_MY_SHORTS = "ALL_MY_SHORTS";
inline constexpr std::string_view ALL_MY_HAIRS = "ALL_MY_HAIRS";
inline constexpr std::string_view ALL_MY_TATTOO = "ALL_MY_TATTOO";
inline constexpr std::string_view ALL_MY_COACHES = "ALL_MY_COACHES";
inline constexpr std::string_view Current_GameMode = "Current_GameMode";  // tag "Name": the game mode
inline constexpr std::string_view MissionName = "MissionName";
inline constexpr std::string_view DailyRewardFile2 = "DailyRewardFile2";
// Followed by the fighter's Name: its move levels, and its career.
inline std::string move_levels(std::string_view fighter) { return std::string("ALL_MY_MOVES") += fighter; }
inline std::string owned_styles(std::string_view fighter) { return std::string("ALL_MY_COACHES") += fighter; }
inline std::string career(std::string_view fighter) { return std::string(fighter) += "Career"; }
// Followed by the fighter's Name: the files counting the fights it won and lost by a finish (tag "Count").
inline std::string wins(std::string_view fighter) { return std::string("WINS") += fighter; }
inline std::string losses(std::string_view fighter) { return std::string("LOOSES") += fighter; }
// The online opponent's strength as the versus screen recorded it (tag "OpponentStrenght").
inline constexpr std::string_view OpponentStrenght = "OpponentStrenght";
}  // namespace files

// Tags of a fighter file, in the order the fighter-file writer writes them, then the tags that other
// screens keep in the same files.
namespace tags {
inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view ShownName = "ShownName";
inline constexpr std::string_view Skin_Name = "Skin_Name";
inline constexpr std::string_view Surname = "Surname";
inline constexpr std::string_view CountryName = "CountryName";
inline constexpr std::string_view Prefab_MeshName = "Prefab_MeshName";
inline constexpr std::string_view PantsBool = "PantsBool";
inline constexpr std::string_view Shorts_Name = "Shorts_Name";
inline constexpr std::string_view Gloves_Name = "Gloves_Name";
inline constexpr std::string_view ColorEnum = "ColorEnum";
inline constexpr std::string_view ColorEnum_Beard = "ColorEnum_Beard";
inline constexpr std::string_view NormalMap_Name = "NormalMap_Name";
inline constexpr std::string_view SpecularMap_Name = "SpecularMap_Name";
inline constexpr std::string_view Tattoo_Name = "Tattoo_Name";
inline constexpr std::string_view Hair_Name = "Hair_Name";
inline constexpr std::string_view Beard_Name = "Beard_Name";
inline constexpr std::string_view Height = "Height";
inline constexpr std::string_view Fat = "Fat";
inline constexpr std::string_view Muscle = "Muscle";
inline constexpr std::string_view Afro = "Afro";
inline constexpr std::string_view Chinese = "Chinese";
inline constexpr std::string_view Health = "Health";
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Stamina = "Stamina";
inline constexpr std::string_view Defense = "Defense";
inline constexpr std::string_view IdleFloat = "IdleFloat";
inline constexpr std::string_view weightclass = "weightclass";
inline constexpr std::string_view fightingStyleInt = "fightingStyleInt";
inline constexpr std::string_view fightingStyle = "fightingStyle";
inline constexpr std::string_view haircolor = "haircolor";

inline constexpr std::string_view Boosts = "Boosts";  // boosts bought for this fighter, for one fight
inline constexpr std::string_view CountryCode = "CountryCode";  // online files: two letters or "XX"
inline constexpr std::string_view AvatarURL = "AvatarURL";
inline constexpr std::string_view GooglePlayName = "GooglePlayName";
inline constexpr std::string_view OpponentStrenght = "OpponentStrenght";  // in its own file, an int
inline constexpr std::string_view Stage = "Stage";  // challenge and tournament stage files
inline constexpr std::string_view CareerStage = "CareerStage";
inline constexpr std::string_view Count = "Count";                          // the win and loss files
inline constexpr std::string_view Career_Max_Stages = "Career_Max_Stages";  // career files
}  // namespace tags

}  // namespace zub
