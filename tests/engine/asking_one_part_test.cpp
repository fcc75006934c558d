// Asking the station in contact for one part of its exchange alone.
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/contact_fixture.h"

namespace tovk {
namespace {

class AskingOnePartTest : public testing::ContactTest {
 protected:
  AskingOnePartTest() {
    Pool({{"K1ABC", 0}, {"W6XYZ", 40}});
    InHand(0, "   7", "B", "69", "CT");
    g.contact.StationState = ssCalledMe;
    g.contact.PartText[Part::Number] = "   7";
    g.contact.PartText[Part::Precedence] = "B";
    g.contact.PartText[Part::Call] = "K1ABC";
    g.contact.PartText[Part::Check] = "69";
    g.contact.PartText[Part::Section] = "CT";
  }
};

TEST_F(AskingOnePartTest, eachRequestGetsItsPartAloneCopiedOrLost) {
  struct Case {
    Part part;
    const char* request;
    const char* copied;  // the station's line when the part comes through
    const char* lost;    // and when it is lost
    Field field;
    const char* fieldText;
  };
  const Case cases[] = {
      {Part::Number, "NR?", "7", "!@$%&*", Field::Number, "   7"},
      {Part::Precedence, "PREC?", "B", "@$", Field::Precedence, "B"},
      {Part::Call, "CALL?", "K1ABC", "!@$%&*", Field::Call, "K1ABC"},
      {Part::Check, "CK?", "69", "!@$%&*", Field::Check, "69"},
      {Part::Section, "SEC?", "CT", "!@$%&*", Field::Section, "CT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    g.contact.PartReceived[c.part] = false;
    g.SetAutoCqTimer(true);
    const int before = ClockSeconds();
    // Clock 1 + 2, the station answers (below 7), the part lost (below 5).
    Script({2, 6, 4});
    AskForPart(g, c.part);
    EXPECT_EQ(OnePartRequest(c.part), c.request);
    EXPECT_EQ(LastOutgoing(), c.request);
    EXPECT_EQ(LastIncoming(), c.lost);
    EXPECT_FALSE(g.contact.PartReceived[c.part]);
    EXPECT_EQ(FieldText(c.field), "");
    EXPECT_EQ(ClockSeconds() - before, 3);
    EXPECT_FALSE(g.autoCqTimer);
    // Again: it comes through, is marked received and filled in.
    Script({0, 0, 5});
    AskForPart(g, c.part);
    EXPECT_EQ(LastIncoming(), c.copied);
    EXPECT_TRUE(g.contact.PartReceived[c.part]);
    EXPECT_EQ(FieldText(c.field), c.fieldText);
    // A part already received is said all the same, with no draw for noise.
    Script({0, 0});
    AskForPart(g, c.part);
    EXPECT_EQ(LastIncoming(), c.copied);
    EXPECT_TRUE(AllScriptUsed());
  }
  EXPECT_EQ(g.map.SectionStatus[0], SectionState::Heard);
}

TEST_F(AskingOnePartTest, noAnswerThreeTimesInTenAndNoneFromAStationNotInContact) {
  Script({0, 7});
  AskForPart(g, Part::Check);
  EXPECT_EQ(LastIncoming(), "*** No response");
  g.contact.StationState = ssHeardCQ;
  Script({0});
  AskForPart(g, Part::Check);
  EXPECT_EQ(LastIncoming(), "*** No response");
  EXPECT_TRUE(AllScriptUsed());
  EXPECT_EQ(g.contact.StationState, ssHeardCQ);
}

}  // namespace
}  // namespace tovk
