/*
 * Holds scene names as compile-time constants, used both to load scenes and to recognise the
 * running one. LoadLevel compares the active scene's name with MainMenu and Career, so a value has
 * to match the scene's own name exactly, case included. A wrong value still compiles: LoadLevel
 * then logs a warning and goes to a fallback scene.
 */
#pragma once
// The scenes that the hub routes to by name.
#include <string_view>

namespace zub::scene_names {

// Being string views, these need an explicit std::string where a load takes one.
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view Career = "Career";
inline constexpr std::string_view CharacterScene = "CharacterScene";
inline constexpr std::string_view Multiplayer = "Multiplayer";
inline constexpr std::string_view MultiPlayerSelection = "MultiPlayerSelection";
inline constexpr std::string_view Ch_Fighter_Selection = "Ch_Fighter_Selection";
inline constexpr std::string_view Ch_Tree = "Ch_Tree";
inline constexpr std::string_view Ch_Selection = "Ch_Selection";
inline constexpr std::string_view Ch_Show_Fighter = "Ch_Show_Fighter";
inline constexpr std::string_view TournamentShow = "TournamentShow";
inline constexpr std::string_view Missions = "Missions";
inline constexpr std::string_view Club = "Club";
inline constexpr std::string_view TournamentSelection = "TournamentSelection";
inline constexpr std::string_view Tournament_Fighter = "Tournament_Fighter";
inline constexpr std::string_view Tournament_Tree = "Tournament_Tree";
inline constexpr std::string_view Zub_GameScene = "Zub_GameScene";
// The last resort of LoadLevel, for when MainMenu does not exist either.
inline constexpr std::string_view EmptyScene = "EmptyScene";
inline constexpr std::string_view Customization = "Customization";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view MovieScene = "MovieScene";
inline constexpr std::string_view ResetSaves = "ResetSaves";  // developers only

}  // namespace zub::scene_names
