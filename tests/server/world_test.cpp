// The country from the host's locale, and the date every answer carries.

#include <gtest/gtest.h>

#include "http_date.h"
#include "locale_country.h"
#include "server_process.h"

namespace zub::server::test {
namespace {

// A country counts only as exactly two capital letters after the underscore, ended by the end of
// the text, a dot or an at sign. So "sr_RS@latin" gives RS, while "de_DEU", "de_D" and the
// lower-case "de_de.UTF-8" fall back to XX, as names without a country do.
TEST(World, CountryOfLocale) {
  const struct {
    const char* locale;
    const char* country;
  } cases[] = {
      {"de_DE.UTF-8", "DE"}, {"pt_BR", "BR"},  {"sr_RS@latin", "RS"}, {"en_US.ISO-8859-1", "US"},
      {"C", "XX"},           {"POSIX", "XX"},  {"C.UTF-8", "XX"},     {"", "XX"},
      {"de_de.UTF-8", "XX"}, {"de_DEU", "XX"}, {"de_D", "XX"},
  };
  for (const auto& c : cases) EXPECT_EQ(country_of_locale(c.locale), c.country) << c.locale;
}

TEST(World, GeolocationAnswersTheLocaleCountryWhereTheDetectorReadsIt) {
  const struct {
    std::map<std::string, std::string> environment;
    const char* country;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "DE"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "FR"},
      {{{"LANG", "C"}}, "XX"},
      {{}, "XX"},
  };
  // The locale comes from the program's environment, so each case starts its own server on its own
  // folder. With both variables set, LC_ALL wins over LANG: the second case answers FR, not DE.
  for (const auto& c : cases) {
    TempFolder data;
    ServerProcess server(data.path(), {}, c.environment);
    auto client = server.client();
    auto json = client.Get("/geo/json.gp");
    ASSERT_TRUE(json);
    // The detector takes the two characters 14 past the key and reads the coordinates up to the next comma.
    const std::size_t key = json->body.find("countryCode");
    // This must stop the test, since npos + 14 wraps round to 13 and the next line would compare
    // unrelated text. The offset itself is the 11 letters of countryCode plus the three characters
    // of ":" before the value, so a blank after the colon would break it.
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(json->body.substr(key + 14, 2), c.country);
    for (const char* coordinate : {"\"longitude\":\"", "\"latitude\":\""}) {
      const std::size_t at = json->body.find(coordinate);
      ASSERT_NE(at, std::string::npos);
      // The search string holds no quote followed by a comma, so the match lies beyond it. A
      // coordinate written as the last field, with no comma after it, would fail here.
      EXPECT_NE(json->body.find("\",", at), std::string::npos) << coordinate;
    }
    auto code = client.Get("/geo/countryCode?lat=48.85&lng=2.35");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->body, c.country);
  }
}

TEST(World, TheDateHeaderFollowsTheMovedDay) {
  const struct {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    const char* day;
  } cases[] = {
      {{"--date", "2027-03-01"}, {}, "Mon, 01 Mar 2027 "},
      {{}, {{"ZUB_SERVER_DATE", "2028-02-29"}}, "Tue, 29 Feb 2028 "},
      {{"--date", "2027-03-02"}, {{"ZUB_SERVER_DATE", "2028-02-29"}}, "Tue, 02 Mar 2027 "},
  };
  // The argument beats the variable: the third case sets both and gets the day from --date.
  for (const auto& c : cases) {
    TempFolder data;
    ServerProcess server(data.path(), c.arguments, c.environment);
    auto client = server.client();
    auto res = client.Get("/date");
    ASSERT_TRUE(res);
    const std::string date = res->get_header_value("Date");
    EXPECT_TRUE(date.starts_with(c.day)) << date;
    EXPECT_TRUE(date.ends_with(" GMT")) << date;
    // The fixed layout adds up to 29: 17 characters up to the blank after the year, 8 for the time
    // and 4 for " GMT".
    EXPECT_EQ(date.size(), 29u) << date;
  }
}

TEST(World, WithoutAMovedDayTheDateIsToday) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  auto res = client.Get("/date");
  ASSERT_TRUE(res);
  // The first 16 characters run from the weekday to the year. The time of day is left out because
  // the clock moves on between the answer and this comparison.
  EXPECT_EQ(res->get_header_value("Date").substr(0, 16),
            http_date(std::chrono::system_clock::now()).substr(0, 16));
}

// 2028 is a leap year and 2027 is not, so 29 February parses only in the first. Fields must have
// their full width and nothing may follow the day.
TEST(World, OnlyRealDaysParse) {
  EXPECT_TRUE(parse_day("2028-02-29"));
  for (const char* text :
       {"2027-02-29", "2027-13-01", "2027-1-01", "27-01-01", "2027/01/01", "2027-01-01x", ""}) {
    EXPECT_FALSE(parse_day(text)) << text;
  }
}

}  // namespace
}  // namespace zub::server::test
