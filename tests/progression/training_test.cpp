// Training runs: the ticket, the passes that end a run, the gains shown and collected once, and the
// retry that a watched video pays for.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression/abillity_script.h"
#include "progression/ad_manager.h"
#include "progression/training_points.h"
#include "progression/training_rules.h"
#include "progression_fixture.h"

namespace zub {
namespace {

// Checks the gain formulas, then whole training runs on a small scene where the screen, the run,
// one exercise and the ad manager are wired together by hand. InstantVideo stands for the video
// service and answers inside show(), so a test picks the outcome first, asks for a video and then
// turns frames before looking at the run. Tickets and boosts are read from the prefs, and the
// collected gain from the fighter's saved file. A run goes through StartTraining() or a video,
// finish_run() and collect(), in that order.
TEST(TrainingRules, TheShownGainIsWhatTheFiveStagesAdd) {
  EXPECT_FLOAT_EQ(run_gain(stage_gain(0, false)), 1.25f);
  EXPECT_NEAR(run_gain(stage_gain(419, false)), 6.836f, 1e-3f);
  EXPECT_NEAR(run_gain(stage_gain(419, true)), 5.44f, 1e-3f);
  float sum = 0;
  for (float g : stage_gains(0.5f)) sum += g;
  EXPECT_FLOAT_EQ(sum, run_gain(0.5f));
}

// A video service that finishes, skips or fails each video at once.
class InstantVideo : public ads::RewardedVideo {
 public:
  // Read at the moment of show(), so a test sets it before asking for the video.
  ads::ShowResult result = ads::ShowResult::Finished;
  bool initialized = true;
  int shown = 0;
  void initialize(std::string_view, bool) override { initialized = true; }
  bool is_initialized() const override { return initialized; }
  // Listeners are called before show() returns. The loop walks a copy of the list, so a listener
  // may add or remove itself during the call without upsetting the iteration.
  void show(std::string_view placement) override {
    ++shown;
    for (auto* l : std::vector(listeners)) l->OnAdsDidFinish(placement, result);
  }
  // A listener that registers twice is kept once; otherwise one video would report to it twice and
  // could pay twice.
  void add_listener(ads::Listener* l) override {
    if (std::find(listeners.begin(), listeners.end(), l) == listeners.end()) listeners.push_back(l);
  }
  void remove_listener(ads::Listener* l) override { std::erase(listeners, l); }
  // Plain pointers that are not owned. The list is public so that a test can take one listener
  // out.
  std::vector<ads::Listener*> listeners;
};

// Sets up one fighter, "Light1", with every stat at 600 in the roster and 300 in the saved file,
// so power() starts from 300. The service list gets a pointer to the video member, which is why
// the destructor clears it before that member is destroyed.
class TrainingTest : public testing::ProgressionTest {
 protected:
  TrainingTest() {
    ads::set_services(&video, nullptr);
    Templates roster;
    FighterStats f;
    f.Name = "Light1";
    f.Health = f.Power = f.Stamina = f.Speed = f.Defense = 600;
    roster.fighters.add("Light1", f);
    set_templates(std::move(roster));
    files().save("ALL_MY_FIGHTERS.txt?tag=Light1", "Light1");
    f.Health = f.Power = f.Stamina = f.Speed = f.Defense = 300;
    Save_Custom_SaveFile(f, "Light1", {});

    Object* o = scene().create("Training");
    give_sound(*o, "Collect");
    screen = o->add<Abillity_Script>();
    run = o->add<TrainingPoints>();
    run->Collect_Sound = clip("Collect");
    run->Training_Border_GO = scene().create("Panel");
    // Hidden from the start, so finding it active later shows that a run really opened.
    run->Training_Border_GO->set_active(false);
    run->CollectButtonGO = scene().create("Collect");
    run->Watch_Btn = scene().create("Watch");
    run->No_Tickets = scene().create("NoTickets");
    run->No_Tickets->set_active(false);
    run->PowerText = scene().create("PowerGain")->add<Text>();
    Object* exercise = scene().create("Exercise");
    auto* sequence = exercise->add<UI_Training_Sequence>();
    // Only the power flag is set, so PowerText and the saved Power are where the tests look for a
    // gain.
    sequence->LoopBool = sequence->PowerBool = true;
    sequence->SequenceFolder = "NoSuchFolder";
    sequence->TrainingP_Script = run;
    run->Sequences = {exercise};
    ads_object = scene().create("Ads");
    ad = ads_object->add<AdManager>();
    ad->Training_P_Script = run;
    ad->trainingScript = run;
    run->AdMAnagerGO = ads_object;
    frames(1);
  }
  ~TrainingTest() override { ads::set_services(nullptr, nullptr); }
  float power() { return files().load_float("Light1.txt?tag=Power"); }
  // Stops as soon as the run can be collected and gives up after 60 frames, so a run that never
  // ends fails here instead of hanging.
  void finish_run() {
    for (int i = 0; i < 60 && !run->collectable(); ++i) frames(1);
    ASSERT_TRUE(run->collectable());
  }
  void collect() {
    run->EndTraining();
    frames(120);
  }

  InstantVideo video;
  Abillity_Script* screen = nullptr;
  TrainingPoints* run = nullptr;
  Object* ads_object = nullptr;
  AdManager* ad = nullptr;
};

TEST_F(TrainingTest, ATicketRunEndsOnItsPassesAndCollectingAddsTheShownGainOnce) {
  prefs().set_int(keys::TrainingTickets, 1);
  run->StartTraining();
  EXPECT_EQ(prefs().get_int(keys::TrainingTickets), 0);
  EXPECT_TRUE(run->Training_Border_GO->active_self());
  EXPECT_FALSE(run->CollectButtonGO->active_self());
  finish_run();
  EXPECT_TRUE(run->CollectButtonGO->active_self());
  const float gain = run_gain(run->PowerFloat);
  // The label is rounded but the saved stat is not: a gain of 5.44 shows as "5" and takes Power
  // from 300 to 305.44.
  EXPECT_EQ(run->PowerText->text, fmt::format("{:.0f}", gain));
  collect();
  EXPECT_NEAR(power(), 300 + gain, 1e-3f);
  EXPECT_FALSE(run->Training_Border_GO->active_self());
  EXPECT_FALSE(run->CollectButtonGO->active_self());
  EXPECT_EQ(plays("Collect"), 1);
  collect();  // pressed again: nothing more
  EXPECT_NEAR(power(), 300 + gain, 1e-3f);

  run->StartTraining();  // no ticket left
  EXPECT_TRUE(run->No_Tickets->active_self());
  EXPECT_FALSE(run->Training_Border_GO->active_self());
}

TEST_F(TrainingTest, AWatchedVideoPaysARetryAndASkippedOneNothing) {
  // The skipped video comes first, while the panel is still hidden, so a run started by mistake
  // would show at once.
  video.result = ads::ShowResult::Skipped;
  run->RedoTraining();
  frames(30);
  EXPECT_FALSE(run->Training_Border_GO->active_self());

  video.result = ads::ShowResult::Finished;
  run->RedoTraining();
  frames(30);
  EXPECT_TRUE(run->Training_Border_GO->active_self());
  EXPECT_EQ(prefs().get_int(keys::TrainingTickets), 0);
  finish_run();
  // 419 / 500 is 0.838, the highest stage value accepted for a run paid for by a video.
  EXPECT_LE(run->PowerFloat, 419.0f / 500);
  collect();
  EXPECT_GT(power(), 300);
}

TEST_F(TrainingTest, ATicketVideoStartsARunThatSpendsTheTicketItGave) {
  ad->Show_Tickets_Training();
  frames(30);
  // The test sets no ticket itself. A count of 0 with the panel open means that the ticket from
  // the video was spent on this run.
  EXPECT_EQ(prefs().get_int(keys::TrainingTickets), 0);
  EXPECT_TRUE(run->Training_Border_GO->active_self());
}

TEST_F(TrainingTest, BoostVideosPayFiveAndTheOfferOpensOnlyOnAnEmptyWallet) {
  ad->ASK_Boost_Border_GO = scene().create("Offer");
  ad->ASK_Boost_Border_GO->set_active(false);
  prefs().set_int(keys::Boosts, 1);
  // With true the call only offers: one boost left keeps the offer closed, none opens it. With
  // false it plays the video, which takes the wallet from 0 to 5.
  ad->ShowRewardVideo(true);
  EXPECT_FALSE(ad->ASK_Boost_Border_GO->active_self());
  prefs().set_int(keys::Boosts, 0);
  ad->ShowRewardVideo(true);
  EXPECT_TRUE(ad->ASK_Boost_Border_GO->active_self());
  ad->ShowRewardVideo(false);
  frames(30);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 5);

  video.initialized = false;  // asked before the service is up: it starts it, and shows nothing
  ad->Show_Training_Video();
  frames(30);
  // The single showing is the boost video above; neither the offers nor the request made before
  // start-up added one.
  EXPECT_EQ(video.shown, 1);
  EXPECT_TRUE(video.initialized);
  EXPECT_FALSE(run->Training_Border_GO->active_self());
}

TEST_F(TrainingTest, TheTrainingTwinPaysTicketsOnly) {
  auto* twin = scene().create("Twin")->add<AdManageTraining>();
  twin->trainingScript = run;
  twin->Training_P_Script = run;
  frames(1);
  // The fixture's own ad manager would answer the same videos and could start the run, so it is
  // taken off the list to leave the twin's effect alone.
  std::erase(video.listeners, static_cast<ads::Listener*>(ad));
  twin->Show_Training_Video();
  frames(30);
  EXPECT_FALSE(run->Training_Border_GO->active_self());
  twin->Show_Tickets_Training();
  frames(30);
  EXPECT_TRUE(run->Training_Border_GO->active_self());
  EXPECT_EQ(prefs().get_int(keys::TrainingTickets), 0);
}

}  // namespace
}  // namespace zub
