#pragma once
// Our scores as data: content/music/NAME.yaml holds a piece as parts of bars of notes, which
// content/music/index.txt lists in order. A bar is one line such as "e5:1 g5:0.5 a5:0.5 r:2", each
// token a pitch (or a chord "c4+e4+g4", or "r" for a rest, or a drum's name in a drum part) with
// its length in beats after the colon (the previous length when left out) and "!" for an accent.
// Every bar must add up to the piece's beats a bar.
#include <filesystem>
#include <string>
#include <vector>

namespace zub::bake::sound {

struct ScoreNote {
  double beat = 0;    // from the start of the piece
  double length = 0;  // in beats
  int key = 60;       // MIDI key number (drums: the kit's key)
  int velocity = 90;  // 1 to 127
};

struct ScorePart {
  std::string name;
  int program = 0;     // General MIDI program, 0 to 127
  bool drums = false;  // played on the percussion channel
  int volume = 100;    // channel volume, 0 to 127
  int pan = 64;        // 0 left to 127 right
  int reverb = 40;     // reverb send, 0 to 127
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string name;
  std::string where;   // "file:line" of the file's start
  double tempo = 100;  // beats a minute
  int beats = 4;       // beats a bar
  double length = 0;   // in beats: the longest part
  bool loop = false;   // the end joins the start
  float tail = 2.5f;   // seconds kept (or folded round, for a loop) after the last beat
  float gain = 0.0f;   // decibels on the synthesiser's output
  std::vector<ScorePart> parts;

  double seconds() const { return length * 60.0 / tempo; }
};

// Throws zub::content::Error ("file:line: what") on a wrong note, name or number.
Score read_score(const std::filesystem::path& file);
std::vector<Score> read_scores(const std::filesystem::path& folder);

}  // namespace zub::bake::sound
