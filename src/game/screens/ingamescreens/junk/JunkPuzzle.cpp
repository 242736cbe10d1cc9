#include "screens/ingamescreens/junk/JunkPuzzle.hpp"

#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// A coin armed over a section that holds one: all say the slot is taken.
constexpr const char* kTakenLines[] = {
    "That slot is already taken.",
    "There's a coin in that slot already. It has to come out first.",
    "Something already sits in that slot.",
    "That slot already holds a coin. I'd have to take it out first.",
    "This slot is taken. Its coin has to come out first.",
};
// Which line, by the armed coin (the tiger, or any other) and the section.
constexpr int kTigerLine[] = {0, 1, 2, 3};
constexpr int kOtherLine[] = {0, 3, 1, 4};

constexpr double kTurnTime = 1, kLeaveAfter = 3, kCreaksDuck = 0.3, kCreaksFade = 1;
constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr vel::Point kDialCentre{380, 255};
constexpr vel::Point kCentreDisc{380, 254};
constexpr float kDialRim = 200;  // the radius within which the dial's art is clear: its band lies beyond
constexpr vel::Point kCoinAt[] = {{142, 0}, {0, 142}, {-142, 0}, {0, -142}};  // in the ring, by picture
constexpr vel::Point kMarkAt[] = {{437, 173}, {298, 311}, {159, 172}, {299, 34}};
constexpr vel::Point kMarkSize[] = {{170, 160}, {165, 170}, {170, 160}, {165, 170}};
// Where each colour mark's words stand, in its own pixels: the strip the coin leaves it on the side of
// the centre, inside its own section's wedge, so that they read in every colouring, coin or none.
constexpr vel::Rect kMarkWords[] = {{27, 1, 120, 17}, {18, 3, 120, 18}, {9, 1, 130, 17}, {28, 143, 101, 18}};

struct RotorMarkArt {
    const char* prefix;
    vel::Point pos, size;
    const char* label;
};
const RotorMarkArt kRotorMarks[] = {
    {"roater_bottom_", {5, 31}, {34, 34}, "rotor mark, selected section"},
    {"roater_left_", {43, 5}, {34, 28}, "rotor mark"},
    {"roater_top_", {69, 31}, {34, 34}, "rotor mark"},
    {"roater_right_", {43, 59}, {34, 28}, "rotor mark"},
};

float within(float radians) { return std::remainder(radians, 2 * std::numbers::pi_v<float>); }
}  // namespace

const MediaPlan JunkPuzzle::plan = [] {
    MediaPlan p;
    p.name = "JunkPuzzle";
    p.title = "The coin dial";
    p.files = roomFiles("JunkPuzzle", "junkPuzzle", {"junkPuzzle_bg.jpg", "JunkPuzzle_Sprite.atf", "JunkPuzzle_Sprite.xml"});
    const std::string sheet = "JunkPuzzle_Sprite";
    p.pictures = {
        {"junkPuzzle_bg", {0, 0}, {800, 512}, "", "a circular dial set into the dragon cabinet; a rotor at the top left"},
        // It turns a quarter at a time: its four divisions are the four sections as a tap takes them,
        // wedges about the right, bottom, left and top, so its small mark stands at the rim on the line
        // between two of them (it points at no section: the rotor selects one). Only its rim is drawn;
        // the sections' outlines show through it.
        turning({"dial", {kDialCentre.x - 255, kDialCentre.y - 255}, {510, 510}, sheet,
                 "the dial: four sections with coin slots"},
                kDialRim, 315, {-1, -1}, 4),
        // It turns to point at the selected section: its bold mark (on the left at no turn) is that
        // pointer, and its name stands upright beside it.
        turning({"roater", {0, 0}, {118, 96}, sheet, "rotor"}, 14, 180, {59, 48}, 4),
        {"center_clear", {kCentreDisc.x - 59, kCentreDisc.y - 59}, {118, 118}, sheet, "centre disc, clear"},
    };
    for (const char* colour : dialColours()) {
        if (std::string(colour) == "clear") continue;
        for (int s = 0; s < kDialSections; ++s) {
            PlanPicture mark{"pos_" + dialSection(s) + "_" + colour, kMarkAt[s], kMarkSize[s], sheet,
                             std::string(colour) + " " + dialSectionPlace(s) + " section"};
            mark.wordsIn = kMarkWords[s];
            p.pictures.push_back(mark);
        }
        p.pictures.push_back({std::string("center_") + colour, {kCentreDisc.x - 59, kCentreDisc.y - 59}, {118, 118},
                              sheet, std::string("centre disc: ") + colour});
        // The rotor's marks turn with it: each shows its colour as a swatch, with no words to turn
        // upside down (the sections' own marks carry the colours' names).
        p.pictures.push_back({std::string("roater_center_") + colour, {47, 35}, {24, 26}, sheet, colour, {}, {},
                              PlanArt::Swatch});
        for (const auto& m : kRotorMarks)
            p.pictures.push_back({std::string(m.prefix) + colour, m.pos, m.size, sheet, colour, {}, {}, PlanArt::Swatch});
    }
    for (const auto& c : dialCoins())
        p.pictures.push_back({c.picture, {0, 0}, {128, 128}, sheet, std::string(c.word) + " coin"});
    // The dial lies over its sections and the rotor turns over its own place: their names stand upright
    // beside them, off the dial, with leaders.
    p.hotspots = {
        wordsBeside({"hit_section_00", "",
                     {{422, 211}, {513, 122}, {610, 191}, {630, 256}, {603, 320}, {507, 384}, {433, 305}, {440, 251}},
                     std::string(dialSectionPlace(0)) + " section"},
                    {642, 236, 150, 40}),
        wordsBeside({"hit_section_01", "",
                     {{244, 379}, {336, 293}, {378, 314}, {421, 296}, {505, 383}, {438, 475}, {375, 504}, {311, 472}},
                     std::string(dialSectionPlace(1)) + " section"},
                    {68, 380, 88, 40}),
        wordsBeside({"hit_section_02", "",
                     {{125, 249}, {151, 183}, {248, 117}, {336, 211}, {319, 252}, {335, 289}, {242, 373}, {168, 328}},
                     std::string(dialSectionPlace(2)) + " section"},
                    {4, 200, 112, 40}),
        wordsBeside({"hit_section_03", "",
                     {{246, 110}, {302, 36}, {379, 0}, {463, 44}, {508, 117}, {412, 212}, {378, 199}, {340, 211}},
                     std::string(dialSectionPlace(3)) + " section"},
                    {520, 4, 164, 40}),
        wordsBeside({"hit_roater", "", {{79, 3}, {205, 3}, {205, 121}, {79, 121}},
                     "rotor: its arrow points at the section the centre colours"},
                    {4, 124, 120, 70}),
        {"hit_center", "",
         {{321, 250}, {335, 211}, {376, 199}, {415, 217}, {432, 251}, {415, 289}, {378, 305}, {343, 291}}, "centre"},
    };
    return p;
}();
static const bool kJunkPuzzlePlan = PlanRegistry::add(JunkPuzzle::plan);
// Each beast's colour is told by a picture of it somewhere on the island; where each section lies
// the stone beside the junk tells (its carvings are checked beside the dial's answer, CluePairsTest).
static const bool kJunkPuzzleClues = PuzzleRegistry::add({
    "the coin dial",
    "JunkPuzzle",
    [] {
        std::string s;
        for (int side = 0; side < kDialSections; ++side) {
            const DialSection& a = dialAnswerAt(dialSectionSide(side));
            s += (s.empty() ? "" : ", ") + std::string(dialSideName(dialSectionSide(side))) + " " + a.colour + " " + a.coin;
        }
        return s;
    },
    {
        {"JunkTopDeck", ClueOn::HotspotLabel, "hit_painting", "", tigerPaintingName},
        {"JunkTopDeck", ClueOn::PictureText, "tigerScroll", "", tigerPaintingText},
        // The shield and the canoe's painting spell their words in their own rooms.
        {"JungleVikingSheild", ClueOn::PaintedLines, "", "",
         [] { return "The dragon on the shield is painted " + beastColour("dragon") + "."; }},
        {"RavineCanoe", ClueOn::PaintedLines, "", "",
         [] { return "The painting: a " + beastColour("phoenix") + " bird\nwith a long tail (the phoenix)"; }},
        {"PirateCaptainsPainting", ClueOn::PictureLabel, "turtle_up", "", turtleEtchingName},
        {"PirateCaptainsPainting", ClueOn::PictureText, "page", "", turtlePageText},
    },
    [] {
        // Every beast takes the colour of the next.
        auto turned = coinDialAnswer();
        const char* first = turned[0].colour;
        for (std::size_t i = 0; i + 1 < turned.size(); ++i) turned[i].colour = turned[i + 1].colour;
        turned.back().colour = first;
        return holding<ClueOverride<std::array<DialSection, 4>>>(coinDialAnswerTable(), turned);
    },
});

void JunkPuzzle::onLoadAssets() {
    setBackground("junkPuzzle_bg");
    dial = picture("dial");
    dial->pivotX = dial->pivotY = 255;
    dial->x = kDialCentre.x;
    dial->y = kDialCentre.y;

    // The rotor and the coin ring each carry their pictures and turn as a whole.
    auto holder = [this](const char* holderName, vel::Point at) {
        auto c = vel::make<vel::Container>();
        c->name = holderName;
        c->touchable = false;
        c->x = at.x;
        c->y = at.y;
        addChild(c);
        return c;
    };
    roater_sprite = holder("roater_sprite", {139, 62});
    roater_sprite->pivotX = 59;
    roater_sprite->pivotY = 48;
    auto inRotor = [this](const std::string& key, vel::Point at) {
        auto img = image(key, at.x, at.y);
        roater_sprite->addChild(img);
        return img;
    };
    roater = inRotor("roater", {0, 0});
    roater_center = inRotor("roater_center_red", {47, 35});
    roater_right = inRotor("roater_right_red", kRotorMarks[3].pos);
    roater_top = inRotor("roater_top_red", kRotorMarks[2].pos);
    roater_left = inRotor("roater_left_red", kRotorMarks[1].pos);
    roater_bottom = inRotor("roater_bottom_red", kRotorMarks[0].pos);

    for (int s = 0; s < kDialSections; ++s) pos_color[s] = picture("pos_" + dialSection(s) + "_red", false);
    centerDisc = picture("center_clear");
    centerDisc->pivotX = centerDisc->pivotY = 59;
    centerDisc->x = kCentreDisc.x;
    centerDisc->y = kCentreDisc.y;

    coin_sprite = holder("coin_sprite", kDialCentre);
    for (int i = 0; i < kDialSections; ++i) {
        auto c = image("dragon_clear", kCoinAt[i].x, kCoinAt[i].y);
        c->pivotX = c->pivotY = 64;
        c->visible = false;
        coin_sprite->addChild(c);
        coins[i] = c;
    }

    // An absent record or key, or a word the dial does not know, is the initial state.
    for (int s = 0; s < kDialSections; ++s) {
        const std::string colour = rec("Pos_" + dialSection(s)).asString();
        Pos[s] = isDialColour(colour) ? colour : "clear";
        const std::string coin = rec("Coin_Pos_" + dialSection(s)).asString();
        Coin_Pos[s] = dialCoin(coin) ? coin : kNoCoin;
        drawMark(s);
        if (const DialCoin* c = dialCoin(Coin_Pos[s])) {
            showPicture(*coins[s], c->picture);  // the ring starts unturned: picture s sits in section s
            coins[s]->visible = true;
        }
    }
    const std::string active = rec("ActiveColor").asString();
    ActiveColor = isDialColour(active) ? active : "clear";
    showPicture(*centerDisc, "center_" + ActiveColor);
    const int selected = dialSectionOf(rec("RoaterPos").asString());
    RoaterPos = selected < 0 ? 0 : selected;
    drawRotor();

    for (int s = 0; s < kDialSections; ++s) hit_section[s] = CreateHit("hit_section_" + dialSection(s));
    hit_roater = CreateHit("hit_roater");
    hit_center = CreateHit("hit_center");
    addBackButton();

    ambient().LoadShipCreaks(true, 999);
    // A music level under the duck leaves the bed silent, not below silence.
    ambient().soundManager.tweenVolume("ShipCreaks", std::max(0.0, music().globalVol - kCreaksDuck), kCreaksFade);
}

vel::Image& JunkPuzzle::coinIn(int section) const { return *coins[(section + CoinTracker) % kDialSections]; }

void JunkPuzzle::drawMark(int s) {
    const bool coloured = Pos[s] != "clear";
    if (coloured) showPicture(*pos_color[s], "pos_" + dialSection(s) + "_" + Pos[s]);
    pos_color[s]->visible = coloured;
}

// The rotor's turn and marks follow the selected section; its centre shows the active colour.
void JunkPuzzle::drawRotor() {
    roater_sprite->rotation = static_cast<float>(rotorRotation(RoaterPos)) * kDegree;
    const std::pair<vel::Image*, RotorMark> marks[] = {{roater_bottom.get(), RotorMark::Bottom},
                                                       {roater_left.get(), RotorMark::Left},
                                                       {roater_top.get(), RotorMark::Top},
                                                       {roater_right.get(), RotorMark::Right}};
    for (const auto& [img, mark] : marks) {
        const std::string& colour = Pos[rotorShows(RoaterPos, mark)];
        if (colour != "clear") showPicture(*img, kRotorMarks[static_cast<int>(mark)].prefix + colour);
        img->visible = colour != "clear";
    }
    if (ActiveColor != "clear") showPicture(*roater_center, "roater_center_" + ActiveColor);
    roater_center->visible = ActiveColor != "clear";
}

int JunkPuzzle::sectionAt(vel::Point p) const {
    for (int s = 0; s < kDialSections; ++s)
        if (hits(hit_section[s], p)) return s;
    return -1;
}

// Acts as a touch begins (the back button, or the start of a drag on a section) and as it ends.
void JunkPuzzle::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty() || busy()) return;
    const vel::Touch& t = touches.front();
    if (t.phase == vel::TouchPhase::Began) {
        if (isBackTouch(t)) {
            sfx().PlaySFX_Powm();
            FadeOut("JunkInterior", true);
            return;
        }
        // A start section belongs to the touch that began on it; any other beginning forgets it.
        MouseDownFlag.reset();
        if (const int s = sectionAt(t.global); s >= 0) {
            MouseDownFlag = s;
            downTouch_ = t.id;
        }
        return;
    }
    if (t.phase != vel::TouchPhase::Ended) return;
    if (hits(hit_center, t.global)) {
        MouseDownFlag.reset();
        CenterHandler();
    } else if (hits(hit_roater, t.global)) {
        MouseDownFlag.reset();
        RoaterHandler();
    } else if (const int s = sectionAt(t.global); s >= 0) {
        // A release without a start section of its own (the touch began elsewhere, or while the dial
        // was busy) does nothing.
        if (MouseDownFlag && downTouch_ == t.id) {
            MouseUpFlag = s;
            MouseUpHandler(s);
        }
        MouseDownFlag.reset();
        MouseUpFlag.reset();
    } else {
        MouseDownFlag.reset();
    }
}

void JunkPuzzle::MouseUpHandler(int end) {
    const int start = *MouseDownFlag;
    const int turn = dialTurn(start, end);
    if (turn == 0) {
        CheckCoin(end);
    } else {
        // The coins ride with the dial; the colours belong to the sections.
        std::array<std::string, 4> moved;
        const int by = turn > 0 ? 1 : 3;
        for (int s = 0; s < kDialSections; ++s) moved[(s + by) % kDialSections] = Coin_Pos[s];
        Coin_Pos = moved;
        CoinTracker = (CoinTracker + (turn > 0 ? 3 : 1)) % kDialSections;
    }
    saveCoins();
    if (turn != 0) turnDial(turn);
}

void JunkPuzzle::saveCoins() {
    save({{"Coin_Pos_00", Coin_Pos[0]}, {"Coin_Pos_01", Coin_Pos[1]}, {"Coin_Pos_02", Coin_Pos[2]},
          {"Coin_Pos_03", Coin_Pos[3]}});
}

void JunkPuzzle::CheckCoin(int s) {
    const DialCoin* armedCoin = nullptr;
    for (const auto& c : dialCoins())
        if (armed(c.item)) {
            armedCoin = &c;
            break;
        }
    vel::Image& picture = coinIn(s);
    const std::string key = "Coin_Pos_" + dialSection(s);
    if (armedCoin) {
        sfx().PlaySFX_ItemPlace();
        if (Coin_Pos[s] == kNoCoin) {
            Coin_Pos[s] = armedCoin->word;
            showPicture(picture, armedCoin->picture);
            picture.visible = true;
            inventory()->removeItemFromInventory(armedCoin->item, armedCoin->item);
            save(key, Coin_Pos[s]);
            Solve();
        } else {
            const bool tiger = std::string(armedCoin->word) == "tiger";
            say(kTakenLines[tiger ? kTigerLine[s] : kOtherLine[s]]);
        }
    } else {
        picture.visible = false;
        if (const DialCoin* held = dialCoin(Coin_Pos[s])) {
            Coin_Pos[s] = kNoCoin;
            inventory()->AddItemToInventory(held->item, held->item, held->barKey);
            save(key, kNoCoin);
        }
    }
    MouseDownFlag.reset();
    MouseUpFlag.reset();
}

void JunkPuzzle::RoaterHandler() {
    sfx().PlaySFX_GearsTwo();
    RoaterPos = nextRotorSection(RoaterPos);
    drawRotor();
    save("RoaterPos", dialSection(RoaterPos));
}

// The active colour steps on from where it stands, whichever section the rotor now selects.
void JunkPuzzle::CenterHandler() {
    sfx().PlaySFX_PowmTwo();
    ActiveColor = nextDialColour(ActiveColor);
    showPicture(*centerDisc, "center_" + ActiveColor);
    Pos[RoaterPos] = ActiveColor;
    drawMark(RoaterPos);
    drawRotor();
    if (ActiveColor != "clear") Solve();
    save({{("Pos_" + dialSection(RoaterPos)).c_str(), Pos[RoaterPos]}, {"ActiveColor", ActiveColor}});
}

// The ring and the dial turn together while each coin turns back as far, so that it stays upright.
// Each tween starts from where its picture stands and goes the quarter turn asked for.
void JunkPuzzle::turnDial(int degrees) {
    sfx().PlaySFX_GearsOne();
    for (auto& mark : pos_color) mark->visible = false;
    setBusy(true);
    const float by = static_cast<float>(degrees) * kDegree;
    tween(*coin_sprite, kTurnTime, vel::Ease::EaseInOut).animate(coin_sprite->propRotation(), coin_sprite->rotation + by);
    for (auto& c : coins) tween(*c, kTurnTime, vel::Ease::EaseInOut).animate(c->propRotation(), c->rotation - by);
    tween(*dial, kTurnTime, vel::Ease::EaseInOut)
        .animate(dial->propRotation(), dial->rotation + by)
        .onComplete([this] { AnimationComplete(); });
}

void JunkPuzzle::AnimationComplete() {
    coin_sprite->rotation = within(coin_sprite->rotation);
    dial->rotation = within(dial->rotation);
    for (auto& c : coins) c->rotation = within(c->rotation);
    sfx().soundManager.stopSound("GearsOne");
    setBusy(false);
    MouseDownFlag.reset();
    MouseUpFlag.reset();
    for (int s = 0; s < kDialSections; ++s) drawMark(s);
    Solve();
}

void JunkPuzzle::Solve() {
    for (const auto& answer : coinDialAnswer()) {
        const int s = dialSectionOf(answer.section);
        if (s < 0 || Pos[s] != answer.colour || Coin_Pos[s] != answer.coin) return;
    }
    sfx().PlaySFX_Gong();
    setBusy(true);
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_Unlock();
        setBusy(false);
        FadeOut("JunkInterior", true);
    });
}

VELLORIN_SCENE(JunkPuzzle);

}  // namespace vellorin
