#pragma once
// The studio the bake draws its pictures of fighters in: roster fighters dressed as the menus dress
// them, posed by clips, captured against the key and cut out.
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "image.h"

namespace zub {
class Engine;
class Object;
class Renderer;
class Scene;
struct Clip;
struct Templates;
}  // namespace zub

namespace zub::bake::pictures {

// A roster fighter true to his height, his root at `place`, turned `yaw` degrees, his animator off.
Object* dressed_fighter(Scene& scene, const Templates& roster, const std::string& name, glm::vec3 place,
                        float yaw);
// The baked clip; a missing one stops the bake, naming what needed it.
std::shared_ptr<const Clip> need_clip(const std::string& name, const std::string& needed_by);
// A red and a blue rim light from behind the pair, at the given strength.
void corner_rims(Scene& scene, float intensity);
// Draws a frame and cuts the middle square of the window out of the key.
Image capture_square(Engine& engine, Renderer& view);
// Draws a frame of the whole window, upright and opaque.
Image capture_window(Engine& engine, Renderer& view);
void write_jpeg(const Image& picture, const std::filesystem::path& file, int quality);

}  // namespace zub::bake::pictures
