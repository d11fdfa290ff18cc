#pragma once
// Beards grown from the head's own skin: a shell over the chosen part of the face, cut out by a painted mask.
#include "bodies_content.h"
#include "image.h"
#include "mesh.h"
#include "piece.h"

namespace zub::bake {

struct Beard {
  Mesh mesh;      // skinned, with every shape of the athlete; UVs are the body's
  Image texture;  // grey strands in the body's UV layout, alpha cut out where there is no beard
};

// `body` is the body's piece before reduction (its faces and UVs).
Beard grow_beard(const Athlete& athlete, const HumanSource& human, const Piece& body,
                 const BeardEntry& entry);

}  // namespace zub::bake
