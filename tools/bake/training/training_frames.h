#pragma once
// The training screen's exercise pictures: each exercise's clip played on a dressed roster fighter in a gym,
// with its bag, rope or pad-holding coach, drawn by the game's renderer frame by frame as numbered JPEG
// pictures under out/Training/FOLDER/, where the content server and the screen find them.
#include <filesystem>

namespace zub::bake::training {

// Needs the baked bodies and clips under `out`; a wrong exercise file or a missing clip stops the bake.
void bake_training(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake::training
