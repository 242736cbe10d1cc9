#include "screens/ingamescreens/submarine/SubmarineWirePuzzle.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kTangledLine = "These wires are badly tangled.";
constexpr const char* kJoinedLine = "The iron has already joined this wire.";
// Each break's own refusal, by colour; before the room has a record, every break gives the green one.
constexpr const char* kTornLines[] = {
    "The red wire is torn in two. It needs joining somehow.",
    "The yellow wire has snapped. I'll have to join the ends.",
    "This green wire is torn. It must be joined before it can carry power.",
    "The blue wire is broken through. The two ends need joining.",
};
constexpr int kGreen = 2;
constexpr double kFingerToEdge = 37, kDragLimit = 670, kLeaveAfter = 3, kSmokeIn = 1, kSmokeOut = 2.5;
constexpr double kSparkY = 6;

// Where each break's patch and smoke puff lie, by colour.
constexpr vel::Point kSolderPos[] = {{354, 118}, {644, 186}, {101, 298}, {453, 303}};
constexpr vel::Point kSmokePos[] = {{333, 0}, {620, 63}, {80, 170}, {431, 204}};
// Each patch, where it lies, covers its break to the break's right and lower edges.
constexpr vel::Point kSolderSize[] = {{66, 42}, {60, 64}, {67, 55}, {65, 63}};
// A wire hangs from the top edge; a contact takes its end, the lower wire runs on beneath it.
constexpr float kWireMiddle = 36, kContactY = 99, kLowerWireY = 146;

std::string colourOf(int c) { return wireEnds()[static_cast<std::size_t>(c)].colour; }
std::string wireKey(int c) { return "wire_" + colourOf(c) + "_x"; }
std::string solderKey(int c) { return "solder_" + colourOf(c); }

std::uint32_t wireInk(std::string_view colour) {
    static const std::pair<std::string_view, std::uint32_t> inks[] = {
        {"red", 0xE02020}, {"yellow", 0xF0D000}, {"green", 0x20B040}, {"blue", 0x2060E0}};
    for (const auto& [c, rgb] : inks)
        if (c == colour) return rgb;
    return 0x1A1A1A;
}

}  // namespace

// Along the top the four contacts, each where a wire clicks in there (its middle where a wire's middle
// then hangs), and beneath each the lower wire of the colour that belongs on it.
std::vector<PlanMark> SubmarineWirePuzzle::contactMarks() {
    std::vector<PlanMark> marks;
    for (const auto& c : wireContacts()) {
        const float x = static_cast<float>(c.snapX) + kWireMiddle;
        marks.push_back({"\u25BC contact", {x, kContactY}, 12, 0xC87533});
        marks.push_back({"\u2588\u2588\n" + std::string(c.colour) + "\nwire\n\u2588\u2588", {x, kLowerWireY}, 13, wireInk(c.colour)});
    }
    return marks;
}

// Each break named on its patch's place, wholly under the patch, which hides the words once it is
// joined; then the contacts and the lower wiring.
std::vector<PlanMark> SubmarineWirePuzzle::paintedMarks() {
    std::vector<PlanMark> marks;
    for (int c = 0; c < 4; ++c) {
        const vel::Point at{kSolderPos[c].x + kSolderSize[c].x / 2, kSolderPos[c].y + kSolderSize[c].y / 2};
        marks.push_back({colourOf(c) + "\nbreak", at, 13, wireInk(colourOf(c))});
    }
    for (auto& m : contactMarks()) marks.push_back(std::move(m));
    return marks;
}

const MediaPlan SubmarineWirePuzzle::plan = [] {
    MediaPlan p;
    p.name = "SubmarineWirePuzzle";
    p.title = "Behind the console's panel";
    p.files = roomFiles("SubmarineWirePuzzle", "submarineWirePuzzle",
                        {"submarineWirePuzzle_bg.jpg", "SubmarineWirePuzzle_Sprite.png", "SubmarineWirePuzzle_Sprite.xml",
                         "SubmarineWirePuzzle_Sprite_02.png", "SubmarineWirePuzzle_Sprite_02.xml"});
    const std::string props = "SubmarineWirePuzzle_Sprite", fx = "SubmarineWirePuzzle_Sprite_02";
    PlanPicture painting{"submarineWirePuzzle_bg", {0, 0}, {800, 512}, "",
                         "four contacts along the top; below, the painted wiring with a red, a yellow, a green and a blue break"};
    painting.marks = paintedMarks();
    // A patch, once joined, is the break's picture: it hides the painting's words for the break
    // beneath it and carries its own.
    auto patch = [&](int c) {
        return replacingWordsUnder(PlanPicture{solderKey(c), kSolderPos[c], kSolderSize[c], props, colourOf(c) + " joined",
                                               {}, {{"hit_" + solderKey(c)}}});
    };
    p.pictures = {
        painting,
        // A wire carries its colour where it goes as it is dragged.
        {"wire_red", {0, 0}, {64, 80}, props, "red wire", {}, {}, PlanArt::Auto, false, {{"red", {32, 70}, 11}}},
        {"wire_yellow", {0, 0}, {72, 80}, props, "yellow wire", {}, {}, PlanArt::Auto, false, {{"yellow", {35, 70}, 11}}},
        {"wire_green", {0, 0}, {82, 84}, props, "green wire", {}, {}, PlanArt::Auto, false, {{"green", {37, 73}, 11}}},
        {"wire_blue", {0, 0}, {82, 86}, props, "blue wire", {}, {}, PlanArt::Auto, false, {{"blue", {36, 73}, 11}}},
        patch(0),
        patch(1),
        patch(2),
        patch(3),
        [&fx] {
            // A puff that rises and clears by itself: a plain haze, no words over the wiring's.
            PlanPicture puff{"smoke", kSmokePos[0], {90, 110}, fx, "smoke"};
            puff.art = PlanArt::Effect;
            return puff;
        }(),
    };
    p.clips = {{"sparks_", 4, {100, 90}, fx, "sparks"}};
    p.hotspots = {
        {"hit_solder_red", "", {{333, 133}, {346, 107}, {403, 101}, {420, 127}, {409, 151}, {354, 160}}, "red break"},
        {"hit_solder_yellow", "", {{620, 189}, {641, 160}, {689, 172}, {704, 217}, {677, 250}, {628, 231}},
         "yellow break"},
        {"hit_solder_green", "", {{78, 291}, {140, 275}, {168, 298}, {161, 332}, {113, 353}, {83, 340}}, "green break"},
        {"hit_solder_blue", "", {{418, 310}, {433, 280}, {481, 280}, {506, 305}, {518, 340}, {498, 366}, {450, 362}},
         "blue break"},
        {"hit_wire_red", "", {{0, 0}, {56, 0}, {63, 32}, {62, 76}, {0, 78}}, "red wire", "wire_red_sprite"},
        {"hit_wire_yellow", "", {{0, 0}, {60, 0}, {70, 12}, {70, 58}, {62, 78}, {0, 78}, {0, 66}}, "yellow wire",
         "wire_yellow_sprite"},
        {"hit_wire_green", "", {{16, 0}, {81, 0}, {71, 33}, {63, 78}, {57, 82}, {7, 80}, {0, 49}}, "green wire",
         "wire_green_sprite"},
        {"hit_wire_blue", "", {{16, 0}, {81, 0}, {67, 64}, {55, 84}, {11, 80}, {0, 60}, {15, 28}}, "blue wire",
         "wire_blue_sprite"},
        {"hit_bg", "",
         {{73, 153}, {195, 90}, {606, 90}, {645, 153}, {724, 369}, {551, 403}, {134, 394}, {73, 369}}, "tangle"},
    };
    return p;
}();
static const bool kSubmarineWirePuzzlePlan = PlanRegistry::add(SubmarineWirePuzzle::plan);
static const bool kSubmarineWirePuzzleClues = PuzzleRegistry::add({
    "the wires behind the console",
    "SubmarineWirePuzzle",
    [] {
        std::string s;
        for (const auto& c : wireContacts()) s += (s.empty() ? "" : " ") + std::string(c.colour);
        return s;
    },
    {{"SubmarineWirePuzzle", ClueOn::PictureMarks, "submarineWirePuzzle_bg", "",
      [] { return markLines(SubmarineWirePuzzle::paintedMarks()); }}},
    [] {
        auto swapped = wireContacts();
        std::swap(swapped[0].colour, swapped[3].colour);
        return holding<ClueOverride<std::array<WireContact, 4>>>(wireContactsTable(), swapped);
    },
});

void SubmarineWirePuzzle::onLoadAssets() {
    setBackground("submarineWirePuzzle_bg");
    // Drawn blue, green, yellow, red from the bottom: red lies over the others.
    for (int c = 3; c >= 0; --c) {
        Wire& w = wires[static_cast<std::size_t>(c)];
        const vel::Value stored = rec(wireKey(c));
        w.x = stored.isNumber() ? stored.asNumber() : wireEnds()[static_cast<std::size_t>(c)].startX;
        w.sprite = vel::make<vel::Container>();
        w.sprite->name = "wire_" + colourOf(c) + "_sprite";
        w.sprite->x = static_cast<float>(w.x);
        w.sprite->touchable = false;
        w.sprite->addChild(image("wire_" + colourOf(c)));
        addChild(w.sprite);
    }
    for (int c : {3, 2, 0, 1}) {  // blue, green, red, yellow
        SolderAttached[static_cast<std::size_t>(c)] = is(solderKey(c), "Attached");
        solder[static_cast<std::size_t>(c)] = picture(solderKey(c));
        solder[static_cast<std::size_t>(c)]->alpha = SolderAttached[static_cast<std::size_t>(c)] ? 1 : 0;
    }
    spark_mc = clip("sparks_", 9, true, false);
    spark_mc->y = kSparkY;
    spark_mc->alpha = 0;
    for (int c : {3, 0, 1, 2}) {  // blue, red, yellow, green
        auto s = image("smoke", kSmokePos[c].x, kSmokePos[c].y);
        s->alpha = 0;
        addChild(s);
        smoke[static_cast<std::size_t>(c)] = s;
    }

    for (int c = 0; c < 4; ++c) {
        hit_solder[static_cast<std::size_t>(c)] = CreateHit("hit_" + solderKey(c));
        Wire& w = wires[static_cast<std::size_t>(c)];
        w.hit = CreateHitIn(*w.sprite, "hit_wire_" + colourOf(c));
    }
    hit_bg = CreateHit("hit_bg");
    addBackButton();
}

// Drags follow the first touch on the room from its beginning to its end.
void SubmarineWirePuzzle::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty()) return;
    const vel::Touch& t = touches.front();
    if (busy()) {
        if (t.phase == vel::TouchPhase::Ended && touchId_ == t.id) touchId_.reset();  // forget it, doing nothing
        return;
    }
    if (t.phase == vel::TouchPhase::Began) {
        if (touchId_) return;
        touchId_ = t.id;
        onBegan(t);
        return;
    }
    if (!touchId_ || *touchId_ != t.id) return;
    if (t.phase == vel::TouchPhase::Moved) {
        if (WireFlag && !Solved) WireHandler(t.global.x);
        return;
    }
    touchId_.reset();
    sfx().soundManager.stopSound("Spark");
    SolderFlag.reset();
    WireUpHandler();
}

void SubmarineWirePuzzle::onBegan(const vel::Touch& t) {
    if (isBackTouch(t)) {
        sfx().PlaySFX_Powm();
        purge();  // this room's smoke, sparks and pending return: nobody else's
        FadeOut("SubmarineConsole", true);
        return;
    }
    const vel::Point p = t.global;
    for (int c = 0; c < 4; ++c)
        if (hits(hit_solder[static_cast<std::size_t>(c)], p)) {
            SolderFlag = c;
            SolderHandler(c);
            return;
        }
    if (Solved) return;
    for (int c = 0; c < 4; ++c)
        if (hits(wires[static_cast<std::size_t>(c)].hit, p)) {
            WireFlag = c;
            return;
        }
    if (hits(hit_bg, p)) say(kTangledLine);
}

void SubmarineWirePuzzle::SolderHandler(int c) {
    const std::size_t i = static_cast<std::size_t>(c);
    if (record() && is(solderKey(c), "Attached")) {
        say(kJoinedLine);
        return;
    }
    if (!armed("item_Solder")) {
        say(kTornLines[record() ? c : kGreen]);
        return;
    }
    sfx().PlaySFX_SizzleTwo();
    SolderAttached[i] = true;
    solder[i]->alpha = 1;
    save(solderKey(c), "Attached");
    SmokeIn(c);
    // The iron goes with the fourth joint, wherever the wires hang.
    if (SolderAttached[0] && SolderAttached[1] && SolderAttached[2] && SolderAttached[3])
        inventory()->removeItemFromInventory("item_Solder", "item_Solder");
    Solve();
}

void SubmarineWirePuzzle::SmokeIn(int c) {
    vel::Image& s = *smoke[static_cast<std::size_t>(c)];
    s.alpha = 0;
    tween(s, kSmokeIn).animate(s.propAlpha(), 1).onComplete([this, &s] {
        tween(s, kSmokeOut).animate(s.propAlpha(), 0);
    });
}

void SubmarineWirePuzzle::WireHandler(double touchX) {
    if (touchX >= kDragLimit) return;
    Wire& w = wires[static_cast<std::size_t>(*WireFlag)];
    w.x = touchX - kFingerToEdge;
    w.sprite->x = static_cast<float>(w.x);
    const int zone = contactAt(w.x);
    if (zone < 0) {
        stopSparks();
        return;
    }
    if (!sfx().soundManager.soundIsPlaying("Spark")) sfx().PlaySFX_Spark();
    spark_mc->x = static_cast<float>(wireContacts()[static_cast<std::size_t>(zone)].sparkX);
    spark_mc->alpha = 1;
    spark_mc->play();
}

void SubmarineWirePuzzle::stopSparks() {
    sfx().soundManager.stopSound("Spark");
    spark_mc->alpha = 0;
    spark_mc->stop();
}

void SubmarineWirePuzzle::WireUpHandler() {
    if (!WireFlag) return;
    const int c = *WireFlag;
    WireFlag.reset();
    spark_mc->stop();
    spark_mc->alpha = 0;
    Wire& w = wires[static_cast<std::size_t>(c)];
    const int zone = contactAt(w.x);
    if (zone >= 0) {
        w.x = wireContacts()[static_cast<std::size_t>(zone)].snapX;
        w.sprite->x = static_cast<float>(w.x);
    }
    saveWire(c);
    if (zone >= 0) Solve();
}

void SubmarineWirePuzzle::saveWire(int c) { save(wireKey(c), wires[static_cast<std::size_t>(c)].x); }

void SubmarineWirePuzzle::Solve() {
    for (bool joined : SolderAttached)
        if (!joined) return;
    // Any number of wires may share a contact: only each contact's own wire counts.
    for (const auto& contact : wireContacts())
        if (wires[static_cast<std::size_t>(wireIndex(contact.colour))].x != contact.snapX) return;
    sfx().PlaySFX_BigLights();
    setBusy(true);
    Solved = true;
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_EnergyPulse();
        setBusy(false);
        FadeOut("SubmarineConsole", true);
    });
}

VELLORIN_SCENE(SubmarineWirePuzzle);

}  // namespace vellorin
