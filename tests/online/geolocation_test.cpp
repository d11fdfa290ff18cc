// The geolocation services' answers, read without trusting them, and the device's place.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "online/geolocation_answer.h"
#include "platform/device/location.h"

namespace zub {
namespace {

// Runs fixed texts through the parsers, with no service or device involved. Each parser has its
// own answer for bad input: an empty code, "XX", the number 0, or false with the caller's fix left
// alone.
TEST(GeoAnswer, TheCodeAndThePointComeFromTheFirstOfEachKey) {
  const GeoAnswer a = parse_geo_answer(
      R"({"geoplugin_countryCode":"FR","geoplugin_longitude":"2.35","geoplugin_latitude":"48.85",)"
      R"("countryCode":"DE"})");
  EXPECT_EQ(a.countryCode, "FR") << "also at the end of a longer key";
  EXPECT_FLOAT_EQ(a.lng, 2.35f);
  EXPECT_FLOAT_EQ(a.lat, 48.85f);
  // Spaces around the colon and numbers without quotes are read as well.
  const GeoAnswer bare = parse_geo_answer(R"({"countryCode" : "UK", "longitude": -0.12, "latitude":51.5})");
  EXPECT_EQ(bare.countryCode, "UK") << "the service's code is kept as it wrote it";
  EXPECT_FLOAT_EQ(bare.lng, -0.12f);
  EXPECT_FLOAT_EQ(bare.lat, 51.5f);
}

TEST(GeoAnswer, ABadAnswerGivesNoCodeAndAnUnreadablePointGivesZero) {
  for (const char* bad : {"", "<html>", "countryCode", R"({"countryCode":"de"})", R"({"countryCode":"DEU"})",
                          R"({"countryCode":12})", R"({"countryCode":"../"})", R"({"other":"DE"})",
                          R"({"countryCode":"D)", R"({"countryCode")"})
    EXPECT_EQ(parse_geo_answer(bad).countryCode, "") << bad;
  // The comma before the brace is not valid JSON, yet the code is still found: one bad part does
  // not void the others.
  const GeoAnswer a = parse_geo_answer(R"({"countryCode":"FR","longitude":"east","latitude":"1e99",})");
  EXPECT_EQ(a.countryCode, "FR") << "the code stands as found";
  EXPECT_EQ(a.lng, 0);
  EXPECT_EQ(a.lat, 0) << "beyond a float";
}

TEST(GeoAnswer, NumbersAreReadLeniently) {
  struct Case {
    const char* text;
    float value;
  };
  // A comma between digits is dropped, so "1,234.5" is 1234.5, but "1.2.3" gives 0 and not 1.2,
  // because the whole text has to be a number.
  for (const Case c :
       {Case{" 2.35 ", 2.35f}, Case{"+2.35", 2.35f}, Case{"-12.5", -12.5f}, Case{"1,234.5", 1234.5f},
        Case{"2.5e1", 25}, Case{"", 0}, Case{"1.2.3", 0}, Case{"nan", 0}, Case{"inf", 0}})
    EXPECT_FLOAT_EQ(lenient_number(c.text), c.value) << c.text;
}

TEST(GeoAnswer, AnyBytesGiveAnAnswer) {
  // Pieces of good answers cut and mixed with noise: nothing may read past the end or throw.
  const std::string good = R"({"countryCode":"FR","longitude":"2.35","latitude":"48.85",})";
  // The fixed seed makes a failure repeat on the next run of the same build.
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    // The + 1 lets the cut keep the whole answer as well as none of it. Up to five random bytes
    // are then put in anywhere.
    std::string s = good.substr(0, random() % (good.size() + 1));
    for (int k = random() % 6; k > 0; --k)
      s.insert(random() % (s.size() + 1), 1, static_cast<char>(random()));
    const GeoAnswer a = parse_geo_answer(s);
    EXPECT_TRUE(a.countryCode.empty() || two_capitals(a.countryCode)) << s;
    parse_reverse_geocode(s);
  }
}

TEST(ReverseGeocode, TheAnswerBeginsWithTheCodeAndTheQueryStaysOnTheGlobe) {
  EXPECT_EQ(parse_reverse_geocode("DE\n"), "DE");
  EXPECT_EQ(parse_reverse_geocode("DE"), "DE");
  for (const char* bad : {"", "D", "de", "DEU", "<!DOCTYPE html>", "ERR:15"})
    EXPECT_EQ(parse_reverse_geocode(bad), "XX") << bad;
  EXPECT_EQ(reverse_geocode_query(48.85f, 2.35f, ""), "?lat=48.85&lng=2.35");
  // 95 and -200 are pulled to the nearest bound, 90 and -180. The "&" must be escaped or it would
  // end the username and begin another parameter.
  EXPECT_EQ(reverse_geocode_query(95, -200, "a b&c"), "?lat=90&lng=-180&username=a%20b%26c");
}

TEST(Location, APlaceIsTwoNumbersOnTheGlobe) {
  LocationFix fix;
  EXPECT_TRUE(parse_location(" 48.85 , 2.35", fix));
  EXPECT_FLOAT_EQ(fix.latitude, 48.85f);
  EXPECT_FLOAT_EQ(fix.longitude, 2.35f);
  for (const char* bad : {"", "48.85", "north,east", "91,0", "0,181", "1,2,3"}) {
    // The 7 is there to reveal a parser that stores the latitude before it has checked the rest,
    // as it might with "48.85" alone.
    LocationFix kept{.latitude = 7};
    EXPECT_FALSE(parse_location(bad, kept)) << bad;
    EXPECT_EQ(kept.latitude, 7) << "left as it was";
  }
}

}  // namespace
}  // namespace zub
