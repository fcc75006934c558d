// A transmission record's text form: each kind of line the game says, shown
// exactly as the windows show it.
#include "world/transmission.h"

#include <gtest/gtest.h>

namespace tovk {
namespace {

GameState Contact() {
  GameState g;
  g.own.Mycall = "K1XYZ";
  g.contact.Hiscall = "W6AB";
  g.contact.OtherCall = "N2EQ";
  g.contact.StationIndex = 7;
  return g;
}

TEST(Transmission, textFormOfEveryKindOfLine) {
  const GameState g = Contact();
  const struct {
    Transmission said;
    std::string text;
  } cases[] = {
      // The station's exchange: lost parts glued to the part before them.
      {ByStationInHand(g)
           .Call("K1XYZ")
           .Word("UR")
           .Lose(SaidKind::Number, "12", LostInExchange(SaidKind::Number), Gap::None)
           .Lose(SaidKind::Precedence, "B", LostInExchange(SaidKind::Precedence), Gap::None)
           .Call("W6AB")
           .Word("Check")
           .Add(SaidKind::Check, "72")
           .Lose(SaidKind::Section, "LA", LostInExchange(SaidKind::Section), Gap::None),
       "K1XYZ UR!@$%&*@$ W6AB Check 72!@$%&*"},
      // Tuned stations: QRZ with a blank first, a callsign lost in a broken
      // crash, the middle of an exchange under one crash.
      {ByStationInHand(g).Add(SaidKind::ProcedureWord, "QRZ", Gap::Space).Word("DE").Call("W6AB"),
       " QRZ DE W6AB"},
      {ByStationInHand(g)
           .Call("N2EQ")
           .Word("DE")
           .Lose(SaidKind::Callsign, "W6AB", Noise::Crashes, Gap::Wide)
           .Add(SaidKind::Section, "LA"),
       "N2EQ DE  #@$ %&* LA"},
      {ByStationInHand(g)
           .Call("N2EQ")
           .Word("DE")
           .Call("W6AB")
           .Lose(SaidKind::Number, "12", Noise::Crash, Gap::Space)
           .Lose(SaidKind::Precedence, "B", Noise::Crash, Gap::SameNoise)
           .Lose(SaidKind::Check, "72", Noise::Crash, Gap::SameNoise)
           .Add(SaidKind::Section, "LA"),
       "N2EQ DE W6AB #@$%&* LA"},
      {ByStationInHand(g).Words("CQ CQ CQ").Word("DE").Call("W6AB"), "CQ CQ CQ DE W6AB"},
      {ByStationInHand(g).Call("K1XYZ").Words("Worked B4"), "K1XYZ Worked B4"},
      {ByBroadcast("THE BBC").Words("YOU ARE LISTENING TO").Words("THE BBC"),
       "YOU ARE LISTENING TO THE BBC"},
      {ByQrm(g)
           .Lose(SaidKind::Noise, {}, Noise::QrmOpening, Gap::None)
           .Add(SaidKind::ProcedureWord, "QRM", Gap::Wide)
           .Lose(SaidKind::Noise, {}, Noise::QrmClosing, Gap::Wide),
       "#$%&*  QRM  ##@$%&*"},
      // The player's lines, blanks of free text kept as typed.
      {ByPlayer(g).Call("W6AB").Word("DE").Call("K1XYZ"), "W6AB DE K1XYZ"},
      {ByPlayer(g).Words("CQ SS  DE K1XYZ "), "CQ SS  DE K1XYZ "},
      {ByPlayer(g).Add(SaidKind::Number, "5"), "5"},
  };
  for (const auto& [said, text] : cases) EXPECT_EQ(TextOf(said), text);
}

}  // namespace
}  // namespace tovk
