#pragma once
// The cross-promotion: the server's campaign for another game shows a panel on a schedule until the
// device has started the promoted game, then the campaign's gold is paid once. The paid version is
// remembered here as well as reported, so a report that is lost or slow never pays twice; a picture
// that does not download leaves the old one and the campaign unprepared.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace zub {

// This game's own version in campaigns: a campaign for it is reported, never shown.
inline constexpr int kThisGameVersion = 1;

struct Campaign {
  std::string PictureLink;
  int Version = 0;
  std::string GameLink;
  bool Video = false;
  int RewardGold = 0;
  int RewardRepeat = 0;
  int StartRewardShowUp = 0;
};
// The seven "@"-ended tokens of a campaign record; none for any other number of them.
std::optional<Campaign> parse_campaign(std::string_view record);
// The panel shows at this count of visits to a prepared campaign.
bool campaign_shows(int counter, int repeat, int first_show);

class My_Reward_Server_System : public Component {
 public:
  int THIS_GAME_VERSION = kThisGameVersion;
  Object* RewardPannelGO = nullptr;
  Image* RewardImage = nullptr;
  std::string android_id;
  Campaign campaign;
  bool paid = false;  // this visit paid the reward (the scene reloads)

  void Start() override;
  void HideRewardPanel();
  void DownloadNewGameBtn();

 private:
  Routine CheckForRewards();
  // Asks whether the device has started the promoted game: pays once when it has, else shows the panel
  // on its schedule, or prepares the campaign.
  Routine CheckCurrentRewardInstalled();
  Routine DownloadPicture();
  void showPicture();
  void showVideo();
  void pay();
};

}  // namespace zub
