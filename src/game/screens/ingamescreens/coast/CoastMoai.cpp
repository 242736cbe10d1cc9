/*
 * Shows the statue's view and turns taps into spoken lines, pickups, moves to other rooms and the
 * working of the mouth. The plan holds the pictures and hit areas; onLoadAssets fetches them by
 * name and sets what is visible from the saved game. If the eyes are solved but the mouth has not
 * yet popped, loading also starts a timed sequence: openMouth saves and waits, then
 * openMouthOnSolve shows the mouth and disc and calls songCheck. Later taps on the mouth go
 * through MouthHandler, where the saved keys choose the answer.
 */
#include "screens/ingamescreens/coast/CoastMoai.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kCoastMoaiMountainLine = "Where am I? And what is this place?";
constexpr const char* kNoseLine = "A statue like this was carved from stone thousands of years ago.";
constexpr const char* kOtherMoaiLine = "Another one, sunk almost entirely into the earth.";
constexpr const char* kBaseLine = "These statues are tall. Much more of them is hidden underground.";
constexpr const char* kSealedMouthLine = "There is a small gap all round the statue's mouth and lips.";
constexpr double kMouthOpensAfter = 2, kSongAfter = 1.5;
}  // namespace

// The names of pictures and hit areas are repeated as strings in onLoadAssets, so a rename has to
// be made in both places.
const MediaPlan CoastMoai::plan = [] {
    MediaPlan p;
    p.name = "CoastMoai";
    p.title = "The Moai statue";
    p.files = roomFiles("CoastMoai", "coastMoai", {"coastMoai_bg.jpg", "CoastMoai_Sprite.png", "CoastMoai_Sprite.xml"});
    p.pictures = {
        {"coastMoai_bg", {0, 0}, {800, 512}, "",
         "the stone statue: its eye sockets, its mouth; a sunken statue, logs, a mountain"},
        // Taken, the logs' place stays and answers nothing: it is named beside it.
        wordsNaming(partOfThing({"logs", {110, 287}, {150, 100}, "CoastMoai_Sprite", "two dry logs"}), {"hit_logs"}),
        {"Moai_leftEye", {352, 86}, {40, 36}, "CoastMoai_Sprite", "red stone"},
        {"Moai_rightEye", {426, 77}, {36, 34}, "CoastMoai_Sprite", "red stone"},
    };
    // The open mouth's words keep to its lip, and the small disc's fill it, leaving room for the
    // mouth's own words between.
    PlanPicture mouth{"mouth", {405, 214}, {140, 110}, "CoastMoai_Sprite", "the mouth, open"};
    // The box is relative to its picture: on the backdrop it runs from y 214 + 4 = 218 to 244. The
    // disc's box runs from 268 + 8 = 276 to 306, which leaves 32 pixels between the two.
    mouth.wordsIn = {10, 4, 120, 26};
    p.pictures.push_back(mouth);
    PlanPicture disc{"wood_circle", {464, 268}, {46, 46}, "CoastMoai_Sprite", "wooden disc"};
    disc.wordsIn = {0, 8, 46, 30};
    p.pictures.push_back(disc);
    p.hotspots = {
        wayOut({"hit_CoastJungle", "", {{0, 0}, {101, 50}, {126, 223}, {108, 302}, {53, 342}, {0, 369}}},
                "CoastJungle"),
        wayOut({"hit_JungleEdge", "", {{116, 95}, {300, 81}, {298, 208}, {191, 203}, {135, 211}}, "path into"},
                "JungleEdge"),
        {"hit_mountain", "", {{475, 0}, {681, 0}, {685, 127}, {603, 140}, {504, 80}}, "mountain"},
        {"hit_moai_nose", "", {{342, 151}, {349, 138}, {466, 116}, {506, 190}, {416, 207}, {366, 240}, {339, 188}},
         "nose"},
        {"hit_other_moai", "", {{234, 309}, {266, 258}, {355, 279}, {353, 360}, {320, 365}, {268, 343}},
         "sunken statue"},
        {"hit_moai_base", "", {{358, 399}, {395, 340}, {490, 345}, {551, 315}, {605, 405}, {581, 457}}, "base"},
        wayOut({"hit_CoastCaveExterior", "", {{586, 223}, {793, 211}, {795, 380}, {601, 504}, {620, 392}}}, "CoastCaveExterior"),
        wayOut({"hit_CoastMoaiEyes", "", {{305, 80}, {323, 23}, {408, 12}, {430, 23}, {465, 114}, {348, 138}, {313, 126}}},
                "CoastMoaiEyes"),
        {"hit_mouth", "",
         {{396, 239}, {421, 216}, {488, 200}, {508, 219}, {549, 283}, {544, 305}, {475, 327}, {410, 317}},
         "the statue's mouth"},
        wordsBeside({"hit_logs", "", {{88, 327}, {175, 268}, {270, 353}, {258, 393}, {151, 375}, {91, 352}}, "the logs' place"},
                    {262, 356, 80, 40}),
    };
    // The backdrop shows in every state: its words hold with the red stones in or out, the mouth shut or open.
    p.clues = {"The eye holes are round.", "The lips are a separate stone."};
    return p;
}();
// Has to stay below the definition of plan: statics in one source file are initialised in order,
// so plan is filled before it is registered.
static const bool kCoastMoaiPlan = PlanRegistry::add(CoastMoai::plan);

void CoastMoai::onLoadAssets() {
    setBackground("coastMoai_bg");
    const StatueView statue = StatueView::read(game().SavedGame);
    logs = picture("logs", !is("Logs", "PickedUp"));
    leftEye = picture("Moai_leftEye", statue.leftEye);
    rightEye = picture("Moai_rightEye", statue.rightEye);
    mouth = picture("mouth", statue.mouthOpen);
    wood_circle = picture("wood_circle", statue.discInMouth);
    // Kept in step with the mouth picture, because MouthHandler flips this flag and sets the
    // picture from it.
    MouthIsOpen = statue.mouthOpen;
    if (statue.eyesSolved) {
        // With a record already there and no song playing, the song is due 1.5 s after entry,
        // before the mouth opens at 2 s. Without one, it waits for the songCheck in
        // openMouthOnSolve and is due at 2 + 1.5 = 3.5 s.
        if (record()) songCheck();
        if (!statue.mouthPopped) openMouth();
    }

    hit_CoastJungle = CreateHit("hit_CoastJungle");
    hit_CoastCaveExterior = CreateHit("hit_CoastCaveExterior");
    hit_CoastMoaiEyes = CreateHit("hit_CoastMoaiEyes");
    hit_mouth = CreateHit("hit_mouth");
    hit_logs = CreateHit("hit_logs");
    hit_JungleEdge = CreateHit("hit_JungleEdge");
    hit_other_moai = CreateHit("hit_other_moai");
    hit_moai_base = CreateHit("hit_moai_base");
    hit_mountain = CreateHit("hit_mountain");
    hit_moai_nose = CreateHit("hit_moai_nose");
    addBackButton();

    fadeOutBeds({"Crickets_01"});
    ambient().LoadWaves_01(true, 999);
}

void CoastMoai::onTap(vel::Point p) {
    if (hits(hit_CoastJungle, p)) FadeOut("CoastJungle", true);
    else if (hits(hit_JungleEdge, p)) FadeOut("JungleEdge", true);
    else if (hits(hit_mountain, p)) say(kCoastMoaiMountainLine);
    else if (hits(hit_moai_nose, p)) say(kNoseLine);
    else if (hits(hit_other_moai, p)) say(kOtherMoaiLine);
    else if (hits(hit_moai_base, p)) say(kBaseLine);
    else if (hits(hit_CoastCaveExterior, p)) FadeOut("CoastCaveExterior", true);
    else if (hits(hit_CoastMoaiEyes, p)) FadeOut("CoastMoaiEyes", true);
    else if (hits(hit_mouth, p)) MouthHandler();
    else if (hits(hit_logs, p)) LogsHandler();
}

// Saved as open at once, so that quitting during the wait finds the mouth open on the next entry.
void CoastMoai::openMouth() {
    // MouthPopped is saved before the mouth is seen to open, so a tap handled during the wait
    // would go for the hidden disc. The busy state spans that gap and ends in openMouthOnSolve.
    setBusy(true);
    save({{"Mouth", "open"}, {"MouthPopped", "Yes"}});
    delayedCall(kMouthOpensAfter, [this] { openMouthOnSolve(); });
}

void CoastMoai::openMouthOnSolve() {
    sfx().PlaySFX_StoneDrag();
    MouthIsOpen = true;
    setBusy(false);
    mouth->visible = true;
    // Needs no test for a taken disc: MouthHandler gives it out only once MouthPopped is set, and
    // this sequence starts only while it is not.
    wood_circle->visible = true;
    songCheck();
}

void CoastMoai::songCheck() {
    // A song already playing ends the check before anything is saved, so a later visit can still
    // start the statue's song.
    if (!record() || is("MusicQue", "Yes") || music().currentSong) return;
    // Saved before the delay, so a second songCheck within the 1.5 s does not queue the song
    // again.
    save("MusicQue", "Yes");
    delayedCall(kSongAfter, [&m = music()] { m.LoadBeatDownOne(true, 2); });
}

void CoastMoai::MouthHandler() {
    // Tests MouthPopped, not MouthIsOpen: a mouth shut by the player is still unsealed and must
    // open again at a tap.
    if (!is("MouthPopped", "Yes")) {
        say(kSealedMouthLine);
    } else if (!is("WoodCircle", "PickedUp")) {
        // While the disc lies in the mouth a tap takes it, so the mouth cannot shut over it. The
        // tap after that is the first to shut the mouth.
        WoodCircleHandler();
    } else {
        sfx().PlaySFX_StoneDrag();
        MouthIsOpen = !MouthIsOpen;
        mouth->visible = MouthIsOpen;
        save("Mouth", MouthIsOpen ? "open" : "closed");
    }
}

void CoastMoai::WoodCircleHandler() {
    pickUp(wood_circle.get(), "WoodCircle", "item_WoodCircle", "inven_woodCircle_sm");
}

void CoastMoai::LogsHandler() {
    pickUp(logs.get(), "Logs", "item_Logs", "inven_logs_sm");
}

VELLORIN_SCENE(CoastMoai);

}  // namespace vellorin
