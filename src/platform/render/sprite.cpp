#include <array>
#include <sstream>

#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace zub {

// A sprite is its picture; a sidecar file "NAME.slice" beside it gives the nine-slice border as four
// numbers of texture pixels: left, bottom, right, top.
std::shared_ptr<Sprite> Sprite::load(std::string_view resource_name) {
  auto texture = Texture::load(resource_name);
  if (!texture) return nullptr;
  auto sprite = whole(std::move(texture));
  sprite->name = std::string(resource_name);
  static constexpr std::array<std::string_view, 1> slice = {".slice"};
  if (auto file = resources::find(resource_name, slice, true)) {
    std::istringstream in(resources::read_text(*file));
    glm::vec4 b{0};
    if (in >> b.x >> b.y >> b.z >> b.w) sprite->border = b;
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) sprite->name = texture->name();
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace zub
