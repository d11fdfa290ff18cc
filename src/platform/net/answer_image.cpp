// Apart from the rest of the answer, so that only programs that decode pictures need the renderer's.
#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace zub::net {

std::shared_ptr<Texture> HttpAnswer::image() const {
  if (!ok() || text().empty()) return nullptr;
  return Texture::decode(bytes(), url);
}

}  // namespace zub::net
