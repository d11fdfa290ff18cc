#pragma once
// A fighter's display model: skeleton, body with gloves, eyes and brows, shorts, and the hair and beards
// that hang under the head bone, hidden until the looks applier shows one by name.
#include <filesystem>
#include <vector>

#include "bodies_content.h"
#include "glb_writer.h"
#include "image.h"
#include "piece.h"

namespace zub::bake {

// The body's own faces (material 0) without the hands, which the gloves replace.
Piece body_piece(const Athlete& athlete, const HumanSource& human);

// Body vertices that the compression shorts may cover: on the pelvis, spine or thighs, not on an arm.
std::vector<bool> shorts_cover(const Athlete& athlete, const Piece& body);

// Parts that every body shares, made once.
struct SharedParts {
  Mesh body;                 // reduced body with the gloves, eyes and brows: the skinned mesh "Mesh"
  std::vector<Mesh> shorts;  // of each body, in content order
  Mesh gloves, eyes, brows;
  Image eye_texture, brow_texture;
  struct Hair {
    std::string name;
    Mesh mesh;      // relative to the head joint, rigid: slot 0 the strands, slot 1 the scalp under them
    Image texture;  // of the strands
    Image scalp;    // of the scalp, in the body's UV layout
  };
  std::vector<Hair> hair;
  struct BeardModel {
    std::string name;
    Mesh mesh;
    Image texture;
  };
  std::vector<BeardModel> beards;
};

SharedParts build_shared_parts(const Athlete& athlete, const HumanSource& human, const Piece& body,
                               const BodiesContent& content, const std::filesystem::path& data);

// The body of index `body` in the content.
Model build_fighter(const Athlete& athlete, const SharedParts& parts, const BodiesContent& content,
                    size_t body);

}  // namespace zub::bake
