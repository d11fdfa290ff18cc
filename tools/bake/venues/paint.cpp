#include "paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

namespace zub::bake::venues {
namespace {

const char* const headline_font = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
const char* const promotion = "KORVAN FIGHT LEAGUE";

Image from_surface(SDL_Surface* loaded, const std::string& what) {
  if (!loaded) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
  Image out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width * out.height) * 4);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, out.width * 4,
                &out.rgba[static_cast<size_t>(y * out.width) * 4]);
  SDL_FreeSurface(rgba);
  return out;
}

// A small repeatable grain, so that cloth and paint are not flat.
float grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f - 0.5f;
}

void fill(Image& image, int x0, int y0, int x1, int y1, glm::vec3 colour, float noise) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) image.set(x, y, glm::vec4(colour * (1.0f + noise * grain(x, y)), 1.0f));
}

}  // namespace

Image render_logo(const std::string& svg_file, int size) {
  SDL_RWops* file = SDL_RWFromFile(svg_file.c_str(), "rb");
  if (!file) throw std::runtime_error(fmt::format("{}: {}", svg_file, SDL_GetError()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, size, size);
  SDL_RWclose(file);
  return from_surface(surface, svg_file);
}

Image render_text(const std::string& text, int height) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(headline_font, height);
  if (!font) throw std::runtime_error(fmt::format("{}: {}", headline_font, TTF_GetError()));
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  return from_surface(surface, text);
}

void stamp(Image& dst, const Image& src, int x0, int y0, glm::vec3 tint, float opacity) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      const int dx = x0 + x, dy = y0 + y;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const glm::vec4 s = src.at(x, y);
      const glm::vec4 d = dst.at(dx, dy);
      const float a = s.w * opacity;
      dst.set(dx, dy, glm::vec4(glm::mix(glm::vec3(d), glm::vec3(s) * tint, a), d.w));
    }
}

Image paint_canvas(const VenueSpec& v, const Image& logo) {
  constexpr int size = 1024;
  Image out(size, size, glm::vec4(v.canvas, 1.0f));
  // The canvas covers 9.2 m to the apron's edge; the ropes stand at 3.9 m, just outside the border stripe.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;  // -1 to 1 across
      const float r = glm::length(p);
      // The lamps over the ring: brightest in the middle, a little darker under the ropes.
      const float pool = 1.08f - 0.22f * r * r;
      // The weave in 2 x 2 texel cells of a few levels: it reads as cloth and keeps the file small.
      const float weave =
          0.012f * std::round(2.0f * grain(x / 2, y / 2)) + ((x / 2 + y / 2) % 2 ? 0.01f : -0.01f);
      glm::vec3 c = v.canvas;
      const float edge = std::max(std::abs(p.x), std::abs(p.y));
      if (edge > 0.77f && edge < 0.8f) c = v.print;  // the border stripe
      // Corner marks: the red and the blue corner along the diagonal.
      if (edge > 0.6f && edge < 0.77f && std::abs(std::abs(p.x) - std::abs(p.y)) < 0.035f && p.x * p.y > 0)
        c = glm::mix(c, p.x < 0 ? v.corners[0] : v.corners[1], 0.85f);
      out.set(x, y, glm::vec4(c * (pool + weave), 1.0f));
    }
  const Image mark = logo.resized(400, 400);
  stamp(out, mark, (size - mark.width) / 2, (size - mark.height) / 2 - 30, v.print, 0.9f);
  const Image name = render_text(promotion, 70);
  stamp(out, name, (size - name.width) / 2, size / 2 + 190, v.print, 0.9f);
  // The same name upside down at the far side, for the camera that stands across the ring.
  Image turned = name;
  for (int y = 0; y < name.height; ++y)
    for (int x = 0; x < name.width; ++x) turned.set(x, y, name.at(name.width - 1 - x, name.height - 1 - y));
  stamp(out, turned, (size - name.width) / 2, size / 2 - 260 - name.height, v.print, 0.9f);
  return out;
}

Image paint_ring_parts(const VenueSpec& v, const Image& logo) {
  Image out(512, 512, glm::vec4(0, 0, 0, 1));
  // Apron skirt: the promotion's name twice with its mark between.
  fill(out, 0, 0, 512, 128, v.apron, 0.06f);
  fill(out, 0, 0, 512, 6, v.print, 0.0f);
  fill(out, 0, 122, 512, 128, v.print * 0.6f, 0.0f);
  const Image mark = logo.resized(96, 96);
  stamp(out, mark, 208, 16, v.print);
  const Image name = render_text("KORVAN", 64);
  stamp(out, name, 100 - name.width / 2, 64 - name.height / 2, glm::vec3(0.95f));
  stamp(out, name, 412 - name.width / 2, 64 - name.height / 2, glm::vec3(0.95f));
  // Pads: red, blue, white, then steel, with a soft quilting.
  const glm::vec3 pads[4] = {v.corners[0], v.corners[1], glm::vec3(0.9f), glm::vec3(0.55f, 0.56f, 0.6f)};
  for (int i = 0; i < 4; ++i) {
    for (int y = 128; y < 256; ++y)
      for (int x = i * 128; x < i * 128 + 128; ++x) {
        const float quilt =
            i < 3 ? 0.9f + 0.1f * std::cos(float(y - 128) / 128.0f * 6.2831853f * 3.0f) : 1.0f;
        out.set(x, y, glm::vec4(pads[i] * (quilt + 0.04f * grain(x, y)), 1.0f));
      }
    if (i < 3) fill(out, i * 128, 150, i * 128 + 128, 160, glm::vec3(0.92f), 0.0f);  // a white band
  }
  // Ropes: three strips, low to high, with the twist of a wrapped rope.
  for (int r = 0; r < 3; ++r)
    for (int y = 256; y < 384; ++y)
      for (int x = r * 170; x < std::min(512, r * 170 + 170); ++x) {
        const float twist = 0.92f + 0.08f * std::sin(float(x + y) * 0.8f);
        out.set(x, y, glm::vec4(v.ropes[r] * twist, 1.0f));
      }
  fill(out, 0, 384, 256, 512, glm::vec3(0.1f, 0.1f, 0.11f), 0.15f);     // step treads
  fill(out, 256, 384, 512, 512, glm::vec3(0.05f, 0.05f, 0.06f), 0.1f);  // table cloth
  fill(out, 256, 384, 512, 396, v.print * 0.8f, 0.0f);                  // its trim
  return out;
}

Image paint_house(const VenueSpec& v) {
  Image out(512, 512, glm::vec4(0, 0, 0, 1));
  // Floor: the spill of the ring's lamps around the ring, into the dark.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / 256.0f * 2.0f - 1.0f;
      const float r = std::max(std::abs(p.x), std::abs(p.y)) * v.hall;  // metres out
      const float spill = 0.35f + 1.3f * std::exp(-std::max(0.0f, r - 4.6f) * 0.45f);
      const float boards = v.house == House::gym ? 0.08f * std::sin(float(x) * 0.9f) : 0.0f;
      out.set(x, y, glm::vec4(v.floor * (spill + boards + 0.08f * grain(x, y)), 1.0f));
    }
  // Walls: lit low where the ring's light reaches, dark high up.
  for (int y = 0; y < 256; ++y)
    for (int x = 256; x < 512; ++x) {
      const float height = 1.0f - float(y) / 255.0f;  // 1 at the top
      float c = 0.45f + 0.75f * (1.0f - height);
      if (v.house == House::gym && (x % 64) < 3) c *= 0.6f;  // panel seams
      if (v.house == House::gym && y > 40 && y < 110 && (x % 64) > 10 && (x % 64) < 54) c *= 2.2f;  // windows
      out.set(x, y, glm::vec4(v.walls * (c + 0.06f * grain(x, y)), 1.0f));
    }
  // Seats: rows of dark backs with a faint edge.
  for (int y = 256; y < 512; ++y)
    for (int x = 0; x < 256; ++x) {
      const float edge = (y % 32) < 3 ? 1.6f : 1.0f;
      out.set(
          x, y,
          glm::vec4(glm::mix(v.walls, glm::vec3(0.08f), 0.5f) * edge * (1.0f + 0.1f * grain(x, y)), 1.0f));
    }
  // Props of the gym: the leather of the hanging bags, and a lamp's glow.
  fill(out, 256, 256, 384, 512, glm::vec3(0.42f, 0.12f, 0.1f), 0.12f);
  fill(out, 384, 256, 512, 512, glm::vec3(1.0f, 0.96f, 0.86f), 0.0f);
  return out;
}

Image paint_banner(const VenueSpec&, glm::vec3 colour, const Image& logo) {
  Image out(512, 128, glm::vec4(0, 0, 0, 1));
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 512; ++x) {
      const float stripe = ((x + y) / 24) % 2 ? 0.16f : 0.1f;
      out.set(x, y, glm::vec4(colour * stripe + glm::vec3(0.02f), 1.0f));
    }
  fill(out, 0, 0, 512, 8, colour, 0.0f);
  fill(out, 0, 120, 512, 128, colour, 0.0f);
  const Image mark = logo.resized(100, 100);
  stamp(out, mark, 14, 14, colour * 0.5f + 0.5f);
  const Image name = render_text(promotion, 50);
  stamp(out, name, 130, 64 - name.height / 2, glm::vec3(1.0f));
  return out;
}

Image paint_haze() {
  Image out(32, 64, glm::vec4(0));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x) {
      const float across = std::sin((float(x) + 0.5f) / 32.0f * 3.1415927f);
      const float down = 1.0f - float(y) / 63.0f;  // the top row is the lamp's end
      out.set(x, y, glm::vec4(1.0f, 0.97f, 0.9f, across * across * (0.25f + 0.75f * down)));
    }
  return out;
}

}  // namespace zub::bake::venues
