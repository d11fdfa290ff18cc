#pragma once
// Links leave the game through SDL (the desktop's opener, never a shell), and only for the schemes that
// the game uses: web pages, mail and the app store.
#include <string_view>

namespace zub {

// The link has an allowed scheme (http, https, mailto, market) and no spaces or control characters.
bool link_allowed(std::string_view url);
// Opens an allowed link; false, and a line in the log, when it is refused or cannot be opened.
bool open_link(std::string_view url);

}  // namespace zub
