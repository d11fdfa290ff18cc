#pragma once
// The cloud backup on a menu: the backup component, a slim "restoring" strip while a restore runs and
// a notice when it has finished.
#include "scenes/theme/screen_frame.h"

namespace zub {

class UploadDB;

UploadDB* add_cloud_backup(theme::ScreenFrame& frame);

}  // namespace zub
