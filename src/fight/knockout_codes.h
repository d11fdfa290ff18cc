#pragma once
// The knockout pose that a finishing blow plays, by its attack id: the animation integer "KO".
#include <optional>

namespace zub {

// The pose code of a standing blow, or none where the id has no knockout pose.
std::optional<int> knockout_pose(int attack_id);

// Keys of ground finishes: the hit reaction "Passiv" that a ground blow's key plays.
inline constexpr int kGroundKeyFirst = 200;
inline constexpr int kGroundKeyLast = 203;
inline constexpr int kSubmissionKey = 500;  // this fighter taps out: "SubmissionInt" 500, the winner's 501
inline constexpr int kSubmissionWinKey = 501;
std::optional<int> ground_reaction(int key);

}  // namespace zub
