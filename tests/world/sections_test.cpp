// The section table, call areas, area completion and the prefix auto-fill.
#include "world/sections.h"

#include <gtest/gtest.h>

namespace tovk {
namespace {

// Names repeat ("LA" at 27 and 35, "SD" at 39 and 66), so a section is told apart by its index,
// never by its name.
TEST(SectionTable, HoldsTheSeventyFiveNamesInIndexOrder) {
  GameState s;
  EXPECT_EQ(s.map.SectionName[0], "CT");
  EXPECT_EQ(s.map.SectionName[14], "MDC");
  EXPECT_EQ(s.map.SectionName[25], "WI");
  EXPECT_EQ(s.map.SectionName[27], "LA");
  EXPECT_EQ(s.map.SectionName[33], "CZ");
  EXPECT_EQ(s.map.SectionName[35], "LA");
  EXPECT_EQ(s.map.SectionName[39], "SD");
  EXPECT_EQ(s.map.SectionName[43], "PCF");
  EXPECT_EQ(s.map.SectionName[58], "WSC");
  EXPECT_EQ(s.map.SectionName[64], "NB");
  EXPECT_EQ(s.map.SectionName[66], "SD");
  EXPECT_EQ(s.map.SectionName[74], "NWT");
}

// Each area must start one past the previous area's last index, the first at 0, and the last must
// end at kSectionCount - 1, so the areas split the sections with no gap and no overlap.
TEST(SectionTable, AreasAreContiguousAndCoverEverySectionOnce) {
  int next = 0;
  for (const auto& area : kCallAreas) {
    EXPECT_EQ(area.first, next) << area.caption;
    next = area.last + 1;
  }
  EXPECT_EQ(next, kSectionCount);
  EXPECT_STREQ(kCallAreas[9].caption, "W0");
  EXPECT_STREQ(kCallAreas[10].caption, "VE");
}

TEST(AreaOfSection, FollowsTheIndexRangesAndNamesNoAreaOutsideThem) {
  EXPECT_EQ(AreaOfSection(0), 0);
  EXPECT_EQ(AreaOfSection(6), 0);
  EXPECT_EQ(AreaOfSection(7), 1);
  EXPECT_EQ(AreaOfSection(25), 3);
  EXPECT_EQ(AreaOfSection(33), 4);
  EXPECT_EQ(AreaOfSection(43), 5);
  EXPECT_EQ(AreaOfSection(51), 6);
  EXPECT_EQ(AreaOfSection(66), 9);
  EXPECT_EQ(AreaOfSection(74), 10);
  // Indexes past the last section, such as 75, 80 and 99, and negative ones belong to no area and
  // give nullopt rather than a nearby area.
  EXPECT_EQ(AreaOfSection(75), std::nullopt);
  EXPECT_EQ(AreaOfSection(80), std::nullopt);
  EXPECT_EQ(AreaOfSection(99), std::nullopt);
  EXPECT_EQ(AreaOfSection(-1), std::nullopt);
}

// Area 7 (53 to 55) is fully worked, area 8 is only heard and area 9 has one worked section, so
// only area 7 counts. Setting 55 back to Heard then clears area 7, so completion is worked out
// afresh on each call, not kept once set.
TEST(UpdateAreaCompletion, OnlyAnAreaWithEverySectionWorkedIsComplete) {
  GameState s;
  s.map.SectionStatus[53] = s.map.SectionStatus[54] = s.map.SectionStatus[55] =
      SectionState::Worked;                                                     // W8
  for (int i = 56; i <= 58; ++i) s.map.SectionStatus[i] = SectionState::Heard;  // W9 heard only
  s.map.SectionStatus[59] = SectionState::Worked;                               // one of W0
  UpdateAreaCompletion(s);
  for (int area = 0; area < kAreaCount; ++area)
    EXPECT_EQ(s.map.AreaComplete[area], area == 7) << area;

  s.map.SectionStatus[55] = SectionState::Heard;
  UpdateAreaCompletion(s);
  EXPECT_FALSE(s.map.AreaComplete[7]);
}

// Working all of area 4 (26 to 33), with the "LA" at 27, must not count the other "LA" at 35,
// which sits in area 5.
TEST(UpdateAreaCompletion, SectionsWithTheSameNameAreTrackedByIndex) {
  GameState s;
  for (int i = 26; i <= 33; ++i)
    s.map.SectionStatus[i] = SectionState::Worked;  // all of W5, with "LA" at 27
  UpdateAreaCompletion(s);
  EXPECT_TRUE(s.map.AreaComplete[4]);
  EXPECT_FALSE(s.map.AreaComplete[5]);  // "LA" at 35 still needed
  EXPECT_EQ(s.map.SectionStatus[35], SectionState::Needed);
}

// Each of these prefixes makes the section part count as received, with the station's own
// Hissection copied into the part's text.
TEST(AutoFillSectionFromPrefix, FillsTheSectionSlotForPrefixesThatImplyIt) {
  for (const char* call : {"VE3ABC", "KH6XX", "KP4AA", "KZ5ZZ"}) {
    GameState s;
    s.contact.Hiscall = call;
    s.contact.Hissection = "PCF";
    AutoFillSectionFromPrefix(s);
    EXPECT_TRUE(s.contact.PartReceived[Part::Section]) << call;
    EXPECT_EQ(s.contact.PartText[Part::Section], "PCF") << call;
  }
}

TEST(AutoFillSectionFromPrefix, LeavesOtherCallsAndDetectionOffAlone) {
  // The prefix must match in full and in capitals: "V", "KH", "KH7" and the lower-case "ve3abc"
  // fill nothing, and neither do calls with other prefixes.
  for (const char* call : {"VK2AA", "KH7AA", "V", "KH", "ve3abc", "W1AW"}) {
    GameState s;
    s.contact.Hiscall = call;
    s.contact.Hissection = "ONT";
    AutoFillSectionFromPrefix(s);
    EXPECT_FALSE(s.contact.PartReceived[Part::Section]) << call;
    EXPECT_TRUE(s.contact.PartText[Part::Section].empty()) << call;
  }
  GameState off;
  // With AutoDetect off, even a matching prefix fills nothing.
  off.options.AutoDetect = false;
  off.contact.Hiscall = "VE3ABC";
  off.contact.Hissection = "ONT";
  AutoFillSectionFromPrefix(off);
  EXPECT_FALSE(off.contact.PartReceived[Part::Section]);
}

}  // namespace
}  // namespace tovk
