#pragma once
// The look of the house cards: the game's near-black panels, its red and gold, its two faces.
#include <glm/glm.hpp>

#include <string>

#include "platform/ui/font.h"

namespace zub {
class Object;
class Image;
class RectTransform;
class Text;
}  // namespace zub

namespace zub::ads::look {

inline constexpr glm::vec4 shade{0, 0, 0, 0.82f};
inline constexpr glm::vec4 panel{0.078f, 0.086f, 0.11f, 1};
inline constexpr glm::vec4 red{0.839f, 0.125f, 0.184f, 1};
inline constexpr glm::vec4 gold{0.953f, 0.714f, 0.247f, 1};
inline constexpr glm::vec4 text{0.949f, 0.949f, 0.957f, 1};
inline constexpr glm::vec4 dim{0.612f, 0.631f, 0.682f, 1};

// A root object with its own canvas in the persistent scene, above every screen.
Object* overlay(const std::string& name);
// Whether an overlay made earlier is still one of the running engine's: an engine that ended took its
// overlays with it, and a new one may reuse their addresses.
bool overlay_alive(const Object* root);
RectTransform* box(Object& parent, const std::string& name, glm::vec2 anchor_min, glm::vec2 anchor_max,
                   glm::vec4 margins = glm::vec4(0));
Image* fill(Object& on, glm::vec4 color, bool takes_touches = false);
Text* words(Object& parent, std::string line, FontFace face, float size, glm::vec4 color,
            glm::vec2 anchor_min = {0, 0}, glm::vec2 anchor_max = {1, 1});

}  // namespace zub::ads::look
