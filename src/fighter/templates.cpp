/*
 * Holds the one Templates object that templates() exposes and set_templates() replaces, and finds
 * item folders by name.
 */
#include "fighter/templates.h"

namespace zub {
namespace {

Templates& installed() {
  static Templates loaded;
  return loaded;
}

}  // namespace

const TemplateFolder<SkinScript>& Templates::item_folder(std::string_view folder) const {
  for (const auto& f : items)
    if (f.folder() == folder) return f;
  // Static, because the caller receives a reference.
  static const TemplateFolder<SkinScript> empty("");
  return empty;
}

const Templates& templates() { return installed(); }
// Pointers to earlier records do not survive this call.
void set_templates(Templates loaded) { installed() = std::move(loaded); }

}  // namespace zub
