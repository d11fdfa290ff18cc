// Sound in the driver: a silent mixer, since a script runs faster than anyone could listen, and the
// clips played last in `stats`.
#include "drive/driver.h"
#include "platform/audio/output.h"
#include "platform/audio/voices.h"

namespace zub::drive {

ZUB_DRIVE_COMMANDS(audio) {
  table.setup("audio", [](Driver&) { audio::open(false); });
  table.stat("sounds", [](Driver&) {
    Json names = Json::array();
    for (const std::string& name : audio::recent_clips()) names.push_back(name);
    return names;
  });
}

}  // namespace zub::drive
