#pragma once
// A material: which shader draws a surface, and its named properties (textures, colours, floats) as
// the game's scripts set them ("_DiffuseBase", "_Color", "_Shininess", ...). A renderer owns its own
// materials; a model's instances start from copies of the model's, so dressing one fighter leaves the
// others as they were. Colours are straight RGBA from 0 to 1, as painted (sRGB).
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace zub {

// lit:   "_MainTex" x "_Color", "_NormalMap", "_Spec" (specular map), "_Shininess" (0 to 1), "_Glossiness"
//        (specular strength), "_Emission" (colour)
// skin:  "_DiffuseBase" (skin), "_NormalMap", "_Spec", "_Overlay_copy" (tattoo) and "_Overlay" (cuts),
//        painted over the skin by their alpha, times "_Color"; ignores "_MainTex"
// cloth: lit without a sharp highlight, with a soft sheen at grazing angles
// unlit: "_MainTex" x "_Color", no light, still fogged
enum class Shading { lit, skin, cloth, unlit };
// opaque writes depth; transparent blends by alpha after the opaque surfaces; additive adds light.
enum class Blending { opaque, cutout, transparent, additive };

class Material {
 public:
  explicit Material(Shading shading = Shading::lit, std::string name = {});

  std::string name;
  Shading shading;
  Blending blending = Blending::opaque;
  bool double_sided = false;
  bool casts_shadows = true;

  void set_texture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> texture(std::string_view property) const;  // none when unset
  void set_color(std::string_view property, glm::vec4 color);
  glm::vec4 color(std::string_view property, glm::vec4 fallback = glm::vec4(1)) const;
  void set_float(std::string_view property, float value);
  float get_float(std::string_view property, float fallback = 0) const;
  bool has(std::string_view property) const;

  // "_MainTex" and "_Color", the properties that most scripts change.
  void set_main_texture(std::shared_ptr<Texture> texture) { set_texture("_MainTex", std::move(texture)); }
  std::shared_ptr<Texture> main_texture() const { return texture("_MainTex"); }

 private:
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, glm::vec4, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace zub
