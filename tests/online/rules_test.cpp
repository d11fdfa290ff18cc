// The arithmetic of the online side: dates of the daily reward, the games-service scores and the
// league.
#include <gtest/gtest.h>

#include "online/games_scores.h"
#include "online/online_events.h"
#include "online/open_url.h"
#include "online/promotion.h"
#include "online/reward_dates.h"

namespace zub {
namespace {

// The date forms are held to one rule: a day is a GMT calendar day, and text that cannot be read
// becomes kEarliest when it is parsed as a claim date.
TEST(RewardDates, DaysChangeAtMidnightGmtWhateverTheForm) {
  const auto late = parse_http_date("Tue, 29 Dec 2026 23:59:00 GMT");
  const auto early = parse_http_date("30 Dec 2026 00:01:00");
  ASSERT_TRUE(late && early);
  // The two instants are only two minutes apart but lie on either side of midnight, so the count
  // is 1. Dividing the elapsed seconds by a day's length would give 0.
  EXPECT_EQ(days_between(*late, *early), 1);
  EXPECT_EQ(days_between(*early, *late), -1);
  // The claim form written here carries no seconds, so the round trip is exact because 23:59:00 is
  // a whole minute.
  EXPECT_EQ(parse_claim_date(format_claim_date(*late)), *late);
  EXPECT_EQ(format_claim_date(*parse_http_date("Thu, 17 Dec 2026 15:36:00 GMT")), "12/17/2026 3:36 PM");
  // Twelve is the odd hour of this clock: 12:05 AM is 00:05, while 12:05:09 PM stays 12:05:09.
  // Seconds are optional when reading.
  EXPECT_EQ(parse_claim_date("12/17/2026 12:05 AM"), *parse_http_date("17 Dec 2026 00:05:00"));
  EXPECT_EQ(parse_claim_date("12/17/2026 12:05:09 PM"), *parse_http_date("17 Dec 2026 12:05:09"));
  // The numbers are checked as well as the shape: month 13, 30 February and hour 13 beside a PM
  // are all refused.
  for (const char* bad : {"", "NoValue", "13/01/2026 1:00 PM", "2/30/2026 1:00 PM", "12/17/2026 13:00 PM",
                          "12/17/2026 1:00 XM", "Tue, 29 Foo 2026 10:00:00 GMT"})
    EXPECT_EQ(parse_claim_date(bad), kEarliest) << bad;
  EXPECT_GE(days_between(kEarliest, *late), 2) << "an unreadable claim resets the streak";
}

// The date page's answer: its Date header in any case, read by the same forms; every cut of a good
// date short of its seconds and any stray bytes are refused without reading past the text.
TEST(RewardDates, TheDateHeaderIsFoundInAnyCaseAndBrokenTextIsRefused) {
  const UnixSeconds noon = *parse_http_date("Tue, 29 Dec 2026 12:00:00 GMT");
  EXPECT_EQ(GetDateTime({{"Server", "x"}, {"dAtE", "Tue, 29 Dec 2026 12:00:00 GMT"}}), noon);
  // A missing Date header and an unreadable one end the same way, so a caller has one failure
  // value to test for.
  EXPECT_EQ(GetDateTime({{"Server", "x"}}), kEarliest);
  EXPECT_EQ(GetDateTime({{"Date", "yesterday"}}), kEarliest);
  EXPECT_EQ(parse_claim_date("12/29/2026 12 PM"), noon) << "an hour with its AM or PM";
  EXPECT_EQ(parse_claim_date("12/29/2026 12"), kEarliest);
  const std::string good = "Tue, 29 Dec 2026 12:00:00 GMT";
  // The cuts run from 0 to 22 characters, the longest being "Tue, 29 Dec 2026 12:00". The text
  // behind each cut is still in memory, so a parser that ignored the view's length would read on
  // and accept the date.
  for (std::size_t n = 0; n < good.find("00 GMT"); ++n)
    EXPECT_EQ(parse_claim_date(std::string_view(good).substr(0, n)), kEarliest) << n;
  for (const char* bad : {"-1/-1/-1 -1:-1 PM", "1/1/0 1:00 AM", "99999999999/1/2026 1:00 PM", "Tue,",
                          "Tue, 29 Dec 2026 12:00:00 GMTX", "12/29/2026 1:00 PM ", "\xff\xfe/"})
    EXPECT_EQ(parse_claim_date(bad), kEarliest) << bad;
}

// In the last row the results are 6,000,000,000,000,000 and half of that, far beyond 32 bits
// although the inputs fit there. The LL suffixes keep the expected products in 64 bits too. The
// row of zeros must give zeros and not fail.
TEST(GamesScores, TheRatingIsWorkedOutIn64Bits) {
  struct Case {
    std::int64_t w, l, c, s, weighted, per_event;
  };
  for (const Case& k :
       {Case{0, 0, 0, 0, 0, 0}, Case{3, 1, 0, 0, 112, 75}, Case{4, 0, 9, 2, 800, 400},
        Case{60000, 0, 2'000'000'000, 1, 3'000'000LL * 2'000'000'000, 2'000'000'000LL * 60000 * 25}}) {
    const OnlineScores s = online_scores(k.w, k.l, k.c, k.s);
    EXPECT_EQ(s.wins, k.w);
    EXPECT_EQ(s.weighted, k.weighted) << k.w << " " << k.c;
    EXPECT_EQ(s.per_event, k.per_event) << k.w << " " << k.c;
  }
}

TEST(League, PromotesAboveTheLimitRelegatesBelowZeroAndNeverPassesTheEnds) {
  const std::vector<LeagueClass> classes{{"A", 5}, {"B", 8}, {"C", 10}};
  struct Case {
    int points, cls;
    LeagueStanding expected;
  };
  for (const Case& k : {
           // Class 0 has the limit 5, so 6 points move up to class 1 and start again at 0. Falling
           // from class 1 with -1 lands on 5 - 3 = 2 points in class 0.
           Case{3, 0, {0, 3, false, false}}, Case{6, 0, {1, 0, true, false}},
           Case{11, 2, {2, 11, false, false}},  // the top class keeps its points
           Case{-1, 1, {0, 2, false, true}},    // three under the lower limit
           Case{-1, 0, {0, 0, false, false}},   // the bottom class stops at zero
           Case{2, 9, {2, 2, false, false}},    // a class out of range is the top one
       }) {
    const LeagueStanding s = league_standing(k.points, k.cls, classes);
    EXPECT_EQ(s.league_class, k.expected.league_class) << k.points << " " << k.cls;
    EXPECT_EQ(s.points, k.expected.points) << k.points << " " << k.cls;
    EXPECT_EQ(s.promoted, k.expected.promoted);
    EXPECT_EQ(s.relegated, k.expected.relegated);
  }
}

TEST(Links, BlanksBecomePercentTwentyAndTheSupportMailNamesTheDevice) {
  // The escaping works on UTF-8 bytes, so the accented letter becomes two escapes, %C3%A9.
  EXPECT_EQ(MyEscapeURL("a b+c&d/é"), "a%20b%2Bc%26d%2F%C3%A9");
  const std::string mail = support_mail_link("help@zub.example", "ab12");
  EXPECT_EQ(mail,
            "mailto:help@zub.example?subject=Support%3A%20Zub%20%20%20MY%20GAME_ID%3A%20ab12&body=Hello%"
            "20Zub%20support%2C");
}

TEST(Promotion, OnlySevenTokensMakeACampaignAndTheScheduleCounts) {
  auto c = parse_campaign("http://h/Reward.png@7@market://details?id=x@false@500@3@0@");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Version, 7);
  EXPECT_EQ(c->RewardGold, 500);
  EXPECT_FALSE(c->Video);
  EXPECT_FALSE(parse_campaign("a@7@l@false@500@3@0@extra@"));
  EXPECT_FALSE(parse_campaign("no campaign"));
  // A number that cannot be read becomes 0 and does not reject the campaign; the token count does
  // that.
  EXPECT_EQ(parse_campaign("p@x@l@true@y@0@2@")->Version, 0);
  std::vector<int> shown;
  for (int n = 0; n < 8; ++n)
    if (campaign_shows(n, 3, 0)) shown.push_back(n);
  // With 3 and 0 the campaign shows at every third count, starting from 0. With 0 and 2, below, it
  // shows at 0 and once more at 2, without repeating.
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 6}));
  shown.clear();
  for (int n = 0; n < 8; ++n)
    if (campaign_shows(n, 0, 2)) shown.push_back(n);
  EXPECT_EQ(shown, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace zub
