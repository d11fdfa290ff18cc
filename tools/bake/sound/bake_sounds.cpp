/*
 * Turns the sound list and the scores into one flat list of jobs, renders them in parallel, then
 * checks the measurements against the rules. Folders and index files are made first, on the
 * calling thread, so that the workers only have to write sound files into them. Job order is the
 * thread that ties it together: the sounds family by family, then the music. Results keep that
 * order, and the family checks at the end cut them up by counting variants.
 */
#include "bake_sounds.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#include "audio_file.h"
#include "filters.h"
#include "level.h"
#include "loop_join.h"
#include "score_render.h"
#include "sound_list.h"
#include "speech.h"
#include "synthesis.h"

namespace zub::bake::sound {
namespace {

namespace fs = std::filesystem;

constexpr float kEffectQuality = 0.35f;  // Vorbis quality of effects and voices (mono)
constexpr float kMusicQuality = 0.3f;    // of music (stereo)
constexpr double kMusicLoudness = -20;   // every piece, under the effects and voices
constexpr double kMusicTolerance = 2;

// One file to bake. The render function is called on a worker thread, so whatever it refers to
// must outlive run_all and bear being read by several threads at once.
struct Job {
  std::string asset;  // "Sounds/Punch/3"
  std::string where;
  std::function<Wave()> render;
  double loudness;
  bool loop;
  float quality;
};

void write_index(const fs::path& folder, const std::vector<std::string>& names) {
  std::ofstream out(folder / "index.txt");
  for (const std::string& n : names) out << n << '\n';
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", (folder / "index.txt").string()));
}

// Runs every job on all cores; the first failure is rethrown once all have stopped.
std::vector<Measurement> run_all(const std::vector<Job>& jobs, const fs::path& out) {
  // Both lists have one slot per job and never grow while the threads run. Each worker writes only
  // the slot of the job it took, so no lock is needed and the results stay in content order
  // whatever finishes first.
  std::vector<Measurement> results(jobs.size());
  std::vector<std::exception_ptr> errors(jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The longest jobs (the music) are last in content order: taking the jobs from the end starts them first.
    for (std::size_t k = next++; k < jobs.size(); k = next++) {
      // With 10 jobs, the first ticket k = 0 takes job 9 and k = 9 takes job 0.
      const std::size_t i = jobs.size() - 1 - k;
      try {
        const Job& job = jobs[i];
        Wave wave = job.render();
        level_to(wave, job.loudness);
        const fs::path file = out / (job.asset + ".ogg");
        write_ogg(file, wave, job.quality);
        // Measures the decoded file and not the wave in memory, so that what the lossy encoding
        // did to peaks and loop joins counts too.
        results[i] = measure(read_sound(file), job.loop);
        results[i].asset = job.asset;
        results[i].where = job.where;
      } catch (...) {
        // An exception that left a thread's function would end the program. Stored here, it lets
        // the worker go on to the next job.
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> threads;
  // hardware_concurrency may return 0 when the count is unknown, hence at least one thread.
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
  // Destroying a jthread joins it, so this waits for all the workers; the errors and results must
  // not be read before it.
  threads.clear();
  for (const auto& e : errors)
    if (e) std::rethrow_exception(e);
  return results;
}

// The returned function holds the entry by reference: the list of families must stay alive and
// unmoved until the jobs have run.
std::function<Wave()> sound_renderer(const SoundEntry& entry, int variant) {
  return [&entry, variant] {
    // Depends on the name and variant alone, not on thread or job order, so a synthesised sound
    // starts from the same seed in every bake.
    const std::uint64_t seed = seed_of(entry.name.c_str(), static_cast<std::uint64_t>(variant));
    Wave wave;
    if (entry.speech) {
      // Process id, name and variant together keep takes that are spoken at the same time out of
      // each other's folder.
      const fs::path scratch =
          fs::temp_directory_path() / fmt::format("zub-speech-{}-{}-{}", getpid(), entry.name, variant);
      fs::create_directories(scratch);
      wave = speak(*entry.speech, scratch);
      fs::remove_all(scratch);
      if (entry.recipe.has_reverb) add_reverb(wave, entry.recipe.reverb);
      return wave;
    }
    // The altered seed keeps the random choices of the variation apart from those made in the
    // synthesis, which gets the plain seed.
    Recipe recipe = varied(entry.recipe, entry.vary, seed ^ 0x5EEDull);
    // fold_loop shortens the wave by the blend, so it is added beforehand: a 3 s loop with a 0.5 s
    // blend is rendered and folded at 3.5 s and ends up 3 s long. The blend is capped at a quarter
    // of the folded length.
    if (entry.loop) recipe.length += entry.blend;
    wave = synthesise(recipe, seed);
    if (entry.loop) fold_loop(wave, static_cast<std::size_t>(recipe.length * kRate), entry.blend);
    return wave;
  };
}

}  // namespace

BakeReport bake_sounds(const fs::path& content, const fs::path& out) {
  const std::vector<Family> families = read_sound_list(content / "sounds");
  const std::vector<Score> scores = read_scores(content / "music");
  const fs::path sound_font = find_sound_font();

  // Emptied first, so that sounds since dropped from the content do not linger beside the new
  // ones.
  for (const char* folder : {"Sounds", "Music"}) {
    fs::remove_all(out / folder);
    fs::create_directories(out / folder);
  }
  std::vector<Job> jobs;
  std::vector<std::string> top;
  for (const Family& family : families) {
    for (const SoundEntry& entry : family.sounds) {
      top.push_back(entry.name);
      // A single take is a file named after the entry and uses variant 0. With three variants the
      // name becomes a folder holding 1, 2 and 3, and the entry still has one line in the top
      // index.
      if (entry.variants == 1) {
        jobs.push_back({"Sounds/" + entry.name, entry.where, sound_renderer(entry, 0), family.loudness,
                        entry.loop, kEffectQuality});
        continue;
      }
      std::vector<std::string> takes;
      fs::create_directories(out / "Sounds" / entry.name);
      for (int v = 1; v <= entry.variants; ++v) {
        takes.push_back(std::to_string(v));
        jobs.push_back({fmt::format("Sounds/{}/{}", entry.name, v), entry.where, sound_renderer(entry, v),
                        family.loudness, entry.loop, kEffectQuality});
      }
      write_index(out / "Sounds" / entry.name, takes);
    }
  }
  write_index(out / "Sounds", top);
  std::vector<std::string> pieces;
  for (const Score& score : scores) {
    pieces.push_back(score.name);
    jobs.push_back({"Music/" + score.name, score.where,
                    [&score, &sound_font] { return render_score(score, sound_font); }, kMusicLoudness,
                    score.loop, kMusicQuality});
  }
  write_index(out / "Music", pieces);

  BakeReport report;
  report.files = run_all(jobs, out);
  for (const Measurement& m : report.files) report.bytes += fs::file_size(out / (m.asset + ".ogg"));

  // Problems of every kind are gathered before anything is thrown, so one bake reports them all.
  // The files are already written by then.
  std::vector<std::string> problems = check_each(report.files, Rules{});
  std::size_t first = 0;
  for (const Family& family : families) {
    std::size_t count = 0;
    for (const SoundEntry& e : family.sounds) count += static_cast<std::size_t>(e.variants);
    // The family's slice of the results. A family with one single sound and one of three variants
    // has count 4 and takes results 0 to 3; the next starts at 4. This holds only while jobs are
    // pushed in the same order as this loop walks.
    const std::vector<Measurement> part(report.files.begin() + first, report.files.begin() + first + count);
    for (std::string& p : check_family(part, family.loudness, family.tolerance))
      problems.push_back(std::move(p));
    first += count;
  }
  // What is left after the last family is the music, judged as one family of its own.
  const std::vector<Measurement> music(report.files.begin() + first, report.files.end());
  for (std::string& p : check_family(music, kMusicLoudness, kMusicTolerance))
    problems.push_back(std::move(p));
  if (!problems.empty()) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    throw std::runtime_error("sounds that fail their checks:\n" + all);
  }
  return report;
}

}  // namespace zub::bake::sound
