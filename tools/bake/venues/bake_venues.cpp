/*
 * Paints each venue's textures from its spec, builds its mesh with them and writes the results,
 * while the logo and crowd are made once and shared. Within a venue the banners come before
 * build_venue, since they fill parts of the art it is given. The indexes are written last, after
 * the venues' files.
 */
#include "bake_venues.h"

#include "crowd_cards.h"
#include "output_folder.h"
#include "paint.h"
#include "venue.h"

namespace zub::bake {

void bake_venues(const std::filesystem::path& content, const std::filesystem::path& out) {
  using namespace venues;
  const std::vector<VenueSpec> specs = read_venues(content / "venues/venues.yaml");
  const Image logo = render_logo((content / "venues/logo.svg").string(), 512);
  const Image crowd = render_crowd(out);
  OutputFolder models(out, "Venues"), textures(out, "ArenaTextures");
  for (const VenueSpec& spec : specs) {
    VenueArt art{paint_canvas(spec, logo),
                 paint_ring_parts(spec, logo),
                 paint_house(spec),
                 crowd,
                 {},
                 paint_haze(),
                 {}};
    if (!spec.ring_texture.empty()) write_png(art.canvas, textures.file(spec.ring_texture, ".png"));
    for (const ColourSet& set : spec.colour_sets) {
      const Image banner = paint_banner(spec, set.colour, logo);
      write_png(banner, textures.file(set.texture, ".png"));
      // A width of 0 means no banner yet, so the first colour set gives the decoration.
      if (art.decoration.width == 0) art.decoration = banner;
      if (spec.house == House::arena) art.commercials.push_back(banner);
    }
    write_glb(build_venue(spec, art), models.file(spec.name, ".glb"));
  }
  models.write_index();
  textures.write_index();
}

}  // namespace zub::bake
