#pragma once
// The names each page of the editor offers, in the order its buttons step through them, built from
// the catalogues and the owned-items files when the page opens.
#include <string>
#include <vector>

#include "fighter/templates.h"

namespace zub::editor {

// The starter items of a folder (skins, body normal maps, beards): owning one changes nothing.
std::vector<std::string> starter_names(const TemplateFolder<SkinScript>& folder);
// Tattoos: none first, so that a tattoo can be taken off again, then each starter tattoo and each
// owned one; a starter that is also owned comes twice in a row.
std::vector<std::string> tattoo_names(const TemplateFolder<SkinScript>& folder);
// Hairs: each that is a starter or owned, once.
std::vector<std::string> hair_names(const TemplateFolder<SkinScript>& folder);

// The gloves offered: the starter gloves to both bodies, then each owned pair to the body of its
// style. A starter that is also owned comes twice.
struct GloveLists {
  std::vector<std::string> kickboxing;  // the lightweight's
  std::vector<std::string> thai;        // the others'
};
GloveLists glove_lists(const TemplateFolder<SkinScript>& gloves);

// The shorts button's cycle: the Thai-boxing body's glove list (the shorts that match those gloves),
// then every starter and owned shorts of the shorts catalogue that is not among them yet, so that
// bought shorts can be worn. The store's "no shorts" placeholder is not worn.
std::vector<std::string> shorts_cycle(const std::vector<std::string>& thai_gloves,
                                      const TemplateFolder<SkinScript>& shorts);

// Where a page opens: at the fighter's own item, so that the first press shows the next one; the
// kept position when the fighter's item is not offered.
int position_of(const std::vector<std::string>& names, const std::string& name, int kept);

}  // namespace zub::editor
