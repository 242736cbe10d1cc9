// The hatch's panel: its lines while dark, the hand that wakes it (7.2 s, busy), the five wheels
// turned by drags half a degree a move and stored in radians within a half turn, the solve at a touch
// end and the way back to the hatch; and the wheel's art, whose letters stand at the mark in their
// windows.
#include <numbers>

#include "CraftPlay.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/spacecraft/SpaceShipDoorPuzzle.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"

namespace vellorin {
namespace {

using testing::Record;

class Panel : public testing::CraftPlay {
protected:
    // Gives the room as the panel's own class. A throw names the trouble if another room is up,
    // where a null pointer would crash the test. Ask for it anew after each entry, since the
    // reference belongs to the room now on screen.
    SpaceShipDoorPuzzle& panel() {
        if (auto* p = dynamic_cast<SpaceShipDoorPuzzle*>(room())) return *p;
        throw std::runtime_error("the door panel is not on screen");
    }
    // The room keeps its angles in whole quarter degrees. Dividing by a double keeps the fraction:
    // 279 quarters give 69.75 degrees.
    double degrees(std::size_t wheel) { return panel().wheelAngle(wheel) / double(kQuartersPerDegree); }
    // The record holds radians, not quarters. The record and the key must exist, so call this only
    // after a touch end has stored them.
    double stored(const char* key) { return recordNamed("SpaceShipDoorPuzzle")->at(key).asNumber(); }
    static std::string wheel(std::size_t n) { return "hit_disc_0" + std::to_string(n); }
    // Moves that take wheel `n` from where it stands to the middle of its window, upwards or downwards.
    int movesToWindow(std::size_t n) {
        const DoorGlyph& g = craftDoorGlyphs()[n];
        // The middle is rounded down to a whole degree: for the window 91 to 100 it is 95.5, so
        // the target is 95.
        const double target = std::floor((g.windowFrom + g.windowTo) / 2);
        // The difference is brought within a half turn so that the drag takes the shorter way.
        // Wheel 4 starts at -138.5: 95 - (-138.5) is 233.5, which becomes -126.5, or -253 moves.
        double d = target - degrees(n);
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        // Two moves make one degree. A wheel standing on an odd quarter can't land on the target
        // itself; rounding leaves it a quarter degree away, well inside the window.
        return static_cast<int>(std::lround(d * 2));
    }
};

TEST_F(Panel, DarkEveryWheelsPlaceSpeaksAndTheHandShowsItsProjection) {
    seedItems({"item_Shell"});
    enter("SpaceShipDoorPuzzle");
    for (std::size_t n = 0; n < 5; ++n) {
        // The pointer is checked first, since a missing picture would otherwise crash the test on
        // the next line.
        ASSERT_TRUE(pictureOf("disc_0" + std::to_string(n)));
        EXPECT_EQ(pictureOf("disc_0" + std::to_string(n))->alpha, 0);
    }
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < 5; ++n) {
        tapOn(wheel(n));
        lines.push_back(line());
        hushLine();
    }
    // Five places share three lines: places 1 and 3 say the same one, 2 and 4 another, and place 0
    // has its own.
    EXPECT_EQ(lines[1], lines[3]);
    EXPECT_EQ(lines[2], lines[4]);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
    arm("item_Shell");
    tapOn("hit_hand");
    EXPECT_NE(line(), "");
    // Neither the looks nor the wrong item on the hand's place may make a record.
    EXPECT_FALSE(recordOf("SpaceShipDoorPuzzle"));
    EXPECT_FALSE(sounds("ambient", "Crows"));
}

TEST_F(Panel, TheHandWakesTheHaloAndTheWheelsOneAfterAnother) {
    seedItems({"item_AlienHand"});
    enter("SpaceShipDoorPuzzle");
    arm("item_AlienHand");
    tapOn("hit_hand");
    for (const char* fx : {"Thump", "CosmicWaffle", "OhmTwo"}) EXPECT_TRUE(sounds("sfx", fx)) << fx;
    EXPECT_EQ(text("HandAttached"), "Yes");
    EXPECT_FALSE(holds("item_AlienHand"));
    ASSERT_TRUE(pictureOf("hand"));
    EXPECT_EQ(pictureOf("hand")->alpha, 1);
    EXPECT_TRUE(busy());
    // At 2.3 s the last wheel has begun to show and the one before it has not, so the wheels wake
    // from 4 downwards and not together.
    game->wait(2.3);
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    ASSERT_TRUE(pictureOf("disc_04"));
    EXPECT_GT(pictureOf("disc_04")->alpha, 0);
    ASSERT_TRUE(pictureOf("disc_03"));
    EXPECT_EQ(pictureOf("disc_03")->alpha, 0);
    tapBack();
    EXPECT_EQ(sceneName(), "SpaceShipDoorPuzzle");
    // This brings the waiting to 7.2 s, the length of the waking, when the room must be free
    // again.
    game->wait(4.9);
    EXPECT_FALSE(busy());
    for (std::size_t n = 0; n < 5; ++n) {
        ASSERT_TRUE(pictureOf("disc_0" + std::to_string(n)));
        EXPECT_EQ(pictureOf("disc_0" + std::to_string(n))->alpha, 1);
        // Waking only fades the wheels in; each must still stand at its start angle.
        EXPECT_EQ(panel().wheelAngle(n), doorWheels()[n].start);
    }
    game->wait(0.6);
    EXPECT_TRUE(sounds("music", "SciFiWhistle"));
}

TEST_F(Panel, EachMoveTurnsHalfADegreeAndEveryTouchEndStoresTheRecord) {
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    enter("SpaceShipDoorPuzzle");
    // Six moves turn wheel 0 from 0 to 3 degrees, and ten back take it to -2. The angle is stored
    // at the end of each drag.
    dragWheel(wheel(0), 6);
    EXPECT_DOUBLE_EQ(degrees(0), 3);
    EXPECT_DOUBLE_EQ(stored("Disc_00"), 3 * std::numbers::pi / 180);
    dragWheel(wheel(0), -10);
    EXPECT_DOUBLE_EQ(degrees(0), -2);
    EXPECT_FALSE(sounds("sfx", "CosmicWindUp")) << "stopped at the touch end";

    // A long stroke counts as one move.
    const vel::Point p = at(wheel(1));
    // The touch is played by hand here, because the length of a single stroke matters. A frame
    // after each step lets the room handle it before the next.
    game->touchBegin(p);
    game->frame();
    EXPECT_TRUE(sounds("sfx", "CosmicWindUp"));
    game->touchMove({p.x, p.y - 200});
    game->frame();
    game->touchMove({p.x, p.y - 200});  // unchanged: no turn
    game->frame();
    game->touchEnd({p.x, p.y - 200});
    game->frame();
    // One half-degree move for 200 units of travel. At 69.75 the wheel stands on an odd quarter,
    // and since a move is two quarters it stays on odd ones.
    EXPECT_DOUBLE_EQ(degrees(1), 69.75);

    ASSERT_TRUE(recordOf("SpaceShipDoorPuzzle"));
    // The number of keys is noted before the tap, so that a touch end off the wheels can be shown
    // to add none.
    const std::size_t keys = recordOf("SpaceShipDoorPuzzle")->size();
    game->tap({565, 110});  // a touch that began on nothing
    EXPECT_EQ(sceneName(), "SpaceShipDoorPuzzle");
    ASSERT_TRUE(recordOf("SpaceShipDoorPuzzle"));
    EXPECT_EQ(recordOf("SpaceShipDoorPuzzle")->size(), keys);
    EXPECT_EQ(text("Solved"), "");
}

TEST_F(Panel, WheelFourReachesItsWindowEitherWayAcrossTheHalfTurn) {
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    enter("SpaceShipDoorPuzzle");
    // Down from -138.5 by 121.5 degrees gives -260, which wraps to 100, the upper bound of the
    // window.
    dragWheel(wheel(4), -243);
    EXPECT_DOUBLE_EQ(degrees(4), 100);
    EXPECT_TRUE(wheelInWindow(4, panel().wheelAngle(4)));
    // The stored angle must be the wrapped one: 100 degrees, positive and no more than pi, rather
    // than -260.
    EXPECT_GT(stored("Disc_04"), 0);
    EXPECT_LE(stored("Disc_04"), std::numbers::pi);

    game->quit();
    // Seeding the record without angles puts the wheel back at its start for the way round the
    // other side.
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    enter("SpaceShipDoorPuzzle");
    // Up from -138.5 by 229.5 degrees gives 91, the lower bound, with no wrap needed; a single
    // move back then leaves the window.
    dragWheel(wheel(4), 459);
    EXPECT_DOUBLE_EQ(degrees(4), 91);
    EXPECT_TRUE(wheelInWindow(4, panel().wheelAngle(4)));
    dragWheel(wheel(4), -1);
    EXPECT_FALSE(wheelInWindow(4, panel().wheelAngle(4))) << "90.5 lies outside";
}

TEST_F(Panel, StoredAnglesComeBackExactly) {
    // In degrees these are 125, -59.25, 180, -180 and 0.5. Both ends of the half turn are
    // included, so a stored -180 must not come back as 180.
    const double angles[] = {quartersToRadians(500), quartersToRadians(-237), quartersToRadians(720),
                             quartersToRadians(-720), quartersToRadians(2)};
    Record r{{"HandAttached", "Yes"}};
    for (std::size_t n = 0; n < 5; ++n) r.emplace_back(doorWheels()[n].key, angles[n]);
    seedRecord("SpaceShipDoorPuzzle", r);
    enter("SpaceShipDoorPuzzle");
    for (std::size_t n = 0; n < 5; ++n) {
        ASSERT_TRUE(pictureOf("disc_0" + std::to_string(n)));
        EXPECT_FLOAT_EQ(pictureOf("disc_0" + std::to_string(n))->rotation, static_cast<float>(angles[n]));
        // A drag of no moves is only a touch and its end: it stores the record again, which must
        // not shift any angle by rounding.
        dragWheel(wheel(n), 0);
        EXPECT_DOUBLE_EQ(stored(doorWheels()[n].key), angles[n]);
    }
}

TEST_F(Panel, SetByDragsTheFiveWheelsSolveThePanelAndTheHatchOpens) {
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    enter("SpaceShipDoorPuzzle");
    for (std::size_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        // Checked before each drag, so the panel can't count as solved with fewer than five wheels
        // set.
        EXPECT_EQ(text("Solved"), "");
        dragWheel(wheel(n), movesToWindow(n));
        EXPECT_TRUE(wheelInWindow(n, panel().wheelAngle(n))) << degrees(n);
    }
    EXPECT_EQ(text("Solved"), "Yes");
    for (const char* fx : {"Click", "ComputerBeepsTwo", "CosmicWaffle"}) EXPECT_TRUE(sounds("sfx", fx)) << fx;
    EXPECT_TRUE(busy());
    // The way back comes between 1.9 and 2.1 s after the solve.
    game->wait(1.9);
    EXPECT_EQ(sceneName(), "SpaceShipDoorPuzzle");
    game->wait(0.2);
    EXPECT_EQ(sceneName(), "RavineSpaceShipDoor");
    game->wait(0.3);
    // The hatch finds the panel solved and no Door entry of its own, so it starts its opening.
    EXPECT_TRUE(busy()) << "the hatch opens";
}

TEST_F(Panel, EveryWindowBoundHoldsExactly) {
    for (std::size_t n = 0; n < 5; ++n) {
        const DoorGlyph& g = craftDoorGlyphs()[n];
        // Bounds in quarters: the window 122 to 129 becomes 488 to 516. Both ends count as inside,
        // while 487 and 517 are outside.
        const int from = static_cast<int>(g.windowFrom * kQuartersPerDegree), to = static_cast<int>(g.windowTo * kQuartersPerDegree);
        EXPECT_TRUE(wheelInWindow(n, from)) << n;
        EXPECT_TRUE(wheelInWindow(n, to)) << n;
        EXPECT_FALSE(wheelInWindow(n, from - 1)) << n;
        EXPECT_FALSE(wheelInWindow(n, to + 1)) << n;
        // One move past 180 degrees must come out at -179.5 and not at 180.5.
        EXPECT_EQ(wrapQuarters(720 + kWheelMove), -720 + kWheelMove);
        // Radians are rounded back to the very same quarter, so saving and loading can't push a
        // wheel over a bound.
        EXPECT_EQ(radiansToQuarters(quartersToRadians(from)), from);
    }
}

TEST_F(Panel, TheShippedWindowsInWholeDegrees) {
    // The solving and bound tests read the windows from the table itself, so a changed number
    // there could pass them. These written-out values pin it.
    const std::pair<double, double> windows[] = {{122, 129}, {-60, -53}, {50, 58}, {-127, -120}, {91, 100}};
    for (std::size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(craftDoorGlyphs()[n].windowFrom, windows[n].first);
        EXPECT_EQ(craftDoorGlyphs()[n].windowTo, windows[n].second);
    }
}

TEST_F(Panel, AResumedSolvedPanelSolvesAgainAtItsFirstTouchEnd) {
    Record r{{"HandAttached", "Yes"}, {"Solved", "Yes"}};
    for (std::size_t n = 0; n < 5; ++n) {
        // Each wheel in the middle of its window, in quarter degrees.
        const DoorGlyph& g = craftDoorGlyphs()[n];
        // No rounding down is needed here, as the middle falls on a whole quarter: 125.5 degrees
        // is 502 quarters.
        r.emplace_back(doorWheels()[n].key, quartersToRadians(static_cast<int>(std::lround((g.windowFrom + g.windowTo) / 2 * kQuartersPerDegree))));
    }
    seedRecord("SpaceShipDoorPuzzle", r);
    enter("SpaceShipDoorPuzzle");
    // Entering with a solved record doesn't leave the room by itself. The wheels are checked at a
    // touch end, wherever the touch was, and that starts the way back.
    game->tap({565, 110});  // off every wheel and the hand
    EXPECT_TRUE(sounds("sfx", "CosmicWaffle"));
    game->wait(2.1);
    EXPECT_EQ(sceneName(), "RavineSpaceShipDoor");
}

TEST_F(Panel, TheWakingWhileASongPlaysStartsNone) {
    seedItems({"item_AlienHand"});
    enter("SpaceShipDoorPuzzle");
    music().LoadSunShine(true, 1);
    arm("item_AlienHand");
    tapOn("hit_hand");
    game->wait(7.3);
    EXPECT_FALSE(busy());
    // 8.3 s in all, past the 7.8 s by which SciFiWhistle is heard in a quiet room.
    game->wait(1);
    EXPECT_FALSE(sounds("music", "SciFiWhistle"));
}

// The wheel's art: turned to the middle of its window, each wheel shows its glyph's letter at the mark
// on its left, and no other letter lies near the mark anywhere within the window.
TEST_F(Panel, TheWheelArtBringsEachLetterToTheMarkInItsWindow) {
    enter("SpaceShipDoorPuzzle");
    ASSERT_TRUE(room());
    const PlanPicture* art = plannedPicture("wheels");
    ASSERT_TRUE(art);
    auto angleOf = [&](const PlanMark& m) {
        // The direction of a letter from the wheel's pivot, in degrees; 180 points to the left,
        // where the mark is.
        return std::atan2(m.at.y - kWheelPivot.y, m.at.x - kWheelPivot.x) * 180 / std::numbers::pi;
    };
    for (const auto& g : craftDoorGlyphs()) {
        SCOPED_TRACE(g.letter);
        int found = 0;
        for (const auto& m : art->marks) {
            // Where this letter stands at each turn of the window, measured from the mark (180 degrees).
            for (double turn = g.windowFrom; turn <= g.windowTo; turn += 0.5) {
                // How far the turned letter stands from the mark. With the wheel at 125, a letter
                // drawn at 55 gives 55 + 125 - 180 = 0 and stands right on it.
                double off = angleOf(m) + turn - 180;
                while (off > 180) off -= 360;
                while (off < -180) off += 360;
                // The exact comparison works because the bounds are whole degrees and steps of 0.5
                // carry no rounding error, so the loop hits the middle once for each mark.
                if (m.text == g.letter && turn == std::floor((g.windowFrom + g.windowTo) / 2)) {
                    EXPECT_LT(std::abs(off), 1.0);
                    ++found;
                }
                if (m.text != g.letter) {
                    // Other letters must keep more than 10 degrees away at every step of the
                    // window, so the player can't read a wrong one there.
                    EXPECT_GT(std::abs(off), 10.0) << m.text << " near the mark at " << turn;
                }
            }
        }
        // Exactly one: zero would mean the letter is missing from the art, two that it is drawn
        // twice.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
}  // namespace vellorin
