#pragma once
// Pictures for the 3D materials and the screen toolkit. A texture keeps its pixels until the renderer
// has a context to upload them to, so a game that is not drawn (the driver) still loads and reads them.
// A baked picture then lets them go, since the graphics hold a copy, and reads its file again for a new
// context; a picture made in memory keeps them.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class Texture {
 public:
  // Straight (not premultiplied) RGBA, 8 bits a channel, first row at the bottom.
  static std::shared_ptr<Texture> from_rgba(int width, int height, std::span<const std::uint8_t> pixels,
                                            bool mipmaps = true);
  // A baked picture ("RealFlags/XX"); cached by name; none when it is missing.
  static std::shared_ptr<Texture> load(std::string_view resource_name);
  // Decodes a PNG or JPEG held in memory (a download); none when it cannot be decoded.
  static std::shared_ptr<Texture> decode(std::span<const std::uint8_t> encoded, std::string name = {});

  struct Key {
    explicit Key() = default;
  };
  explicit Texture(Key) {}  // through the factories above, which share it
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Replaces every pixel (a video frame); the size stays.
  void update(std::span<const std::uint8_t> pixels);
  // Empty once a baked picture is uploaded.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The GL texture, uploaded on first use; only the renderer calls it, inside the picture phase.
  unsigned gl_handle();

 private:
  int width_ = 0;
  int height_ = 0;
  bool mipmaps_ = true;
  bool dirty_ = true;
  bool baked_ = false;  // loaded from a resource by name, so its file can be read again
  unsigned gl_ = 0;
  unsigned generation_ = 0;  // of the context that gl_ belongs to
  std::string name_;
  std::vector<std::uint8_t> pixels_;
};

// A rectangle of a texture shown on screen, with the border of its nine-slice frame in pixels.
struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec4 uv{0, 0, 1, 1};      // u0, v0, u1, v1
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in texture pixels
  std::string name;
  static std::shared_ptr<Sprite> load(std::string_view resource_name);
  static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture);
};

}  // namespace zub
