/*
 * Checks a link's scheme and shape, then hands it to the desktop through SDL; open_link asks
 * link_allowed first, so a refused link is logged and never reaches SDL.
 */
#include "platform/device/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/log.h"

namespace zub {

bool link_allowed(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = url.substr(colon + 1);
  // Bytes are compared as unsigned, so those of UTF-8 letters (0x80 and up) pass instead of
  // counting as control characters.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
    return false;
  if (scheme == "http" || scheme == "https") return rest.starts_with("//") && rest.size() > 2;
  return (scheme == "mailto" || scheme == "market") && !rest.empty();
}

bool open_link(std::string_view url) {
  if (!link_allowed(url)) {
    log::warn("the link \"{}\" is not opened: only http, https, mailto and market links are", url);
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    log::warn("the link \"{}\" could not be opened: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace zub
