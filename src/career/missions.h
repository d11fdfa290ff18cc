#pragma once
// Reads the mission templates: content_root/missions holds one file per category and index.txt, the
// order of the files; each file lists its missions in the order that the missions screen shows them.
#include <filesystem>

#include "career/mission_prefab.h"
#include "fighter/templates.h"

namespace zub {

// A wrong key, a bad value, a mission that can never be completed or a name used twice stops loading
// with one content::Error naming the file and line. `fighters` checks the fighter names a mission gives.
TemplateFolder<MissionPrefab> load_missions(const std::filesystem::path& content_root,
                                            const TemplateFolder<FighterStats>& fighters);
// The running game's missions, read from the assets on first use.
const TemplateFolder<MissionPrefab>& mission_templates();

}  // namespace zub
