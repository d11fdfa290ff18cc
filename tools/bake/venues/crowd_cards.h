#pragma once
// The crowd's cards: the baked fighter body in a few poses, skins and shirts, drawn by the game's own
// renderer and cut out of a keyed background into one atlas.
#include <filesystem>

#include "image.h"

namespace zub::bake::venues {

inline constexpr int crowd_columns = 8, crowd_cell_rows = 2;  // figures across and down the atlas

// Draws the body found under assets (PrefabMeshes/Base.glb, with its Skins) into the atlas.
Image render_crowd(const std::filesystem::path& assets);

}  // namespace zub::bake::venues
