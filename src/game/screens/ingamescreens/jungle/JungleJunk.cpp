/*
 * Serves as a crossroads: three hotspots lead to the oracle stone, the deck and the enclave, and
 * five more only speak a line. Loading takes the hatch's state from the deck's record, fades the
 * ship's bed, starts the jungle's and hands over the first visit's music. This room saves nothing
 * itself in the code here; taps run through one ordered chain of hotspots.
 */
#include "screens/ingamescreens/jungle/JungleJunk.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kFrontLine = "How did a ship ever get this far uphill?";
constexpr const char* kLogsLine = "Logs of ballast, broken loose from the hold.";
constexpr const char* kSailLine = "The sails are torn to ribbons.";
constexpr const char* kHullLine = "She's wedged among the boulders. She could slide down the slope any moment.";
constexpr const char* kJungleJunkGroundLine = "The slope is dangerous.";
constexpr double kJungleJunkSongAfter = 1.5;
}  // namespace

const MediaPlan JungleJunk::plan = [] {
    MediaPlan p;
    p.name = "JungleJunk";
    p.title = "The junk";
    p.names = {"junk merchant ship", "old merchant ship"};
    // Here the atlas description comes before the sheet's picture.
    p.files = roomFiles("JungleJunk", "jungleJunk",
                        {"jungleJunk_bg.jpg", "jungleJunk_spriteSheet.xml", "jungleJunk_spriteSheet.png"});
    // The hatch has no hotspot of its own: it spans x 299 to 379 and y 175 to 225, inside the
    // deck's outline, so a tap on it goes to the deck.
    p.pictures = {
        {"jungleJunk_bg", {0, 0}, {800, 512}, "",
         "a Chinese junk stranded among boulders, sails torn; the oracle stone below, a way on to the right"},
        {"junk_hatch_open", {299, 175}, {80, 50}, "jungleJunk_spriteSheet", "deck hatch, open"},
    };
    p.hotspots = {
        {"hit_JungleOracle", "", {{409, 273}, {486, 245}, {566, 324}, {535, 384}, {438, 381}, {406, 335}}, "oracle stone"},
        {"hit_JungleJunkDeck", "",
         {{199, 162}, {325, 117}, {485, 96}, {525, 119}, {521, 156}, {455, 191}, {428, 231}, {288, 270}, {224, 270},
          {214, 231}},
         "the junk's deck"},
        {"hit_JungleEnclave", "", {{567, 96}, {614, 78}, {678, 81}, {729, 112}, {743, 246}, {701, 282}, {623, 276}, {581, 256}},
         "up the hill to the enclave"},
        {"hit_front", "", {{0, 236}, {151, 156}, {193, 160}, {227, 325}, {0, 326}}, "bow"},
        {"hit_logs", "", {{201, 392}, {413, 244}, {543, 493}, {379, 481}}, "logs"},
        {"hit_sail", "", {{0, 44}, {81, 0}, {426, 0}, {468, 88}, {86, 190}}, "sails"},
        {"hit_hull", "", {{59, 291}, {518, 161}, {467, 244}, {159, 378}, {59, 348}}, "hull"},
        {"hit_ground", "", {{480, 389}, {578, 256}, {752, 257}, {796, 376}, {589, 471}}, "slope"},
    };
    return p;
}();
static const bool kJungleJunkPlan = PlanRegistry::add(JungleJunk::plan);

void JungleJunk::onLoadAssets() {
    setBackground("jungleJunk_bg");
    // The state belongs to JunkDeck's record and is read once at loading, so the key and value
    // must match what that room saves.
    junk_hatch_open = picture("junk_hatch_open", recordIs("JunkDeck", "Hatch", "open"));

    hit_JungleOracle = CreateHit("hit_JungleOracle");
    hit_JungleJunkDeck = CreateHit("hit_JungleJunkDeck");
    hit_JungleEnclave = CreateHit("hit_JungleEnclave");
    hit_front = CreateHit("hit_front");
    hit_logs = CreateHit("hit_logs");
    hit_sail = CreateHit("hit_sail");
    hit_hull = CreateHit("hit_hull");
    hit_ground = CreateHit("hit_ground");
    addBackButton();

    // The creaking bed is faded before the jungle's is started, so that the ship's sound does not
    // stay under the jungle's.
    fadeOutBeds({"ShipCreaks"});
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
    // The music is started by a callable that may run after this method has returned. It therefore
    // holds the Music object itself by reference, not the room, and that object must still exist
    // when it runs.
    firstVisitMusic(kJungleJunkSongAfter, [&m = music()] { m.LoadMountainFluteOne(true, 1); });
}

void JungleJunk::onTap(vel::Point p) {
    // The ways out come first because the outlines overlap. A tap at (300, 240) lies in both deck
    // and hull and opens the deck; one at (430, 330) lies in both oracle stone and logs and goes
    // to the stone. Moving a speaking hotspot up would take part of a way out.
    if (hits(hit_JungleOracle, p)) FadeOut("JungleOracle", true);
    else if (hits(hit_JungleJunkDeck, p)) FadeOut("JunkDeck", true);
    else if (hits(hit_JungleEnclave, p)) FadeOut("JungleEnclave", true);
    else if (hits(hit_front, p)) say(kFrontLine);
    else if (hits(hit_logs, p)) say(kLogsLine);
    else if (hits(hit_sail, p)) say(kSailLine);
    else if (hits(hit_hull, p)) say(kHullLine);
    else if (hits(hit_ground, p)) say(kJungleJunkGroundLine);
}

VELLORIN_SCENE(JungleJunk);

}  // namespace vellorin
