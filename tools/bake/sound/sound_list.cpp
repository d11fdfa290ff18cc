/*
 * Reads the sound families and checks them before anything is synthesised. Each file of the index
 * becomes a family, each of its entries either a spoken line or a recipe of layers, and each level
 * first refuses keys it does not know. Optional values fall back to a default, while rules that
 * span several keys are checked here by hand. Sound names are compared across all the families,
 * not just within one file.
 */
#include "sound_list.h"

#include <fmt/format.h>

#include <set>

#include "content_fields.h"

namespace zub::bake::sound {
namespace {

using content::Node;

Shape read_shape(const Node& node) {
  const std::string& t = node.text();
  if (t == "sine") return Shape::sine;
  if (t == "triangle") return Shape::triangle;
  if (t == "square") return Shape::square;
  if (t == "saw") return Shape::saw;
  node.fail(fmt::format("\"{}\" is not a wave shape (sine, triangle, square, saw)", t));
}

// [a, b] as two numbers in [low, high].
std::pair<float, float> pair_of(const Node& node, float low, float high) {
  // The order is strict, so [200, 800] passes while [800, 200] and [500, 500] fail; a band always
  // has some width.
  const auto& items = node.items();
  if (items.size() != 2) node.fail("expected two numbers [low, high]");
  const float a = items[0].as_float(), b = items[1].as_float();
  if (a < low || b > high || a >= b) node.fail(fmt::format("expected {} <= low < high <= {}", low, high));
  return {a, b};
}

Layer read_layer(const Node& node) {
  only_keys(node, {"tone", "to", "glide", "wave", "partials", "noise", "sweep", "delay", "attack", "hold",
                   "decay", "gain", "drive", "repeat", "every", "grains", "swell"});
  Layer l;
  const Node* tone = node.find("tone");
  const Node* noise = node.find("noise");
  // The double negation turns the pointers into truth values, so this one test catches both a
  // layer with neither key and a layer with both.
  if (!!tone == !!noise) node.fail("a layer is either a tone or a noise band");
  if (tone) {
    l.source = Layer::Source::tone;
    l.freq = number(node, "tone", 0, 10, 18000);
    // Left out, this gives 0, which lies below the permitted 10 and so cannot be confused with a
    // frequency that was asked for.
    l.glide_to = number(node, "to", 0, 10, 18000);
    l.glide = number(node, "glide", 0, 0, 10);
    if (const Node* w = node.find("wave")) l.shape = read_shape(*w);
    if (const Node* p = node.find("partials")) {
      for (const Node& item : p->items()) {
        const auto& v = item.items();
        if (v.size() != 3) item.fail("a partial is [ratio, gain, decay scale]");
        // The three values go by position: [2, 0.5, 0.7] is a partial at twice the tone's
        // frequency with gain 0.5 and decay scale 0.7.
        Partial partial{v[0].as_float(), v[1].as_float(), v[2].as_float()};
        if (partial.ratio <= 0 || partial.decay_scale <= 0)
          item.fail("ratio and decay scale must be above 0");
        l.partials.push_back(partial);
      }
    }
  } else {
    l.source = Layer::Source::noise;
    std::tie(l.low, l.high) = pair_of(*noise, 10, 20000);
    if (const Node* s = node.find("sweep")) std::tie(l.sweep_low, l.sweep_high) = pair_of(*s, 10, 20000);
  }
  l.envelope.delay = number(node, "delay", 0, 0, 60);
  l.envelope.attack = number(node, "attack", 0.002f, 0.0001f, 30);
  l.envelope.hold = number(node, "hold", 0, 0, 60);
  l.envelope.decay = number(node, "decay", 0.2f, 0.001f, 30);
  l.gain = number(node, "gain", 0, -60, 12);
  l.drive = number(node, "drive", 0, 0, 20);
  l.repeat = whole(node, "repeat", 1, 1, 100);
  l.every = number(node, "every", 0, 0, 30);
  // Left out, every is 0, which is fine for a layer played once; with repeat above 1 the copies
  // would have no spacing.
  if (l.repeat > 1 && l.every <= 0) node.fail("a repeated layer needs every: seconds");
  l.grains = number(node, "grains", 0, 0, 2000);
  if (const Node* s = node.find("swell")) {
    const auto& v = s->items();
    if (v.size() != 2) s->fail("swell is [changes a second, decibels]");
    l.swell_rate = v[0].as_float();
    l.swell_depth = v[1].as_float();
    // The list has no named keys for the usual range checks, so its limits are tested by hand: a
    // rate above 0 and a depth from 0 to 24 decibels.
    if (l.swell_rate <= 0 || l.swell_depth < 0 || l.swell_depth > 24) s->fail("swell out of range");
  }
  return l;
}

// Keys left out keep the defaults of ReverbSettings. The upper limit on size matters to
// add_reverb, whose comb feedback reaches 0.98 at size 1 and must stay below 1.
ReverbSettings read_reverb(const Node& node) {
  only_keys(node, {"size", "damping", "mix", "predelay", "tail"});
  ReverbSettings r;
  r.size = number(node, "size", r.size, 0, 1);
  r.damping = number(node, "damping", r.damping, 0, 1);
  r.mix = number(node, "mix", r.mix, 0, 1);
  r.predelay = number(node, "predelay", r.predelay, 0, 0.2f);
  r.tail = number(node, "tail", r.tail, 0, 10);
  return r;
}

Speech read_speech(const Node& node) {
  Speech s;
  // The caller must have found the say key already, since the result of find is used without a
  // test.
  s.text = node.find("say")->text();
  if (s.text.empty()) node.find("say")->fail("nothing to say");
  if (const Node* v = node.find("voice")) {
    s.voice = v->text();
    // This list must agree with the voices named in the message below; another name stops here,
    // with its place in the file, before speak hands it to the synthesiser.
    static const std::set<std::string> voices = {"rms", "awb", "kal", "kal16", "slt"};
    if (!voices.contains(s.voice))
      v->fail(fmt::format("\"{}\" is not a voice (rms, awb, kal, kal16, slt)", s.voice));
  }
  s.stretch = number(node, "stretch", 1, 0.5f, 3);
  // A mean of 0 keeps the voice's own pitch, because speak passes the option on only when it is
  // above 0.
  s.pitch = number(node, "pitch", 0, 0, 400);
  s.pitch_shift = number(node, "shift", 0, -12, 12);
  return s;
}

// Fills the fields common to both kinds of sound, then splits: a spoken entry returns early
// without layers or a length, and a synthesised one must have both.
SoundEntry read_entry(const Node& node) {
  only_keys(node, {"name", "variants", "vary", "length", "loop", "blend", "layers", "reverb", "say", "voice",
                   "stretch", "pitch", "shift"});
  SoundEntry e;
  const Node* name = node.find("name");
  if (!name) node.fail("a sound needs a name");
  e.name = asset_name(*name);
  e.where = node.where();
  e.variants = whole(node, "variants", 1, 1, 32);
  e.vary = number(node, "vary", 0, 0, 0.5f);
  if (const Node* l = node.find("loop")) e.loop = l->as_bool();
  e.blend = number(node, "blend", e.blend, 0.01f, 5);
  // Read before the split, so a spoken line also carries its reverb in the recipe, though the rest
  // of its recipe stays at the defaults.
  if (const Node* r = node.find("reverb")) e.recipe.has_reverb = true, e.recipe.reverb = read_reverb(*r);
  const Node* layers = node.find("layers");
  if (node.find("say")) {
    if (layers) node.fail("a sound either says a line or has layers");
    e.speech = read_speech(node);
    return e;
  }
  if (!layers || layers->items().empty()) node.fail("a sound needs layers or a line to say");
  e.recipe.length = number(node, "length", 0, 0.01f, 120);
  // A missing length arrives as the default 0 and is caught here.
  if (e.recipe.length <= 0) node.fail("a synthesised sound needs length: seconds");
  for (const Node& layer : layers->items()) e.recipe.layers.push_back(read_layer(layer));
  return e;
}

}  // namespace

std::vector<Family> read_sound_list(const std::filesystem::path& folder) {
  std::vector<Family> families;
  // Declared outside the loop over files, so a name used in one family is refused in the next.
  std::set<std::string> names;
  for (const std::string& file : read_index(folder, ".yaml")) {
    const Node root = content::read(folder / (file + ".yaml"));
    only_keys(root, {"loudness", "tolerance", "sounds"});
    Family family;
    family.name = file;
    family.loudness = number(root, "loudness", family.loudness, -40, -6);
    family.tolerance = number(root, "tolerance", family.tolerance, 0.5f, 10);
    const Node* sounds = root.find("sounds");
    if (!sounds) root.fail("a family needs sounds");
    for (const Node& item : sounds->items()) {
      SoundEntry entry = read_entry(item);
      // The name must be checked before the entry is moved into the family, as the message still
      // needs it.
      if (!names.insert(entry.name).second) item.fail(fmt::format("\"{}\" is named twice", entry.name));
      family.sounds.push_back(std::move(entry));
    }
    families.push_back(std::move(family));
  }
  return families;
}

}  // namespace zub::bake::sound
