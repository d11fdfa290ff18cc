/*
 * Stores a material's properties by name in three separate maps, one each for textures, colours
 * and floats. Setters add or replace an entry and getters give a fallback when there is none, so
 * reading never creates a property.
 */
#include "platform/render/material.h"

namespace zub {

Material::Material(Shading shading, std::string name) : name(std::move(name)), shading(shading) {}

void Material::set_texture(std::string_view property, std::shared_ptr<Texture> texture) {
  // The maps compare string_views directly, so a std::string is built only when a property is new.
  auto it = textures_.find(property);
  if (it == textures_.end())
    textures_.emplace(std::string(property), std::move(texture));
  else
    it->second = std::move(texture);
}

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
  auto it = textures_.find(property);
  // A texture set to null reads the same as an unset one, but has() still finds its entry.
  return it == textures_.end() ? nullptr : it->second;
}

void Material::set_color(std::string_view property, glm::vec4 color) {
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), color);
  else
    it->second = color;
}

glm::vec4 Material::color(std::string_view property, glm::vec4 fallback) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? fallback : it->second;
}

void Material::set_float(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

float Material::get_float(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

// True if the name is in one map or more; the same name may stand in several.
bool Material::has(std::string_view property) const {
  return textures_.count(property) || colors_.count(property) || floats_.count(property);
}

}  // namespace zub
