// Apart from the decoding, so that only programs that draw need the renderer's textures.
#include "platform/render/texture.h"
#include "platform/video/player_state.h"

namespace zub {

std::shared_ptr<Texture> VideoPlayer::texture() const {
  State& s = *state_;
  if (s.width <= 0) return nullptr;
  if (!s.texture) {
    s.texture = Texture::from_rgba(s.width, s.height, s.pixels, false);
    s.uploaded = s.shown;
  } else if (s.uploaded != s.shown) {
    s.texture->update(s.pixels);
    s.uploaded = s.shown;
  }
  return s.texture;
}

}  // namespace zub
