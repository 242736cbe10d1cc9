#include "screens/ingamescreens/spacecraft/SpaceShipPuzzle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kShipLockedLine = "The viewer shows a picture of the craft.";
constexpr const char* kShipUnlockedLine = "The screen serves the craft's diagnostics and maintenance.";
constexpr const char* kSwitchLine = "The switch should be left alone now.";
constexpr const char* kOvenLockedLine = "It looks like the machine standing in the corner of the craft.";
constexpr const char* kOvenUnlockedLine = "The screen governs the power of that machine.";
constexpr const char* kErrorLine = "Pressing the symbol only raises an error.";
constexpr const char* kMarkKeys[] = {"pageTwoA", "pageTwoB", "pageTwoC"};
constexpr const char* kDeep[] = {"deep_00", "deep_01", "deep_02"};
constexpr double kDialAlpha = 0.7, kRunSolveAfter = 1, kPuzzleOut = 2, kPageFade = 1, kSpaceShipPuzzleSongAfter = 0.5, kLeaveAfter = 2;
constexpr float kRingSpin = 1.5f, kDeepSpin = 0.5f, kMarkSpin = -3;
constexpr float kDiscRadius = 58;
constexpr vel::Point kRingSize{120, 120}, kDialSize{124, 124}, kDeepSize{90, 90}, kMarkSize{44, 44}, kNameSize{56, 22};
// A dial shows as a band at its rim, its notch there; inside it, beyond its name plate's ends and the
// ring's signs, its open circle stands off its notch, and beneath it, on the puzzle's layer, the circle
// it must cover at the middle of its window.
constexpr float kDialHole = 56, kCircleAt = 46;
constexpr vel::Point kWindowSize{28, 28};
// Where on each dial (as it is drawn) its notch and open circle stand: mostly to the right, where the
// notch points unturned; dials 02 and 04 face left, so that their circles on the screen lie clear of
// the control screen's pages (the spinning mark of page one, the craft's letter B).
constexpr double kCircleFaces[] = {0, 0, 180, 0, 180, 0};
// Where the deep discs turn (their centres): behind the puzzle, and on each page of the control screen.
constexpr vel::Point kDeepOnPuzzle[] = {{270, 240}, {490, 225}, {480, 430}};
constexpr vel::Point kDeepOnPage[2][3] = {{{700, 430}, {70, 430}, {720, 130}}, {{720, 450}, {60, 430}, {700, 110}}};
constexpr vel::Point kMarkAt[] = {{262, 222}, {412, 352}, {562, 232}};  // centres of marks A, B, C
constexpr vel::Point kShipPos{140, 110}, kPageMarkAt{620, 130};
constexpr vel::Rect kTab{10, 95, 100, 50}, kHelp{185, 10, 410, 54};

double toRadians(int degrees) { return degrees * std::numbers::pi / 180; }
int toDegrees(double radians) { return wrapDegrees(static_cast<int>(std::lround(radians * 180 / std::numbers::pi))); }

std::string nameKey(std::size_t dial) { return "dial_name_" + twoDigits(static_cast<int>(dial)); }
std::string windowKey(std::size_t dial) { return "dial_window_" + twoDigits(static_cast<int>(dial)); }

vel::Rect markBox(int m) {
    return {kMarkAt[m].x - kMarkSize.x / 2, kMarkAt[m].y - kMarkSize.y / 2, kMarkSize.x, kMarkSize.y};
}

// Turning about its centre, which stands at `centre`.
void place(vel::Image& img, vel::Point centre, float scale = 1) {
    const vel::Rect b = img.localBounds();
    img.pivotX = b.w / 2;
    img.pivotY = b.h / 2;
    img.scaleX = img.scaleY = scale;
    img.x = centre.x;
    img.y = centre.y;
}
vel::Point around(vel::Point centre, float radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))};
}
}  // namespace

// Beneath each dial, the circle its open circle must cover (on the stage): where that circle stands
// with the dial turned to the middle of its window, about as wide as the window is there.
std::vector<PlanMark> SpaceShipPuzzle::windowMarks() {
    std::vector<PlanMark> marks;
    for (std::size_t i = 0; i < craftDiscs().size(); ++i) {
        const CraftDisc& d = craftDiscs()[i];
        const double middle = (d.from + d.to) / 2.0, width = (d.to - d.from) * std::numbers::pi / 180 * kCircleAt;
        marks.push_back({"\u25CF", around(d.centre, kCircleAt, kCircleFaces[i] + middle), std::clamp(static_cast<float>(width) * 1.4f, 11.0f, 16.0f),
                         0xFFD400});
    }
    return marks;
}

const MediaPlan SpaceShipPuzzle::plan = [] {
    MediaPlan p;
    p.name = "SpaceShipPuzzle";
    p.title = "The control screen";
    p.files = roomFiles("SpaceShipPuzzle", "spaceShipPuzzle",
                        {"spaceShipPuzzle_bg.jpg", "SpaceShipPuzzle_Sprite.png", "SpaceShipPuzzle_Sprite.xml",
                         "SpaceShipPuzzle_Sprite_02.png", "SpaceShipPuzzle_Sprite_02.xml"});
    const std::string one = "SpaceShipPuzzle_Sprite", two = "SpaceShipPuzzle_Sprite_02";
    p.pictures = {{"spaceShipPuzzle_bg", {0, 0}, {800, 512}, "", "the console's screen"}};
    for (const char* d : kDeep) {
        // The deep discs and the sign rings turn by themselves: plain light, no words, so that only
        // the dials a player turns carry names and notches.
        PlanPicture deep{d, {0, 0}, kDeepSize, one, "deep disc"};
        deep.art = PlanArt::Effect;
        p.pictures.push_back(deep);
    }
    for (std::size_t i = 0; i < craftDiscs().size(); ++i) {
        const CraftDisc& d = craftDiscs()[i];
        if (!p.picture(d.ring)) {
            PlanPicture ring{d.ring, {0, 0}, kRingSize, one, "signs"};
            ring.art = PlanArt::Effect;
            p.pictures.push_back(ring);
        }
        // A dial is there only while the puzzle is (the room turns it about its centre, which stands
        // on the disc's: here is where it lies unturned). Its notch, the arrow on its band, and its
        // open circle off the notch turn with it. Its name is a
        // still plate the room lays over its centre and never turns, so that it reads upright at every
        // setting: the plate shows the dial's hotspot (the backdrop leaves it alone).
        // The circle of its window, on the puzzle's layer beneath the dial: it goes with the dials.
        const PlanMark target = windowMarks()[i];
        PlanPicture window{windowKey(i), {target.at.x - kWindowSize.x / 2, target.at.y - kWindowSize.y / 2}, kWindowSize, one,
                           "dial " + std::string(d.id) + "'s window"};
        window.art = PlanArt::Blank;
        window.marks = {{target.text, {kWindowSize.x / 2, kWindowSize.y / 2}, target.size, target.rgb}};
        p.pictures.push_back(window);
        const vel::Point pivot{kDialSize.x / 2, kDialSize.y / 2};
        PlanPicture dial = turning({d.dial, {d.centre.x - kDialSize.x / 2, d.centre.y - kDialSize.y / 2}, kDialSize, one,
                                    "dial " + std::string(d.id)},
                                   kDialHole, static_cast<float>(kCircleFaces[i]));
        dial.marks = {{"\u25CB", around(pivot, kCircleAt, kCircleFaces[i]), 14, 0xFFFFFF}};
        p.pictures.push_back(dial);
        p.pictures.push_back({nameKey(i), {d.centre.x - kNameSize.x / 2, d.centre.y - kNameSize.y / 2}, kNameSize, one,
                              "dial " + std::string(d.id), "", {{"hit_" + std::string(d.id)}}});
    }
    // How the dials go, on a still plate of the puzzle's layer: it goes with the dials.
    p.pictures.push_back({"dial_help", {kHelp.x, kHelp.y}, {kHelp.w, kHelp.h}, one, "how the dials turn",
                          "Circle a dial's centre to turn it, " + std::string(kDialsGoal) + "."});
    PlanPicture ship{"ship", kShipPos, {520, 340}, two, "the craft"};
    for (int m = 0; m < 3; ++m)
        ship.marks.push_back({std::string(1, static_cast<char>('A' + m)),
                              {kMarkAt[m].x - kShipPos.x, kMarkAt[m].y - kShipPos.y - 40}, 26, 0xFFFFFF});
    // A sheen the page shows twice, once upside down: a plain shape, no words to turn over.
    PlanPicture highlight{"white_highlight", {170, 135}, {260, 30}, two, "highlight"};
    highlight.art = PlanArt::Effect;
    p.pictures.insert(p.pictures.end(), {
        {"info_01", {kTab.x, kTab.y}, {kTab.w, kTab.h}, two, "PAGE 1 ▶"},
        {"info_02", {kTab.x, kTab.y}, {kTab.w, kTab.h}, two, "PAGE 2 ▶"},
        {"oven", {150, 130}, {300, 300}, two, "the oven: power"},
        {"switch_open", {520, 200}, {140, 120}, two, "POWER: OFF"},
        {"switch_closed", {520, 200}, {140, 120}, two, "POWER: ON"},
        // The room sets a mark's light over it and spins it without end: its state stands at its
        // centre as a sign that reads the same at every turn, a lit dot or an unlit ring.
        [&two] {
            PlanPicture on{"yellow_Mark", {0, 0}, kMarkSize, two, "lit"};
            on.art = PlanArt::Blank;
            on.marks = {{"\u25CF", {kMarkSize.x / 2, kMarkSize.y / 2}, 22, 0xF0D000}};
            return on;
        }(),
        [&two] {
            PlanPicture off{"red_Mark", {0, 0}, kMarkSize, two, "unlit"};
            off.art = PlanArt::Blank;
            off.marks = {{"\u25CB", {kMarkSize.x / 2, kMarkSize.y / 2}, 22, 0xE02020}};
            return off;
        }(),
        highlight,
        ship,
    });
    for (std::size_t i = 0; i < craftDiscs().size(); ++i)
        p.hotspots.push_back({"hit_" + std::string(craftDiscs()[i].id), "", planCircle(craftDiscs()[i].centre, kDiscRadius),
                              "dial " + std::string(craftDiscs()[i].id)});
    p.hotspots.insert(p.hotspots.end(), {
        {"hit_ChangePage", "", planBox(kTab), "page tab"},
        {"hit_pageOne_switch", "", planBox({520, 200, 140, 120}), "switch"},
        {"hit_oven", "", planBox({150, 130, 300, 300}), "oven"},
        {"hit_pageTwo_one", "", planBox(markBox(0)), "mark A"},
        {"hit_pageTwo_two", "", planBox(markBox(1)), "mark B"},
        {"hit_pageTwo_three", "", planBox(markBox(2)), "mark C"},
        {"hit_ship", "", planBoxWithout({kShipPos.x, kShipPos.y, 520, 340}, {markBox(0), markBox(1), markBox(2)}), "craft"},
    });
    return p;
}();
static const bool kSpaceShipPuzzlePlan = PlanRegistry::add(SpaceShipPuzzle::plan);
static const bool kSpaceShipPuzzleClues = PuzzleRegistry::add({
    "the control screen's dials",
    "SpaceShipPuzzle",
    [] {
        std::string s;
        for (const CraftDisc& d : craftDiscs())
            s += (s.empty() ? "" : "; ") + std::string("dial ") + d.id + " from " + std::to_string(d.from) + " to " +
                 std::to_string(d.to) + " degrees";
        return s;
    },
    [] {
        std::vector<PuzzleClue> clues;
        for (std::size_t i = 0; i < 6; ++i)
            clues.push_back({"SpaceShipPuzzle", ClueOn::PictureMarksOnStage, windowKey(i), "",
                             [i] { return marksAt({SpaceShipPuzzle::windowMarks()[i]}); }});
        return clues;
    }(),
    [] {
        auto moved = craftDiscs();
        for (CraftDisc& d : moved) d.from += 6, d.to += 6;
        return holding<ClueOverride<std::array<CraftDisc, 6>>>(craftDiscsTable(), moved);
    },
});

void SpaceShipPuzzle::onLoadAssets() {
    setBackground("spaceShipPuzzle_bg");
    Solved = is("Solved", "Yes");
    for (std::size_t i = 0; i < deep.size(); ++i) {
        deep[i] = image(kDeep[i]);
        deep[i]->name = kDeep[i];
        place(*deep[i], kDeepOnPuzzle[i], 2);
    }
    if (!Solved) {
        const bool stored = present("00");
        for (std::size_t i = 0; i < angles_.size(); ++i) {
            const vel::Value v = rec(craftDiscs()[i].id);
            angles_[i] = stored && v.isNumber() ? toDegrees(v.asNumber()) : craftDiscs()[i].start;
        }
        AddPuzzleSprite();
        spin("puzzle");
    } else {
        Unlocked = is("Unlocked", "Yes");
        for (int m = 0; m < 3; ++m) markOn[static_cast<std::size_t>(m)] = is(kMarkKeys[m], "yes");
        CurrentPage = is("CurrentPage", "One") ? "One" : "Two";
        MakePageOne();
        MakePageTwo();
        showPage(CurrentPage, false);
    }
    addBackButton();
    ambient().LoadSpaceHumPower(true, 999);
    firstVisitMusic(kSpaceShipPuzzleSongAfter, [&m = music()] { m.LoadSpeedDial(true, 1); });
}

void SpaceShipPuzzle::AddPuzzleSprite() {
    puzzleSprite = vel::make<vel::Container>();
    puzzleSprite->name = "puzzleSprite";
    puzzleSprite->touchable = false;
    for (auto& d : deep) puzzleSprite->addChild(d);
    for (std::size_t i = 0; i < textdisc.size(); ++i) {
        textdisc[i] = image(craftDiscs()[i].ring);
        textdisc[i]->name = "textdisc_0" + std::to_string(i);
        place(*textdisc[i], craftDiscs()[i].centre);
        puzzleSprite->addChild(textdisc[i]);
    }
    // Over the rings' signs and under the dials, whose open circles come to cover them.
    for (std::size_t i = 0; i < disc.size(); ++i) puzzleSprite->addChild(picture(windowKey(i)));
    for (std::size_t i = 0; i < disc.size(); ++i) {
        disc[i] = image(craftDiscs()[i].dial);
        disc[i]->name = "disc_0" + std::to_string(i);
        place(*disc[i], craftDiscs()[i].centre);
        disc[i]->alpha = static_cast<float>(kDialAlpha);
        disc[i]->rotation = static_cast<float>(toRadians(angles_[i]));
        puzzleSprite->addChild(disc[i]);
    }
    for (std::size_t i = 0; i < disc.size(); ++i) {
        auto name = image(nameKey(i));
        place(*name, craftDiscs()[i].centre);
        puzzleSprite->addChild(name);
    }
    puzzleSprite->addChild(picture("dial_help"));
    addChild(puzzleSprite);
    for (std::size_t i = 0; i < hit_disc.size(); ++i) hit_disc[i] = CreateHit("hit_" + std::string(craftDiscs()[i].id));
}

float SpaceShipPuzzle::touchAngle(std::size_t d, vel::Point p) const {
    const vel::Point c = craftDiscs()[d].centre;
    return static_cast<float>(std::atan2(p.y - c.y, p.x - c.x) * 180 / std::numbers::pi);
}

void SpaceShipPuzzle::TouchHandler(vel::Event& e) {
    if (Solved) TracedRoom::TouchHandler(e);
    else followTouch(e);
}

// The discs write each touch as it begins; the back button acts then.
void SpaceShipPuzzle::onTouchBegan(const vel::Touch& t) {
    logTouch(t.global);
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    const vel::Point p = t.global;
    for (std::size_t i = 0; i < hit_disc.size(); ++i) {
        if (!hits(hit_disc[i], p)) continue;
        sfx().PlaySFX_CosmicWindUp();
        MousePrevAngle = touchAngle(i, p);
        HandFlag = static_cast<int>(i);
        return;
    }
}

void SpaceShipPuzzle::onTouchMoved(vel::Point p) {
    if (HandFlag >= 0) DiscHandler(p);
}

// One degree a move, whichever way the finger travelled round the grabbed disc's centre, through the
// grabbed disc's row of the coupling table.
void SpaceShipPuzzle::DiscHandler(vel::Point p) {
    const auto grabbed = static_cast<std::size_t>(HandFlag);
    MouseCurrentAngle = touchAngle(grabbed, p);
    const int sense = MouseCurrentAngle > MousePrevAngle ? 1 : MouseCurrentAngle < MousePrevAngle ? -1 : 0;
    if (sense != 0)
        for (std::size_t i = 0; i < angles_.size(); ++i)
            if (const int c = discCoupling()[grabbed][i]) turn(i, sense * c);
    MousePrevAngle = MouseCurrentAngle;
}

void SpaceShipPuzzle::turn(std::size_t d, int degrees) {
    angles_[d] = wrapDegrees(angles_[d] + degrees);
    disc[d]->rotation = static_cast<float>(toRadians(angles_[d]));
}

// Whatever the touch began on: the test runs, then the six angles are written.
void SpaceShipPuzzle::onTouchEnded(vel::Point) {
    sfx().soundManager.stopSound("CosmicWindUp");
    MousePrevAngle = MouseCurrentAngle = 0;
    HandFlag = -1;
    Solve();
    saveAngles();
}

void SpaceShipPuzzle::saveAngles() {
    save({{"00", toRadians(angles_[0])}, {"01", toRadians(angles_[1])}, {"02", toRadians(angles_[2])},
          {"03", toRadians(angles_[3])}, {"04", toRadians(angles_[4])}, {"05", toRadians(angles_[5])}});
}

void SpaceShipPuzzle::Solve() {
    for (std::size_t i = 0; i < angles_.size(); ++i)
        if (!discInWindow(i, angles_[i])) return;
    Solved = true;
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    sfx().PlaySFX_CosmicProcess();
    save({{"Solved", "Yes"}, {"CurrentPage", "One"}});
    songIfQuiet(kSpaceShipPuzzleSongAfter, [&m = music()] { m.LoadXFiles(true, 1); });
    delayedCall(kRunSolveAfter, [this] { RunSolve(); });
}

void SpaceShipPuzzle::RunSolve() {
    spin("");
    tween(*puzzleSprite, kPuzzleOut).animate(puzzleSprite->propAlpha(), 0).onComplete([this] {
        MakePageOne();
        MakePageTwo();
        RemovePuzzle();
        addBackButton();  // above the pages
        CurrentPage = "One";
        showPage("One", true);
    });
    sfx().PlaySFX_CosmicProcess();
}

void SpaceShipPuzzle::RemovePuzzle() {
    for (auto& h : hit_disc) clearHit(h);
    for (auto& d : deep) addChild(d);  // kept for the pages
    removeChild(puzzleSprite.get(), true);
    puzzleSprite.reset();
}

void SpaceShipPuzzle::MakePageOne() {
    pageOneSprite = vel::make<vel::Container>();
    pageOneSprite->name = "pageOneSprite";
    pageOneSprite->touchable = false;
    pageOneSprite->alpha = 0;
    auto add = [&](const std::string& key, float alpha) {
        auto img = picture(key);
        img->alpha = alpha;
        pageOneSprite->addChild(img);
        return img;
    };
    add("info_01", 1);
    add("oven", 0.7f);
    pageSwitch = add(Unlocked ? "switch_closed" : "switch_open", 0.8f);
    pageOneMark = add("yellow_Mark", 0.7f);
    place(*pageOneMark, kPageMarkAt);
    add("white_highlight", 0.7f);
    auto flipped = add("white_highlight", 0.7f);
    flipped->scaleY = -1;
    flipped->y = 430;
    addChild(pageOneSprite);
}

void SpaceShipPuzzle::MakePageTwo() {
    pageTwoSprite = vel::make<vel::Container>();
    pageTwoSprite->name = "pageTwoSprite";
    pageTwoSprite->touchable = false;
    pageTwoSprite->alpha = 0;
    for (const char* key : {"info_02", "ship"}) {
        auto img = picture(key);
        img->alpha = key == std::string("ship") ? 0.7f : 1;
        pageTwoSprite->addChild(img);
    }
    for (int m = 0; m < 3; ++m) {
        auto& mark = marks[static_cast<std::size_t>(m)];
        mark = image(markOn[static_cast<std::size_t>(m)] ? "yellow_Mark" : "red_Mark");
        mark->name = std::string("mark_") + static_cast<char>('A' + m);
        mark->alpha = 0.7f;
        place(*mark, kMarkAt[m]);
        pageTwoSprite->addChild(mark);
    }
    addChild(pageTwoSprite);
}

// Only the shown page's hotspots are live, with the tab that turns the pages.
void SpaceShipPuzzle::makePageHits() {
    for (auto* h : {&hit_ChangePage, &hit_pageOne_switch, &hit_oven, &hit_pageTwo_one, &hit_pageTwo_two,
                    &hit_pageTwo_three, &hit_ship})
        clearHit(*h);
    hit_ChangePage = CreateHit("hit_ChangePage");
    if (CurrentPage == "One") {
        hit_pageOne_switch = CreateHit("hit_pageOne_switch");
        hit_oven = CreateHit("hit_oven");
    } else {
        hit_pageTwo_one = CreateHit("hit_pageTwo_one");
        hit_pageTwo_two = CreateHit("hit_pageTwo_two");
        hit_pageTwo_three = CreateHit("hit_pageTwo_three");
        hit_ship = CreateHit("hit_ship");
    }
}

// The deep discs go to the bottom of the page shown, at its places for them.
void SpaceShipPuzzle::showPage(const std::string& page, bool fade) {
    const bool one = page == "One";
    auto& shown = one ? pageOneSprite : pageTwoSprite;
    for (std::size_t i = 0; i < deep.size(); ++i) {
        shown->addChildAt(deep[i], static_cast<int>(i));
        place(*deep[i], kDeepOnPage[one ? 0 : 1][i], 2);
    }
    makePageHits();
    if (!fade) {
        shown->alpha = 1;
        spin(page);
        return;
    }
    tween(*shown, kPageFade).animate(shown->propAlpha(), 1).onComplete([this, page] {
        sfx().PlaySFX_ClickSciFiThree();
        setBusy(false);
        spin(page);
    });
}

void SpaceShipPuzzle::changePage() {
    auto& leaving = CurrentPage == "One" ? pageOneSprite : pageTwoSprite;
    CurrentPage = CurrentPage == "One" ? "Two" : "One";
    save("CurrentPage", CurrentPage);
    setBusy(true);
    spin("");
    tween(*leaving, kPageFade).animate(leaving->propAlpha(), 0).onComplete([this] { showPage(CurrentPage, true); });
}

void SpaceShipPuzzle::onTap(vel::Point p) {
    if (!Solved) return;
    if (hits(hit_ChangePage, p)) {
        sfx().PlaySFX_ClickSciFiTwo();
        changePage();
    } else if (CurrentPage == "Two") {
        if (hits(hit_pageTwo_one, p)) PageTwoClickHandler(0);
        else if (hits(hit_pageTwo_two, p)) PageTwoClickHandler(1);
        else if (hits(hit_pageTwo_three, p)) PageTwoClickHandler(2);
        else if (hits(hit_ship, p)) say(Unlocked ? kShipUnlockedLine : kShipLockedLine);
    } else {
        if (hits(hit_pageOne_switch, p)) {
            if (Unlocked) say(kSwitchLine);
            else PageOneClickHandler();
        } else if (hits(hit_oven, p)) {
            say(Unlocked ? kOvenUnlockedLine : kOvenLockedLine);
        }
    }
}

void SpaceShipPuzzle::PageTwoClickHandler(int m) {
    const auto i = static_cast<std::size_t>(m);
    sfx().PlaySFX_ClickSciFi();
    markOn[i] = !markOn[i];
    showPicture(*marks[i], markOn[i] ? "yellow_Mark" : "red_Mark");
    marks[i]->name = std::string("mark_") + static_cast<char>('A' + m);
    save(kMarkKeys[m], markOn[i] ? "yes" : "no");
}

void SpaceShipPuzzle::PageOneClickHandler() {
    if (!markOn[0] || !markOn[1] || !markOn[2]) {
        sfx().PlaySFX_ErrorTwo();
        say(kErrorLine);
        return;
    }
    setBusy(true);  // for good: the room leaves
    Unlocked = true;
    showPicture(*pageSwitch, "switch_closed");
    sfx().PlaySFX_ClickSciFi();
    sfx().PlaySFX_SuccessLow();
    save("Unlocked", "Yes");
    sfx().PlaySFX_ClickSciFi();
    sfx().PlaySFX_SuccessLow();
    sfx().PlaySFX_CosmicProcess();
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_CosmicWaffle();
        FadeOut("SpaceShipInterior", true);
    });
}

// The per-frame turning of the layer shown ("puzzle", "One", "Two"; "" stops it).
void SpaceShipPuzzle::spin(const std::string& what) {
    if (spin_) juggler().remove(spin_);
    spin_ = 0;
    if (what.empty()) return;
    const float deg = static_cast<float>(std::numbers::pi / 180);
    spin_ = juggler().everyFrame([this, what, deg](double) {
        deep[0]->rotation -= kDeepSpin * deg;
        deep[1]->rotation -= kDeepSpin * deg;
        deep[2]->rotation += kDeepSpin * deg;
        for (auto& d : deep) d->rotation = static_cast<float>(vel::wrapAngle(d->rotation));
        if (what == "puzzle") {
            textdisc[0]->rotation = static_cast<float>(vel::wrapAngle(textdisc[0]->rotation + kRingSpin * deg));
            for (std::size_t i : {1u, 3u, 4u}) textdisc[i]->rotation = textdisc[0]->rotation - kRingSpin * deg;
            for (std::size_t i : {2u, 5u}) textdisc[i]->rotation = textdisc[0]->rotation + kRingSpin * deg;
        } else if (what == "One") {
            pageOneMark->rotation = static_cast<float>(vel::wrapAngle(pageOneMark->rotation + kMarkSpin * deg));
        } else {
            for (auto& m : marks) m->rotation = static_cast<float>(vel::wrapAngle(m->rotation + kMarkSpin * deg));
        }
    });
}

VELLORIN_SCENE(SpaceShipPuzzle);

}  // namespace vellorin
