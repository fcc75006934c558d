// Clearing the contact in hand and changing band.
#include "engine/game_fixture.h"
#include "world/section_map.h"

namespace tovk::testing {
namespace {

// A fixture with no draws of its own. Each test fills in a contact through FillContact and then
// checks what clearing, or changing band, leaves behind.
class ClearQsoTest : public GameTest {
 protected:
  void FillContact() {
    SetFieldText(g, Field::Call, "K1ABC");
    SetFieldText(g, Field::Section, "CT");
    g.contact.PartReceived[Part::Signoff] = true;
    g.contact.StationState = ssCalledMe;
    g.contact.ExchangeSent = true;
    UpdateSectionDisplay(g, 0);  // highlights the area of CT
  }
};

TEST_F(ClearQsoTest, emptiesFieldsThroughTheirHandlersThenForgetsEveryPart) {
  FillContact();
  // ClearContact is expected to empty the call field, reset all eight PartReceived entries and
  // return the state, ExchangeSent and CT's area box to their idle values.
  ClearContact(g);
  EXPECT_EQ(g.fieldText[2], "");
  EXPECT_EQ(g.contact.PartReceived.entries(), (std::array<bool, 8>{}));
  EXPECT_EQ(g.contact.Hiscall, "");
  EXPECT_EQ(g.contact.StationState, ssNone);
  EXPECT_FALSE(g.contact.ExchangeSent);
  EXPECT_EQ(g.areaBoxColour[0], kButtonFace);

  g.contact.Hiscall = "W6XYZ";  // empty fields leave the station's callsign alone
  ClearContact(g);
  EXPECT_EQ(g.contact.Hiscall, "W6XYZ");
}

TEST_F(ClearQsoTest, onlyAnotherBandClearsTheContact) {
  g.radio.Band = "40";
  FillContact();
  // Selecting the band already tuned counts as no change, so the contact stays in hand.
  SelectBand(g, "40");
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
  SelectBand(g, "20");
  EXPECT_EQ(g.radio.Band, "20");
  EXPECT_EQ(g.contact.StationState, ssNone);
}

}  // namespace
}  // namespace tovk::testing
