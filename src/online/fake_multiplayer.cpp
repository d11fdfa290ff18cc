/*
 * Stages a timed search: Start draws the waiting time and starts a routine that shows the
 * announcement, then enables the exchange.
 */
#include "online/fake_multiplayer.h"

#include "online/upload_db_multiplayer.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {

void FakeMultiplayer::Start() {
  // Dividing by a float keeps the hundredths: a draw of 250 waits 2.5 s.
  GetTime = random().range(kMinHundredths, kMaxHundredths) / 100.0f;
  start_routine(search());
}

Routine FakeMultiplayer::search() {
  co_await seconds(GetTime);
  if (opponentFoundText) opponentFoundText->set_active(true);
  co_await seconds(kAnnounceSeconds);
  if (Exchange) Exchange->set_enabled(true);
}

}  // namespace zub
