// The red chamber and the triangle's close-up: lit or dark by the prism, the skull wall seen from afar,
// the first-visit song, look lines on their counters, and the clue marked as seen.
#include <algorithm>
#include <set>

#include "ChambersFixture.hpp"
#include "screens/ingamescreens/chambers/ChamberRedTriangle.hpp"

namespace vellorin {
namespace {

// Checks how the red chamber and the triangle's close-up follow records kept by other rooms. The
// prism's record decides the light, and with it the backgrounds, the picture variants and the look
// lines; the skull wall's record decides which skulls, triangle and slime are seen from afar and
// which lines the lit triangle gives. Tests seed these records before entering and enter again
// after a change. Those about the song walk in from the hub instead, since its delay runs from the
// frame that builds the room.
class RedWing : public testing::ChamberPlay {};

// Whether `p` lies inside the outline (even-odd).
bool inside(vel::Point p, const std::vector<vel::Point>& outline) {
    bool in = false;
    // `j` trails `i` and starts at the last vertex, so the closing edge is tested too. For an
    // empty outline the start value of `j` wraps round, but the loop never runs and the result is
    // false.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const vel::Point a = outline[i], b = outline[j];
        // The first test keeps only edges that cross the height of `p`, so b.y - a.y is never zero
        // in the division. Each such edge to the right of `p` flips the result: for the square
        // (0,0), (4,0), (4,4), (0,4) and p = (1,1), only the edge at x = 4 does, giving true.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

TEST_F(RedWing, DarkTheChamberIsWhiteAndSilent) {
    seedRecord("ChamberRedSkulls", {{"Pos01", "alien"}, {"Pos03", "human"}, {"Solved", "Yes"}});
    walkInto("Chamber", "chamberRed_bg", "hit_Red");
    EXPECT_TRUE(showsKey("skulls_pos_01_alien_white"));
    EXPECT_TRUE(showsKey("skulls_pos_03_human_white"));
    // The record has no Pos02, and the picture may be either absent or hidden.
    EXPECT_FALSE(pictureOf("skulls_pos_02_alien_white") && showsKey("skulls_pos_02_alien_white"));
    EXPECT_TRUE(showsKey("skulls_triangle_white"));
    EXPECT_FALSE(showsKey("skulls_slime_white"));
    // Longer than the delay of the lit visit's song, so silence here means that none was started.
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
    // A dark visit leaves no record, so it does not use up the first lit one.
    EXPECT_FALSE(recordOf("ChamberRed"));
}

TEST_F(RedWing, TheFirstLitVisitWithoutASongStartsDeepSpaceOnce) {
    seedLit(Colour::Red);
    // Slimed without Solved is enough for the slime to be seen from afar.
    seedRecord("ChamberRedSkulls", {{"Pos02", "hominid"}, {"Slimed", "Yes"}});
    walkInto("Chamber", "chamberRed_bg_lit", "hit_Red");
    EXPECT_TRUE(showsKey("skulls_pos_02_hominid_red"));
    EXPECT_TRUE(showsKey("skulls_slime_red"));
    // Written when the room is built, before the song is heard between 1.4 and 1.6 s later.
    EXPECT_TRUE(recorded("ChamberRed", "FirstTime", "Yes"));
    game->wait(1.4);
    EXPECT_FALSE(sounds("music", "DeepSpace"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("music", "DeepSpace"));
}

TEST_F(RedWing, ALitVisitWhileASongPlaysWaitsForTheNextSilentOne) {
    seedLit(Colour::Red);
    enter("Chamber");
    // Started in the hub, so a song is already playing when the red chamber is built.
    music().LoadSubBop(true, 1);
    game->wait(0.2);
    tapFirst("hit_Red");
    game->wait(2);
    // FirstTime stays unwritten, which leaves the song for a later visit.
    EXPECT_FALSE(recordOf("ChamberRed"));
    EXPECT_FALSE(sounds("music", "DeepSpace"));
}

TEST_F(RedWing, TheWallsCycleThreeLinesByTheLightFromTheStartOnEveryEntry) {
    enter("ChamberRed");
    std::vector<std::string> dark;
    // Four taps prove a cycle of three: the first three lines all differ and the fourth equals the
    // first.
    for (int i = 0; i < 4; ++i) dark.push_back(lineOf("hit_room"));
    EXPECT_EQ(std::set<std::string>(dark.begin(), dark.begin() + 3).size(), 3u);
    EXPECT_EQ(dark[3], dark[0]);
    seedLit(Colour::Red);
    enter("ChamberRed");
    const std::string lit = lineOf("hit_room");
    EXPECT_NE(lit, dark[0]);
    // The lit line is looked for among all the dark ones, so the two sets may not share it.
    EXPECT_EQ(std::count(dark.begin(), dark.end(), lit), 0);
}

TEST_F(RedWing, TheWaysOutAreSilentCrossFades) {
    const std::pair<const char*, const char*> ways[] = {{"hit_skulls", "ChamberRedSkulls"},
                                                        {"hit_triangle", "ChamberRedTriangle"}};
    for (const auto& [hotspot, target] : ways) {
        SCOPED_TRACE(hotspot);
        // Each way out leaves the room, so every round has to enter it afresh.
        enter("ChamberRed");
        expectWayOut(first(hotspot), target);
        EXPECT_FALSE(sounds("sfx", "Powm"));
    }
    enter("ChamberRed");
    expectBackArrowTo("Chamber");
}

TEST_F(RedWing, TheTriangleInTheDarkShowsNoCirclesAndMarksNothing) {
    enter("ChamberRedTriangle");
    EXPECT_TRUE(showsKey("chamberRedTriangle_bg"));
    EXPECT_FALSE(recordOf("ChamberRedTriangle"));
    // Declarators are evaluated from left to right, so these are the first, second and third taps;
    // the third repeating the first makes a cycle of two.
    const std::string a = lineOf("hit_triangle"), b = lineOf("hit_triangle"), c = lineOf("hit_triangle");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
}

TEST_F(RedWing, TheLitTriangleCarriesTheClueAndMarksItSeen) {
    seedLit(Colour::Red);
    enter("ChamberRedTriangle");
    EXPECT_TRUE(showsKey("chamberRedTriangle_bg_lit"));
    EXPECT_TRUE(recorded("ChamberRedTriangle", "SeenIt", "Yes"));
    ASSERT_TRUE(room());
    const PlanPicture* art = plannedPicture("chamberRedTriangle_bg_lit");
    ASSERT_TRUE(art);
    // Each niche's skull drawn as a circle as large as its brain, in the triangle's corner where the
    // niche lies on the skull wall, with its words; and nothing of them in the dark.
    const PlanHotspot* triangle = testing::planOf("ChamberRedTriangle").hotspot("hit_triangle");
    ASSERT_TRUE(triangle);
    std::vector<const PlanMark*> circles;
    // Picks out the circle marks in the plan's order. The checks below pair circle i with niche i,
    // so the plan must list its circles in the order of skullNicheOrder().
    for (const auto& m : art->marks)
        if (m.text == "\u25CF") circles.push_back(&m);
    // Stops the test here if the number is wrong, before circles[i] is read below.
    ASSERT_EQ(circles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const SkullNiche& n = skullNicheOrder()[i];
        const Skull* skull = skullByWord(n.skull);
        ASSERT_TRUE(skull);
        EXPECT_FLOAT_EQ(circles[i]->size, skull->circleSize) << n.place;
        EXPECT_EQ(circles[i]->at, ChamberRedTriangle::cornerOf(n.place)) << n.place;
        EXPECT_TRUE(inside(circles[i]->at, triangle->outline)) << n.place;
        EXPECT_TRUE(std::any_of(art->marks.begin(), art->marks.end(), [&](const PlanMark& m) { return m.text == skull->circle; }));
    }
    const vel::Point top = ChamberRedTriangle::cornerOf("top"), left = ChamberRedTriangle::cornerOf("lower left"),
                     right = ChamberRedTriangle::cornerOf("lower right");
    // y grows downwards, so the top corner has the smaller y.
    EXPECT_LT(top.y, left.y);
    EXPECT_LT(left.x, top.x);
    EXPECT_LT(top.x, right.x);
    // skulls() must run from the largest circle to the smallest.
    EXPECT_GT(skulls()[0].circleSize, skulls()[1].circleSize);
    EXPECT_GT(skulls()[1].circleSize, skulls()[2].circleSize);
    // The clue belongs to the lit picture alone; the dark one carries no marks at all.
    EXPECT_TRUE(plannedPicture("chamberRedTriangle_bg")->marks.empty());
}

// The circles-appeared pair before the solve, the brain-size pair after it; one counter for both,
// which the wall does not move.
TEST_F(RedWing, TheLitTriangleAnswersByTheSkullWallOnOneCounter) {
    seedLit(Colour::Red);
    enter("ChamberRedTriangle");
    const std::string before0 = lineOf("hit_triangle");
    const std::string wall = lineOf("hit_room");
    EXPECT_EQ(lineOf("hit_room"), wall);
    const std::string before1 = lineOf("hit_triangle");
    EXPECT_NE(before0, before1);
    seedRecord("ChamberRedSkulls", {{"Solved", "Yes"}});
    // Enters again after the record has changed, which also starts the lines afresh, so after0 and
    // before0 are both first taps and differ only by the solve.
    enter("ChamberRedTriangle");
    const std::string after0 = lineOf("hit_triangle");
    EXPECT_NE(after0, before0);
    EXPECT_NE(lineOf("hit_triangle"), after0);
    EXPECT_TRUE(recorded("ChamberRedTriangle", "SeenIt", "Yes"));
}

TEST_F(RedWing, TheTrianglesArrowLeadsBackToTheChamber) {
    enter("ChamberRedTriangle");
    expectBackArrowTo("ChamberRed");
}

}  // namespace
}  // namespace vellorin
