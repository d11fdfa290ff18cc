#pragma once
// Hair that grows on the skin itself, beards and the scalp under a hair style: a thin shell over part of the
// body, cut out by a painted mask.
#include "bodies_content.h"
#include "image.h"
#include "mesh.h"
#include "piece.h"

namespace zub::bake {

struct SkinShell {
  Mesh mesh;      // skinned, with every shape of the athlete; UVs are the body's
  Image texture;  // grey strands in the body's UV layout, alpha cut out where nothing grows
};

// A shell where `grow` (per vertex of `body`, 0 to 1) is above zero, standing `thickness` metres off the skin
// at full growth; `fill` above 1 closes the strands into a denser mat. `rest` is `body` evaluated at rest.
SkinShell grow_shell(const Athlete& athlete, const Piece& body, const Mesh& rest,
                     const std::vector<float>& grow, float thickness, float fill);

// The scalp under a hair style (`hair`: its vertices at rest, in the model's space), so that no bare skin
// shows between the strands.
SkinShell grow_scalp(const Athlete& athlete, const Piece& body, const std::vector<glm::vec3>& hair);

// `body` is the body's piece before reduction (its faces and UVs).
SkinShell grow_beard(const Athlete& athlete, const HumanSource& human, const Piece& body,
                     const BeardEntry& entry);

}  // namespace zub::bake
