#pragma once
// The move catalogue: the stand-up and clinch moves ("MovesPrefab"), the ground moves
// ("GroundPrefabs") and the fighting styles ("Styles/" + name), read from content/moves.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "fight/moves.h"

namespace zub {

inline constexpr std::string_view kMovesFolder = "MovesPrefab";
inline constexpr std::string_view kGroundMovesFolder = "GroundPrefabs";
inline constexpr std::string_view kStylesFolder = "Styles";
inline constexpr std::string_view kMoveIcons = "MoveSprites/";
inline constexpr std::string_view kGroundIcons = "GroundSprites/";
inline constexpr int kDamageTableSize = 150;  // attack ids index the damage table

class MoveCatalogue {
 public:
  std::vector<Moves> MovesPrefab;    // content order
  std::vector<Moves> GroundPrefabs;  // content order
  std::vector<Fighting_Styles> styles;

  // A style by its name; null when there is none.
  const Fighting_Styles* style(std::string_view name) const;
  // A stand-up move by its template name; null when there is none.
  const Moves* move(std::string_view template_name) const;
  // The stand-up move that plays for an attack id: its own, or else the nearest id of the same kind
  // (basic punch, kick, special punch), the lower one on a tie. Null for a kind without moves.
  const Moves* move_for_attack(int attack_id) const;
};

// Reads standup.yaml, ground.yaml and styles.yaml under folder. A wrong key, a duplicate, a style that
// names a move the catalogue lacks, or a stand-up attack id outside the damage table stops loading with
// one content::Error naming the file and line.
MoveCatalogue load_move_catalogue(const std::filesystem::path& folder);

// The catalogue of the running game, set once at start.
const MoveCatalogue& move_catalogue();
void set_move_catalogue(MoveCatalogue catalogue);

}  // namespace zub
