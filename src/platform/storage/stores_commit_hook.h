#pragma once
// Commits the running game's stores once a frame, in the engine's commit phase.
namespace zub {

class Engine;
void commit_stores_each_frame(Engine& engine);

}  // namespace zub
