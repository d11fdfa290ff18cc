#pragma once
// The bake's painted textures: skins with compression shorts, greyed hair, and shorts of a kit.
#include <vector>

#include "image.h"
#include "mesh.h"

namespace zub::bake {

// Paints the compression shorts onto a skin: texels whose surface point lies between `hem` and `waist`
// (metres) on a vertex that `covered` marks. `body` is the body mesh at rest with its UVs, slot 0.
Image paint_skin(const Image& skin, const Mesh& body, const std::vector<bool>& covered, float waist,
                 float hem, glm::vec3 colour, int size);

// A coach's T-shirt as an overlay in the body's UVs: opaque `colour` over the trunk from `waist` up to
// `collar` (metres) and over the arms as far as `sleeve` metres out from the body's middle, clear
// elsewhere, with a red band across the chest.
Image paint_shirt(const Mesh& body, float waist, float collar, float sleeve, glm::vec3 colour, int size);

// Multiplies every pixel's colour by `factor`.
void tone(Image& image, glm::vec3 factor);

// Luminance only, brightened so that a tint gives the hair its colour; alpha is kept.
Image grey_hair(const Image& hair);

// Shorts in `colour` with a waistband and hem in `trim` (the shorts' texture layout).
Image paint_shorts(glm::vec3 colour, glm::vec3 trim);

}  // namespace zub::bake
