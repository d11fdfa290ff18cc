/*
 * Turns the YAML pieces into scores whose notes stand at absolute beats from the start of the
 * piece. Reading goes down from the index to a piece, its parts and their bars, and each bar's
 * text is split into tokens that become notes or rests. One note length is handed by reference
 * through all the bars of a part, so bars have to be read in playing order. Wrong input ends the
 * reading through the node's fail, which the code relies on not to return.
 */
#include "score.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "content_fields.h"

namespace zub::bake::sound {
namespace {

using content::Node;

// The General MIDI programs that our pieces use, by a plain name.
const std::map<std::string, int, std::less<>> kPrograms = {{"piano", 0},
                                                           {"electric_piano", 4},
                                                           {"glockenspiel", 9},
                                                           {"music_box", 10},
                                                           {"vibraphone", 11},
                                                           {"marimba", 12},
                                                           {"xylophone", 13},
                                                           {"tubular_bells", 14},
                                                           {"organ", 16},
                                                           {"nylon_guitar", 24},
                                                           {"clean_guitar", 27},
                                                           {"muted_guitar", 28},
                                                           {"overdrive_guitar", 29},
                                                           {"distortion_guitar", 30},
                                                           {"bass", 33},
                                                           {"picked_bass", 34},
                                                           {"synth_bass", 38},
                                                           {"strings", 48},
                                                           {"slow_strings", 49},
                                                           {"choir", 52},
                                                           {"orchestra_hit", 55},
                                                           {"trumpet", 56},
                                                           {"trombone", 57},
                                                           {"french_horn", 60},
                                                           {"brass", 61},
                                                           {"synth_brass", 62},
                                                           {"oboe", 68},
                                                           {"flute", 73},
                                                           {"pan_flute", 75},
                                                           {"square_lead", 80},
                                                           {"saw_lead", 81},
                                                           {"warm_pad", 89},
                                                           {"sitar", 104},
                                                           {"koto", 107},
                                                           {"kalimba", 108},
                                                           {"shenai", 111},
                                                           {"timpani", 47},
                                                           {"taiko", 116},
                                                           {"melodic_tom", 117},
                                                           {"synth_drum", 118},
                                                           {"reverse_cymbal", 119}};

// The drum kit's keys that our pieces use. The Thai pieces take the triangles for the ching
// (open "ching", damped "chap") and the congas and bongos for the hand drums.
const std::map<std::string, int, std::less<>> kDrums = {
    {"kick", 36},       {"rim", 37},        {"snare", 38},     {"clap", 39},           {"snare2", 40},
    {"tom_floor", 41},  {"hat", 42},        {"tom_low", 45},   {"open_hat", 46},       {"tom_mid", 47},
    {"crash", 49},      {"tom_high", 50},   {"ride", 51},      {"china", 52},          {"ride_bell", 53},
    {"tambourine", 54}, {"splash", 55},     {"cowbell", 56},   {"bongo_high", 60},     {"bongo_low", 61},
    {"conga_slap", 62}, {"conga_high", 63}, {"conga_low", 64}, {"timbale_high", 65},   {"timbale_low", 66},
    {"agogo_high", 67}, {"agogo_low", 68},  {"shaker", 70},    {"woodblock_high", 76}, {"woodblock_low", 77},
    {"chap", 80},       {"ching", 81}};

// Gives the MIDI key of a letter, an optional sharp or flat and an octave from 0 to 8: c4 is 0 +
// 12 * 5 = 60, and f#3 is 5 + 1 + 12 * 4 = 54. A flat on c steps down into the octave below, so
// cb4 is 59, the same key as b3. The extremes, cb0 at 11 and b#8 at 120, stay within MIDI's 0 to
// 127.
int pitch_key(std::string_view t, const Node& at) {
  // Semitones above c, indexed by the letter; a and b hold the highest steps because an octave
  // begins at c, so a4 is 9 + 60 = 69.
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (t.size() < 2 || t[0] < 'a' || t[0] > 'g')
    at.fail(fmt::format("\"{}\" is not a note such as c4 or f#3", t));
  int key = kSteps[t[0] - 'a'];
  std::size_t i = 1;
  if (t[i] == '#')
    key += 1, ++i;
  else if (t[i] == 'b' && i + 1 < t.size())
    key -= 1, ++i;
  int octave = 0;
  auto [end, ec] = std::from_chars(t.data() + i, t.data() + t.size(), octave);
  // The number must use up the whole text, or c4x would pass as c4.
  if (ec != std::errc() || end != t.data() + t.size() || octave < 0 || octave > 8)
    at.fail(fmt::format("\"{}\" is not a note such as c4 or f#3", t));
  return key + 12 * (octave + 1);
}

// Accepts a plain number or one fraction. Both sides must be above 0 and be read to their end, so
// 1/3 gives 0.333 while 1/, 0 and 1/3/2 fail. Without a slash the first substr takes the whole
// text and the divisor stays 1.
double beats_of(std::string_view t, const Node& at) {
  double a = 0, b = 1;
  const std::size_t slash = t.find('/');
  auto num = [&](std::string_view s, double& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v <= 0)
      at.fail(fmt::format("\"{}\" is not a length in beats such as 1, 0.5 or 1/3", t));
  };
  num(t.substr(0, slash), a);
  if (slash != std::string_view::npos) num(t.substr(slash + 1), b);
  return a / b;
}

// Reads one bar; returns its length in beats.
double read_bar(const Node& bar, ScorePart& part, double start, int velocity, double& length) {
  // The length parameter is both read and written: a token without a colon takes the length of the
  // token before it, even across a bar line or from one repeat to the next.
  std::istringstream tokens(bar.text());
  std::string token;
  double beat = start;
  while (tokens >> token) {
    bool accent = false;
    // The accent mark stands last, after the length, so it has to come off before beats_of sees
    // the text; otherwise 0.5! would be refused as a number.
    if (token.back() == '!') accent = true, token.pop_back();
    const std::size_t colon = token.find(':');
    if (colon != std::string::npos) length = beats_of(std::string_view(token).substr(colon + 1), bar);
    const std::string body = token.substr(0, colon);
    if (body != "r") {
      std::string_view rest = body;
      // Each name between plus signs becomes a note at the same beat with the same length, so
      // c4+e4+g4 adds three notes while the beat moves on once, after the loop.
      while (!rest.empty()) {
        const std::size_t plus = rest.find('+');
        const std::string_view one = rest.substr(0, plus);
        int key = 0;
        if (part.drums) {
          // The map's transparent std::less<> lets find take the string_view without building a
          // string.
          auto it = kDrums.find(one);
          if (it == kDrums.end()) bar.fail(fmt::format("\"{}\" is not a drum of the kit", one));
          key = it->second;
        } else {
          key = pitch_key(one, bar);
        }
        // An accent adds 22 and the sum is capped at MIDI's highest velocity: 90 becomes 112, and
        // 120 becomes 127.
        part.notes.push_back({beat, length, key, std::min(127, velocity + (accent ? 22 : 0))});
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
      }
    }
    beat += length;
  }
  return beat - start;
}

// Builds a part by reading its bars afresh for each repeat, so the notes of every round are
// written out at their own beats and the renderer needs to know nothing of repeats. The drums flag
// must be set before the bars are read, because read_bar uses it to choose between drum names and
// pitches.
ScorePart read_part(const Node& node, int beats_a_bar) {
  only_keys(node,
            {"name", "program", "drums", "volume", "pan", "reverb", "velocity", "repeat", "start", "bars"});
  ScorePart part;
  if (const Node* n = node.find("name")) part.name = asset_name(*n);
  if (const Node* d = node.find("drums")) part.drums = d->as_bool();
  // An instrument is given by name or by number, so bass and 33 mean the same program. A leading
  // digit sends the value to the range check; other unknown text fails here.
  if (const Node* p = node.find("program")) {
    const std::string& t = p->text();
    if (auto it = kPrograms.find(t); it != kPrograms.end())
      part.program = it->second;
    else if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])))
      part.program = whole(node, "program", 0, 0, 127);
    else
      p->fail(fmt::format("\"{}\" is not an instrument of the list", t));
  }
  part.volume = whole(node, "volume", part.volume, 0, 127);
  part.pan = whole(node, "pan", part.pan, 0, 127);
  part.reverb = whole(node, "reverb", part.reverb, 0, 127);
  const int velocity = whole(node, "velocity", 90, 1, 127);
  const int repeat = whole(node, "repeat", 1, 1, 64);
  const double start_bar = whole(node, "start", 0, 0, 512);
  const Node* bars = node.find("bars");
  if (!bars || bars->items().empty()) node.fail("a part needs bars");
  // The start is counted in bars: start 2 in a piece of 4 beats a bar puts the first note at beat
  // 8. A part whose first token has no length begins with one beat.
  double beat = start_bar * beats_a_bar, length = 1;
  for (int r = 0; r < repeat; ++r) {
    for (const Node& bar : bars->items()) {
      // Lengths such as 1/3 are not exact in binary, so the sum is compared with a small
      // tolerance.
      const double got = read_bar(bar, part, beat, velocity, length);
      if (std::abs(got - beats_a_bar) > 1e-6)
        bar.fail(fmt::format("the bar holds {:.4g} beats, not {}", got, beats_a_bar));
      // Moving on by the nominal bar and not by the measured sum keeps rounding errors from piling
      // up over many bars.
      beat += beats_a_bar;
    }
  }
  return part;
}

}  // namespace

Score read_score(const std::filesystem::path& file) {
  const Node root = content::read(file);
  only_keys(root, {"tempo", "beats", "loop", "tail", "gain", "parts"});
  Score score;
  // The name matters beyond messages: render_score seeds its timing and velocity variations from
  // it, so renaming the file alters the performance.
  score.name = file.stem().string();
  score.where = root.where();
  score.tempo = number(root, "tempo", 100, 30, 300);
  score.beats = whole(root, "beats", 4, 1, 16);
  if (const Node* l = root.find("loop")) score.loop = l->as_bool();
  score.tail = number(root, "tail", score.tail, 0, 10);
  score.gain = number(root, "gain", 0, -24, 12);
  const Node* parts = root.find("parts");
  if (!parts || parts->items().empty()) root.fail("a piece needs parts");
  for (const Node& p : parts->items()) {
    score.parts.push_back(read_part(p, score.beats));
    // Takes the end of the latest note over all parts; rests leave no note, so a closing bar of
    // rests adds nothing. The result is then rounded up to whole bars: 13 beats in bars of 4
    // become 16. The tiny subtraction there keeps a rounding error just above 16 from adding a
    // bar.
    for (const ScoreNote& n : score.parts.back().notes)
      score.length = std::max(score.length, n.beat + n.length);
  }
  // A loop's length is whole bars, so that its beat carries on across the join.
  score.length = std::ceil(score.length / score.beats - 1e-9) * score.beats;
  return score;
}

std::vector<Score> read_scores(const std::filesystem::path& folder) {
  std::vector<Score> scores;
  // The result keeps the order of the index, and the first piece that fails ends the whole
  // reading.
  for (const std::string& name : read_index(folder, ".yaml"))
    scores.push_back(read_score(folder / (name + ".yaml")));
  return scores;
}

}  // namespace zub::bake::sound
