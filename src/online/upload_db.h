#pragma once
// The cloud backup: the first time on a device with the network up, the device registers and
// everything the server keeps for it is restored (progress, fighters, move levels); on every later
// start the same is uploaded. Each step waits for its answer; an error, or an answer that is not the
// record asked for, ends the chain with nothing of that step stored, and the next start tries again.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace zub {

class UploadDB : public Component {
 public:
  Object* SyncGO = nullptr;                 // shown while a restore runs
  Object* FirstTimeGO = nullptr;            // shown when a restore brought progress back
  Text* DummyText = nullptr;                // the device's short code, for support
  std::vector<std::string> PreferenceKeys;  // the backed-up protected integers
  std::vector<std::string> MoveNames;       // the stand-up and clinch moves, in catalogue order
  std::string android_id;

  // The records of an upload, built by the writers below.
  std::string PlayerProgress;  // the progress pairs, then the four item sections
  std::string FightersString;  // the owned fighters' records
  std::string MovesString;     // the move levels of the owned fighters

  // What the last chain ended with, for the screen and the log.
  // `registered`: a device the server did not know, so nothing came back.
  enum class Outcome { none, running, registered, restored, uploaded, failed };
  Outcome outcome = Outcome::none;

  void Start() override;
  // Each appends its item section to PlayerProgress; an upload calls them in this order.
  void UploadClothes();
  void UploadShorts();
  void UploadHairs();
  void UploadTattoos();
  // Appends the owned fighters' records to FightersString; false, with nothing appended, when a
  // fighter file lacks a tag that has no default.
  bool UploadFighters();
  // Builds MovesString anew.
  void UploadMoves();
  Routine Upload();
  Routine Restore();
};

}  // namespace zub
