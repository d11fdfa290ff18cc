/*
 * Polls the back input on each update and forwards it as a click to a usable button; an unset
 * covered counts as not covered.
 */
#include "shell/back_key.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace zub {

void BackKey::Update() {
  if (!input().back() || !back || !back->usable()) return;
  if (covered && covered()) return;
  back->click();
}

}  // namespace zub
