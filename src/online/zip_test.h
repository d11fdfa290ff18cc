#pragma once
// The content archive: downloaded once, unpacked into the data folder away from the frames, and
// marked done ("DownloadContent2") only when every entry is in place. Nothing waits for it: the scene
// may end first, and the next start tries again.
#include <functional>
#include <memory>

#include "online/activity_bar.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace zub {

class ZipTest : public Component {
 public:
  Object* DownloadPanelGO = nullptr;
  std::function<void(float)> ProgressDownloadBar;  // shows a fill from 0 to 1
  Text* ProgressText = nullptr;
  bool StopBarBool = false;
  ActivityBar Bar;

  void Start() override;
  void Update() override;
  Routine Start2();

  struct Unpacking;

 private:
  void set_fill(float fill);
};

}  // namespace zub
