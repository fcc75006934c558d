// Looking for contacts: calling CQ by hand or automatically, and tuning the
// band onto a contest station, a phone-patch seeker, a broadcast or silence.
#include "engine/actions.h"

#include <array>
#include <string>

#include "engine/pile_up.h"
#include "engine/station_in_hand.h"
#include "world/clock.h"
#include "world/sections.h"
#include "world/station_pool.h"
#include "world/text.h"

namespace tovk {
namespace {

// Letters picked by index for the three-letter suffix of a phone-patch seeker's callsign.
constexpr const char* kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::array<const char*, 4> kPatchCities = {"MIAMI", "LOS ANGELES", "WASHINGTON DC",
                                                     "NEW YORK"};
constexpr std::array<const char*, 4> kBroadcasters = {"RADIO MOSCOW", "RADIO PEKING",
                                                      "RADIO ALBANIA", "THE BBC"};

// Under Assist, looking for contacts puts the player on the air if not already operating; without
// Assist the operating flag is left as it is.
void StartOperatingUnderAssist(Game& g) {
  if (!g.clock.Operating && g.options.Assist) GoOnTheAir(g);
}

// The band's answer to a CQ: busy, silence, or a station from the pool.
void AnswerCQ(Game& g) {
  // Busy comes first: on this draw nothing below runs, not even a waiting pile.
  if (g.Draw(10) == 0) {
    g.Say(FrequencyInUse());
    return;
  }
  // Callers left waiting by the last pile are listening for this CQ: they
  // call whatever the band's silence would have been.
  if (g.options.Activity.callers > 1 && !g.pile.waiting.empty()) {
    AnswerCqWithPile(g);
    return;
  }
  if (g.Draw(10) == 0) {
    NoResponse(g, NoResponseKind::NoResponseToCall);
    return;
  }
  // 40 m is crowded by evening: fewer answers from 20:00 to midnight.
  if (g.radio.Band == "40" && g.clock.Hour >= 20 && g.Draw(10) >= 6) {
    NoResponse(g, NoResponseKind::NoResponseToCall);
    return;
  }
  // Reached when callers is above one but nobody waits from the last pile: a fresh pile answers,
  // but only after both silence checks above have passed.
  if (g.options.Activity.callers > 1) {
    AnswerCqWithPile(g);
    return;
  }
  // A single caller: SelectStation decides whether a station is heard; only a heard one gets an
  // exchange made and replies, and StationReply may still decline a station worked before.
  SelectStation(g, true);
  if (!g.contact.StationHeard) {
    NoResponse(g, NoResponseKind::NoResponseToCall);
    return;
  }
  MakeExchange(g);
  StationReply(g);
}

// A non-contest station on 10, 15 or 20 m asking for a phone patch.
void HearPhonePatch(Game& g) {
  // One of two prefixes followed by three drawn letters; indices 0, 1, 2 would give "QWE".
  std::string call = g.Draw(10) >= 5 ? "HK3" : "YV4";
  for (int i = 0; i < 3; ++i) call += kLetters[g.Draw(25)];
  std::string city = kPatchCities[g.Draw(4)];
  g.Say(ByPhonePatch(call).Words("CQ CQ CQ").Word("DE").Call(call));
  g.Say(ByPhonePatch(call)
            .Words("THIS IS")
            .Call(call)
            .Words("LOOKING FOR A PHONE PATCH INTO")
            .Words(city));
}

// A broadcast station in the 40 m band at night.
void HearBroadcast(Game& g) {
  std::string opening = g.Draw(10) >= 5 ? "THIS IS" : "YOU ARE LISTENING TO";
  const std::string station = kBroadcasters[g.Draw(4)];
  g.Say(ByBroadcast(station).Words(opening).Words(station));
  // Each later line rests on a fresh draw: below 2 the newsreel line ends it; otherwise a second
  // draw of 5 or more gives the news line; otherwise a third draw below 5 gives the commentary;
  // otherwise only the opening line is heard.
  if (g.Draw(10) < 2) {
    g.Say(ByBroadcast(station).Words("THIS IS RADIO NEWSREEL"));
    return;
  }
  if (g.Draw(10) >= 5) {
    g.Say(ByBroadcast(station).Words("A NEWS BROADCAST FOLLOWS"));
    return;
  }
  if (g.Draw(10) < 5) {
    g.Say(ByBroadcast(station).Words("YOU HAVE BEEN LISTENING TO A COMMENTARY ON THE NEWS"));
  }
}

// The station in hand calls `opening` DE its callsign, two or three times.
void SayRepeated(Game& g, const std::string& opening) {
  // Two or three lines, each with the same opening and callsign.
  int times = 2 + g.Draw(2);
  for (int i = 0; i < times; ++i)
    g.Say(ByStationInHand(g).Words(opening).Word("DE").Call(g.contact.Hiscall));
}

}  // namespace

Transmission FrequencyInUse() {
  return ByStationOnFrequency().Words("FREQUENCY IS IN USE OM");
}

void CallCq(Game& g) {
  // ClearContact just below sets the state back to ssNone, so after the CQ the state stays ssNone
  // unless AnswerCQ puts a station in hand.
  g.contact.StationState = ssCQSent;
  g.contact.CallAttempts = 0;
  g.ShowNotebookPage(NotebookPage::Qso);
  ClearContact(g);
  StartOperatingUnderAssist(g);
  // Twelve clock seconds for the CQ, advanced in three steps of four.
  for (int i = 0; i < 3; ++i) AdvanceClock(g, 4, true);
  g.Say(ByPlayer(g).Words(g.own.CQText));
  AnswerCQ(g);
  EngineStep(g);
}

void StartAutoCq(Game& g) {
  g.radio.AutoCQ = true;
  // Starts at 1 so the first unanswered CQ reads "No response to call number 1"; RepeatCq raises
  // it before each further CQ.
  g.radio.AutoCQCount = 1;
  g.SetAutoCqTimer(true);
  CallCq(g);
}

void RepeatCq(Game& g) {
  // Something is in hand (a station answered): the repetition ends.
  if (g.contact.StationState != ssNone) {
    g.SetAutoCqTimer(false);
    g.radio.AutoCQ = false;
    return;
  }
  ++g.radio.AutoCQCount;
  EngineStep(g);
  CallCq(g);
}

void TuneBand(Game& g) {
  g.SetAutoCqTimer(false);
  ClearContact(g);
  g.ShowNotebookPage(NotebookPage::Qso);
  g.contact.CallAttempts = 0;
  StartOperatingUnderAssist(g);
  // Phone patches happen only on these bands, from 17:00 on (Hour above 16), and only on one draw
  // value in ten.
  bool patchBand = g.radio.Band == "10" || g.radio.Band == "15" || g.radio.Band == "20";
  if (patchBand && g.clock.Hour > 16 && g.Draw(10) == 0) {
    HearPhonePatch(g);
    EngineStep(g);
    return;
  }
  // The broadcast draw is taken on every band and hour, before the band is checked, so the draws
  // after it come in the same order whatever the band.
  bool broadcast = g.Draw(10) >= 6;
  if (broadcast && g.radio.Band == "40" && (g.clock.Hour >= 20 || g.clock.Hour < 6)) {
    HearBroadcast(g);
    EngineStep(g);
    return;
  }
  // Tuning takes 4 to 29 seconds if the draw runs 0 to 25.
  AdvanceClock(g, 4 + g.Draw(26), true);
  SelectStation(g, true);
  if (g.contact.StationHeard) {
    MakeExchange(g);
    TunedStationHeard(g);
  } else {
    NoResponse(g, NoResponseKind::NothingHeard);
  }
  EngineStep(g);
}

void TunedStationHeard(Game& g) {
  // One draw picks what is heard: QRZ in two forms, a section with the call lost, a contact with a
  // third station in two forms, or a repeated call in two forms; the state set here decides how
  // CallStation reacts later.
  switch (g.Draw(7)) {
    case 0:
      g.contact.StationState = ssHeardQRZ;
      g.Say(ByStationInHand(g)
                .Add(SaidKind::ProcedureWord, "QRZ", Gap::Space)
                .Word("DE")
                .Call(g.contact.Hiscall));
      g.contact.PartReceived[Part::Call] = true;
      AutoFillSectionFromPrefix(g);
      break;
    case 1:
      g.contact.StationState = ssHeardQRZ;
      g.Say(ByStationInHand(g)
                .Add(SaidKind::ProcedureWord, "QRZ", Gap::Space)
                .Word("SS")
                .Word("DE")
                .Call(g.contact.Hiscall));
      g.contact.PartReceived[Part::Call] = true;
      AutoFillSectionFromPrefix(g);
      break;
    case 2:
      // With this state CallStation calls with "QRZ" and the section, since the callsign was not
      // copied.
      g.contact.StationState = ssHeardSection;
      ChooseOtherCall(g);
      // The station's own callsign is lost in a crash of static.
      g.Say(ByStationInHand(g)
                .Call(g.contact.OtherCall)
                .Word("DE")
                .Lose(SaidKind::Callsign, g.contact.Hiscall, Noise::Crashes, Gap::Wide)
                .Add(SaidKind::Section, g.contact.Hissection));
      g.contact.PartReceived[Part::Section] = true;
      // Cleared so the call button shows "QRZ" and the section, and the call field is not filled
      // below.
      g.contact.PartReceived[Part::Call] = false;
      break;
    case 3:
      g.contact.StationState = ssQSOInProgress;
      ChooseOtherCall(g);
      g.Say(ByStationInHand(g).Call(g.contact.OtherCall).Word("DE").Call(g.contact.Hiscall));
      g.contact.PartReceived[Part::Call] = true;
      AutoFillSectionFromPrefix(g);
      break;
    case 4:
      g.contact.StationState = ssHeardCQ;
      SayRepeated(g, "CQ CQ CQ");
      g.contact.PartReceived[Part::Call] = true;
      AutoFillSectionFromPrefix(g);
      break;
    case 5:
      g.contact.StationState = ssQSOInProgress;
      // The third station's callsign is chosen before the line is said, since the line opens with
      // it.
      ChooseOtherCall(g);
      // The middle of its exchange to the third station is lost in static.
      g.Say(ByStationInHand(g)
                .Call(g.contact.OtherCall)
                .Word("DE")
                .Call(g.contact.Hiscall)
                .Lose(SaidKind::Number, std::string(Trim(g.contact.Hisnumber.str(), " ")),
                      Noise::Crash, Gap::Space)
                .Lose(SaidKind::Precedence, g.contact.Hisprec, Noise::Crash, Gap::SameNoise)
                .Lose(SaidKind::ProcedureWord, "Check", Noise::Crash, Gap::SameNoise)
                .Lose(SaidKind::Check, g.contact.Hischeck, Noise::Crash, Gap::SameNoise)
                .Add(SaidKind::Section, g.contact.Hissection));
      g.contact.PartReceived[Part::Section] = true;
      g.contact.PartReceived[Part::Call] = true;
      break;
    default:
      g.contact.StationState = ssHeardCQ;
      SayRepeated(g, "Tovk");
      g.contact.PartReceived[Part::Call] = true;
      AutoFillSectionFromPrefix(g);
      break;
  }
  // Without Auto detect the player copies by ear and no field is written here.
  if (!AutoDetecting(g.options)) return;
  if (g.contact.PartReceived[Part::Section]) {
    SetFieldText(g, Field::Section, g.contact.Hissection);
    MarkSectionHeard(g);
  }
  // Writing the call field also runs its handler, which copies the field's text back into Hiscall.
  if (g.contact.PartReceived[Part::Call]) SetFieldText(g, Field::Call, g.contact.Hiscall);
}

}  // namespace tovk
