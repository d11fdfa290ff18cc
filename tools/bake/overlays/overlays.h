#pragma once
// Body overlays: SVG drawings laid onto the body's texture layout, as transparent PNGs that the game
// draws over the skin. Tattoos go to "Tattoos/" + name, the five stages of cuts to "Cuts/" + name.
#include <filesystem>

#include "mesh.h"

namespace zub::bake {

// Reads content/tattoos/tattoos.yaml and content/cuts/cuts.yaml: each entry names a drawing of its folder
// and how it is laid on the body (`view` front, back, left or right, its `centre` and `size` in metres on
// that view's plane, and optionally `x` or `y` limits in metres that keep it off other parts). `body` is
// the body mesh at rest with its UVs, slot 0. A wrong name or number stops the bake with file and line.
void bake_overlays(const std::filesystem::path& content, const Mesh& body, const std::filesystem::path& out);

}  // namespace zub::bake
