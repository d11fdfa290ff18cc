// The country tables as the committed content holds them.
#include <gtest/gtest.h>

#include "versus/countries.h"

namespace zub {
namespace {

class Countries : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite and installs the tables globally, which is why
  // the tests can default-construct CountryData and CountryStrings without passing anything in.
  static void SetUpTestSuite() { set_country_tables(load_countries(ZUB_CONTENT_DIR)); }
};

TEST_F(Countries, RowsRunInCodeOrderWithKosovoAndTheUnknownCountryWhereTheyBelong) {
  const CountryData data;
  ASSERT_EQ(data.countryInfo.size(), 251u);
  EXPECT_EQ(data.GetCountryID("AD"), 0);
  EXPECT_EQ(data.GetCountryID("XK"), 244);
  EXPECT_EQ(data.GetCountryID("XX"), 250);
  // The loop ends at index 249, so the last row, XX at 250, is left out of the order check: it
  // stands after the real codes, while XK at 244 has to fit the alphabetical run.
  for (std::size_t i = 1; i + 1 < data.countryInfo.size(); ++i)
    EXPECT_LT(data.countryInfo[i - 1].countryCode, data.countryInfo[i].countryCode) << i;
  const CountryInfo& ae = data.countryInfo[1];
  EXPECT_EQ(ae.countryName, "United Arab Emirates");
  EXPECT_FLOAT_EQ(ae.lng, 54);
  EXPECT_EQ(ae.languages, (std::vector<std::string>{"ar-AE", "fa", "en", "hi", "ur"}));
}

TEST_F(Countries, AnyCodeNoRowHoldsIsUnknown) {
  const CountryData data;
  // The lower-case "gb" shows that the lookup is case-sensitive. "XX" has a row of its own, and
  // its names read the same as those of a code without one.
  for (const char* code : {"XX", "gb", "", "UK", "BL"}) {
    EXPECT_EQ(data.GetCountryName(code), "Unknown") << code;
    EXPECT_EQ(data.GetContinentName(code), "Unknown") << code;
  }
  EXPECT_EQ(data.GetCountryName(-1), "Unknown");
  EXPECT_EQ(data.GetCountryName(251), "Unknown");
  EXPECT_EQ(data.GetCountryName("GB"), "United Kingdom");
  EXPECT_EQ(data.GetContinentName("US"), "North America");
}

TEST_F(Countries, TheShownNamesKeepTheLastAnswerForACodeTheyLack) {
  CountryStrings names;
  names.GiveMeCountrySting("BL");
  EXPECT_EQ(names.CountryString, "Saint Barthelemy");
  names.GiveMeCountrySting("DE");
  // Neither XX nor XK changes CountryString, so DE's answer survives both calls.
  names.GiveMeCountrySting("XX");
  names.GiveMeCountrySting("XK");
  EXPECT_EQ(names.CountryString, "Germany");
  for (auto [code, shown] : {std::pair{"GB", "Great Britain"},
                             {"US", "USA"},
                             {"VG", "Virgin Islands"},
                             {"VI", "Virgin Islands"},
                             {"KR", "Korea"}}) {
    names.GiveMeCountrySting(code);
    EXPECT_EQ(names.CountryString, shown) << code;
  }
}

}  // namespace
}  // namespace zub
