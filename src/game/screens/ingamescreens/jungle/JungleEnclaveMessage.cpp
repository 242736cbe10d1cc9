/*
 * Answers taps on the etched symbols with a line that depends on the submarine's power and on the
 * taps before. Loading reads the power record once into SubSolved; each tap then speaks the line
 * for the current counter and moves the counter on. The symbols' text in the plan and the spoken
 * answer both come from JungleShared.
 */
#include "screens/ingamescreens/jungle/JungleEnclaveMessage.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kWonderLine = "Who could have put them here?";

std::string line(bool powerOn, int counter) {
    static const char* const before[] = {"Six symbols have been etched into the wall.", "The shapes must be abstract.",
                                         "Two of the symbols repeat."};
    // The counter indexes the array unchecked, so it must stay from 0 to 2; onTap wraps it with
    // the remainder of 3.
    if (!powerOn) return before[counter];
    if (counter == 0)
        return "These are the lever positions that switch on the submarine's main power: " + leverPositionsInWords() + ".";
    return kWonderLine;
}
}  // namespace

const MediaPlan JungleEnclaveMessage::plan = [] {
    MediaPlan p;
    p.name = "JungleEnclaveMessage";
    p.title = "The etched wall";
    p.files = roomFiles("JungleEnclaveMessage", "jungleEnclaveMessage", {"jungleEnclaveMessage_bg.jpg"});
    p.pictures = {{"jungleEnclaveMessage_bg", {0, 0}, {800, 512}, "", "six symbols etched into the rock in two rows"}};
    p.hotspots = {{"hit_message", "", {{100, 60}, {700, 60}, {700, 440}, {100, 440}},
                   leverSymbolRow(0) + "\n\n" + leverSymbolRow(1)}};
    p.clues = {"upper row:   " + leverSymbolRow(0), "lower row:   " + leverSymbolRow(1)};
    p.clueBox = {250, 300, 300, 76};
    return p;
}();
// Must stay below the plan: statics in one file are initialised in the order of their definition,
// so the registry gets a finished plan.
static const bool kJungleEnclaveMessagePlan = PlanRegistry::add(JungleEnclaveMessage::plan);

void JungleEnclaveMessage::onLoadAssets() {
    setBackground("jungleEnclaveMessage_bg");
    SubSolved = recordIs("SubmarinePowerMain", "Solved", "Yes");
    hit_message = CreateHit("hit_message");
    addBackButton();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
    markSeen();
}

void JungleEnclaveMessage::onTap(vel::Point p) {
    if (!hits(hit_message, p)) return;
    say(line(SubSolved, MessagePhraseCounter));
    MessagePhraseCounter = (MessagePhraseCounter + 1) % 3;
}

VELLORIN_SCENE(JungleEnclaveMessage);

}  // namespace vellorin
