/*
 * Registers a hook that looks up stores() at each run, not at registration.
 */
#include "platform/storage/stores_commit_hook.h"

#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub {

void commit_stores_each_frame(Engine& engine) {
  engine.add_hook(EnginePhase::commit, [] { stores().commit(); });
}

}  // namespace zub
