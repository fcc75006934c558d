// The transmission record's text form, its noise and its senders.
#include "world/transmission.h"

#include <algorithm>
#include <utility>

namespace tovk {
namespace {

// Room for the longest line the game says (the station's exchange: eight
// parts), so a transmission is built with one allocation.
constexpr std::size_t kPartsReserved = 8;

std::string_view GapText(Gap gap) {
  switch (gap) {
    case Gap::Space:
      return " ";
    case Gap::Wide:
      return "  ";
    case Gap::None:
    case Gap::SameNoise:
      break;
  }
  return {};
}

// What the window shows for a part: its text, or the static it is lost in.
std::string_view ShownText(const SaidPart& part) {
  return part.Lost() ? NoiseText(part.noise) : std::string_view(part.text);
}

Transmission From(SenderKind kind, int poolIndex, std::string_view call,
                  std::string_view otherCall = {}) {
  Transmission said;
  said.sender.kind = kind;
  said.sender.poolIndex = poolIndex;
  said.sender.call = call;
  said.sender.otherCall = otherCall;
  said.parts.reserve(kPartsReserved);
  return said;
}

}  // namespace

Transmission& Transmission::Add(SaidKind kind, std::string text) {
  return Add(kind, std::move(text), parts.empty() ? Gap::None : Gap::Space);
}

Transmission& Transmission::Add(SaidKind kind, std::string text, Gap gap) {
  parts.push_back({kind, std::move(text), Noise::None, gap});
  return *this;
}

Transmission& Transmission::Lose(SaidKind kind, std::string text, Noise noise, Gap gap) {
  parts.push_back({kind, std::move(text), noise, gap});
  return *this;
}

std::string_view NoiseText(Noise noise) {
  switch (noise) {
    case Noise::Part:
      return "!@$%&*";
    case Noise::Short:
      return "@$";
    case Noise::Crash:
      return "#@$%&*";
    case Noise::Crashes:
      return "#@$ %&*";
    case Noise::QrmOpening:
      return "#$%&*";
    case Noise::QrmClosing:
      return "##@$%&*";
    case Noise::None:
      break;
  }
  return {};
}

Noise LostInExchange(SaidKind kind) {
  return kind == SaidKind::Precedence ? Noise::Short : Noise::Part;
}

std::string TextOf(const Transmission& said) {
  // Measured first, so the line is made with one allocation at most.
  std::size_t length = 0;
  for (const SaidPart& part : said.parts) {
    if (part.gap == Gap::SameNoise) continue;
    length += GapText(part.gap).size() + ShownText(part).size();
  }
  std::string text(length, ' ');
  char* out = text.data();
  for (const SaidPart& part : said.parts) {
    if (part.gap == Gap::SameNoise) continue;
    for (std::string_view piece : {GapText(part.gap), ShownText(part)}) {
      out = std::copy(piece.begin(), piece.end(), out);
    }
  }
  return text;
}

Transmission ByPlayer(const GameState& g) {
  return From(SenderKind::Player, -1, g.own.Mycall.str());
}

Transmission ByStationInHand(const GameState& g) {
  return From(SenderKind::Station, g.contact.StationIndex, g.contact.Hiscall.str());
}

Transmission ByPhonePatch(std::string call) {
  return From(SenderKind::PhonePatch, -1, call);
}

Transmission ByBroadcast(std::string station) {
  return From(SenderKind::Broadcast, -1, station);
}

Transmission ByStationOnFrequency() {
  return From(SenderKind::FrequencyInUse, -1, {});
}

Transmission ByQrm(const GameState& g) {
  return From(SenderKind::Qrm, g.contact.StationIndex, g.contact.Hiscall.str(),
              g.contact.OtherCall.str());
}

}  // namespace tovk
