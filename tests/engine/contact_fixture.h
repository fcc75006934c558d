// A game ready for a contact, for the tests of calling, tuning, sending and
// logging: a small pool, the station in hand set up by hand, and a random
// source whose engine-step mishap roll never comes up, so a test scripts
// only the draws of the action it looks at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk::testing {

class EngineRandom : public ScriptedRandom {
 public:
  int Draw(int n) override {
    if (n == 1200) {  // the engine step's mishap roll: always "no mishap"
      ++engineSteps;
      return 0;
    }
    return ScriptedRandom::Draw(n);
  }
  int engineSteps = 0;
};

struct PoolStation {
  std::string call;
  int section;
};

class ContactTest : public ::testing::Test {
 protected:
  RecordingScreen screen;
  EngineRandom random;
  Game g{screen, random};

  ContactTest() {
    g.log.Mynumber = 1;
    g.radio.Band = "20";
    g.bandBox = "20";
    g.own.PowerFactor = 40;
    g.clock.Operating = true;
    g.own.CQText = "Tovk de Q1AAA SS";
    for (int i = 0; i < kPoolSize; ++i) g.pool.stations[i].section = kNoSection;
    for (int i = 0; i < kPoolSize; ++i) g.pool.stations[i].band = "99";
  }

  void Pool(const std::vector<PoolStation>& stations) {
    for (std::size_t i = 0; i < stations.size(); ++i) {
      g.pool.stations[i].call = stations[i].call;
      g.pool.stations[i].section = stations[i].section;
    }
    g.pool.StationMax = static_cast<int>(stations.size()) - 1;
  }

  // The station at `index` is in hand with the exchange it would send.
  void InHand(int index, std::string number, std::string prec, std::string check,
              std::string section) {
    g.contact.StationIndex = index;
    g.contact.Hiscall = g.pool.stations[index].call.str();
    g.contact.Hisnumber = std::move(number);
    g.contact.Hisprec = std::move(prec);
    g.contact.Hischeck = std::move(check);
    g.contact.Hissection = std::move(section);
  }

  void Script(std::initializer_list<int> draws) { random.Add(draws); }

  const std::vector<std::string>& Incoming() const { return g.Lines(TextWindow::Incoming); }
  const std::vector<std::string>& Outgoing() const { return g.Lines(TextWindow::Outgoing); }
  const std::vector<std::string>& Logbook() const { return g.Lines(TextWindow::Log); }
  std::string LastIncoming() const { return Incoming().empty() ? "" : Incoming().back(); }
  std::string LastOutgoing() const { return Outgoing().empty() ? "" : Outgoing().back(); }
  std::string FieldText(Field field) const { return g.fieldText[static_cast<int>(field)]; }
  int ClockSeconds() const {
    return ((g.clock.Day * 24 + g.clock.Hour) * 60 + g.clock.Minute) * 60 + g.clock.Second;
  }
  bool AllScriptUsed() const { return random.script.empty(); }
};

}  // namespace tovk::testing
