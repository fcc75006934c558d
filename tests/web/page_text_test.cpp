// The JSON the page is told: texts quoted so that any byte the game holds
// arrives intact, and the tables whole.
#include "page_text.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "world/null_screen.h"

namespace tovk::web {
namespace {

TEST(PageTextTest, quotesEscapeQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(JsonQuote("K1ABC"), "\"K1ABC\"");
  EXPECT_EQ(JsonQuote("say \"QRZ\" \\ now"), "\"say \\\"QRZ\\\" \\\\ now\"");
  EXPECT_EQ(JsonQuote("a\n\rb\t\x01"), "\"a\\u000a\\u000db\\u0009\\u0001\"");
  EXPECT_EQ(JsonQuote(""), "\"\"");
}

// The folder part of fileName is dropped. `save`, `title` and `folder` are still written as keys,
// with their empty or false values, in a fixed order.
TEST(PageTextTest, fileRequestsGiveTheirTypesAndTheNameWithoutItsFolder) {
  FileRequest request;
  request.types = {{"Cabrillo logs", {"*.log", "*.cbr"}}, {"All files", {"*.*"}}};
  request.fileName = "/home/op/K1ABC.log";
  EXPECT_EQ(FileRequestJson(request),
            "{\"save\":false,\"title\":\"\",\"types\":[{\"name\":\"Cabrillo logs\",\"patterns\":"
            "[\"*.log\",\"*.cbr\"]},{\"name\":\"All files\",\"patterns\":[\"*.*\"]}],"
            "\"folder\":\"\",\"fileName\":\"K1ABC.log\"}");
}

// Substring searches only: each command name and key text must appear somewhere as a quoted JSON
// string. The sections, menus and settingsPages lists are checked only at their start.
TEST(PageTextTest, tablesNameEveryCommandKeyAndSection) {
  NullScreen screen;
  FirstDraw random;
  const Game game(screen, random);
  const std::string tables = TablesJson(game);
  for (const CommandRow& row : CommandRows())
    EXPECT_NE(tables.find(JsonQuote(row.name)), std::string::npos) << row.name;
  for (const KeyRow& key : KeyRows())
    EXPECT_NE(tables.find(JsonQuote(key.keyText)), std::string::npos) << key.keyText;
  EXPECT_NE(tables.find("\"sections\":[\"CT\",\"EMA\""), std::string::npos);
  EXPECT_NE(tables.find("\"menus\":{\"bar\":[{\"separator\":false,\"caption\":\"Exit\""),
            std::string::npos);
  EXPECT_NE(tables.find("\"settingsPages\":[\"Time out\",\"My station\""), std::string::npos);
}

// The script form is "start minutes hour band [seed]", where a missing seed leaves the optional
// empty, and "stop". Anything else becomes Cancel, including missing fields, a non-numeric minutes
// field or an unknown word.
TEST(PageTextTest, timedRunDialogsAnswerIsReadAsTheScriptGivesIt) {
  const TimedRunAnswer start = ReadTimedRunAnswer("start 45 3 20 1977");
  EXPECT_EQ(start.kind, TimedRunAnswer::Kind::Start);
  EXPECT_EQ(start.choice.minutes, 45);
  EXPECT_EQ(start.choice.hour, 3);
  EXPECT_EQ(start.choice.band, "20");
  EXPECT_EQ(start.choice.seed, std::optional<std::uint64_t>(1977));
  EXPECT_FALSE(ReadTimedRunAnswer("start 30 0 40").choice.seed);
  EXPECT_EQ(ReadTimedRunAnswer("stop").kind, TimedRunAnswer::Kind::Stop);
  for (const char* cancel : {"", "start", "start x 0 40", "go"})
    EXPECT_EQ(ReadTimedRunAnswer(cancel).kind, TimedRunAnswer::Kind::Cancel) << cancel;
}

}  // namespace
}  // namespace tovk::web
