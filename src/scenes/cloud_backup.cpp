/*
 * Gives a menu's root the UploadDB component together with the strip and the notice it is to show,
 * both switched off. The preference keys and move names it works with are filled in while the menu
 * is built. The caller gets the component back for further wiring.
 */
#include "scenes/cloud_backup.h"

#include "fight/move_catalogue.h"
#include "online/backup_keys.h"
#include "online/upload_db.h"
#include "platform/scene/engine.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/scene_names.h"

namespace zub {

UploadDB* add_cloud_backup(theme::ScreenFrame& frame) {
  Object& root = *frame.root;
  RectTransform* strip = theme::node(root, "CloudSync");
  // The corner radius of 22 is half the height of 44, which makes the ends round. The icon spans
  // 14 to 46 and the text starts at 54.
  strip->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {420, 44});
  theme::rounded(strip->object(), theme::color::surface_raised, 22)->raycast_target = false;
  RectTransform* glyph = theme::node(strip->object(), "Icon");
  glyph->place({0, 0.5f}, {0, 0.5f}, {14, 0}, {32, 32});
  theme::icon_label(glyph->object(), theme::icon::cloud_sync, 26, theme::color::gold);
  theme::label(strip->object(), "RESTORING YOUR PROGRESS", theme::strong(18, theme::color::text),
               {54, 0, 16, 0})
      ->style.align = {0, 0.5f};
  strip->object().set_active(false);

  theme::Notice* done = theme::notice(root, theme::NoticeKind::reward, "PROGRESS RESTORED",
                                      "Your fighters, items and wallet are back from the cloud.");
  done->object().set_active(false);
  // The screen drew the old wallet and fighters; closing the notice shows the restored ones.
  done->on_close = [] { engine().load_scene(std::string(scene_names::MainMenu)); };

  // The component sits on the root and not on the strip or the notice, because those are switched
  // off.
  auto* backup = root.add<UploadDB>();
  backup->PreferenceKeys = backup_keys();
  // The names come from the move catalogue, in its order, so a move added there is included
  // without a change here.
  for (const Moves& move : move_catalogue().MovesPrefab) backup->MoveNames.push_back(move.Name);
  backup->SyncGO = &strip->object();
  backup->FirstTimeGO = &done->object();
  return backup;
}

}  // namespace zub
