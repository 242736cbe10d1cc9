// The longboat seen from outside, its figurehead and its dragon shield: the ways, the lines decided in
// the rooms' order where outlines overlap, the beds, and the shield's colour clue marked as seen.
#include <set>

#include "JunglePlay.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

class Longboat : public testing::JunglePlay {
protected:
    // Hushing after reading gives each tap a fresh bar, so two calls in a row cannot return the
    // same leftover line.
    std::string lineAt(vel::Point p) {
        game->tap(p);
        const std::string l = line();
        hushLine();
        return l;
    }
};

TEST_F(Longboat, TheBoatIsACrossroads) {
    const std::pair<const char*, const char*> ways[] = {{"hit_JungleVikingDeck", "JungleVikingDeck"},
                                                         {"hit_MountainSide", "JungleJunk"},
                                                         {"hit_JungleVikingHead", "JungleVikingHead"}};
    expectSilentWaysOut("JungleViking", ways);
    enter("JungleViking");
    expectBackArrowTo("JungleDeep");
}

TEST_F(Longboat, WhatReachesIntoTheTreesAnswersAsItselfNeverAsTheTrees) {
    enter("JungleViking");
    // These five lines are the reference for the overlap taps. They must differ from one another,
    // or a tap answered by the trees could pass for the sail.
    const auto lines = linesOf({"hit_sail", "hit_hull", "hit_ground", "hit_mist", "hit_trees"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
    EXPECT_EQ(lineAt(inBoth("hit_sail", "hit_trees")), lines[0]);
    expectWayOut(inBoth("hit_JungleVikingHead", "hit_trees"), "JungleVikingHead");
    enter("JungleViking");
    expectWayOut(inBoth("hit_MountainSide", "hit_trees"), "JungleJunk");
    // Looking around and leaving twice writes no record for this room.
    EXPECT_FALSE(recordOf("JungleViking"));
}

TEST_F(Longboat, FromTheDeckTheCreaksFadeTheJungleIsNamedAndTheBirdsFadeIn) {
    enter("JungleVikingDeck");
    game->wait(1.5);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    tapBack();
    game->wait(0.2);
    // The name changes before the sound does: at 0.2 seconds Jungle_01 is already current, by 0.6
    // the creaks are gone, and by 1.1 the birds sound below full volume.
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Jungle_01");
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    game->wait(0.5);
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    for (const auto& s : game->sounds())
        if (s["id"] == "BirdsOne") { EXPECT_LT(s["volume"].get<double>(), ambient().globalVol); }  // still fading in
}

// --- the figurehead

TEST_F(Longboat, TheHeadAndTheNeckAnswerAsThemselvesWhereTheyReachIntoTheAirAndTheTrees) {
    enter("JungleVikingHead");
    const auto lines = linesOf({"hit_head", "hit_neck", "hit_sail", "hit_air", "hit_tree"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
    // Each overlap tap is compared with the line the same hotspot gave on its own: index 0 is the
    // head and 1 the neck.
    EXPECT_EQ(lineAt(inBoth("hit_head", "hit_air")), lines[0]);
    EXPECT_EQ(lineAt(inBoth("hit_head", "hit_tree")), lines[0]);
    EXPECT_EQ(lineAt(inBoth("hit_neck", "hit_air")), lines[1]);
    EXPECT_FALSE(recordOf("JungleVikingHead"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "BirdsOne");  // its layer started last
    expectBackArrowTo("JungleViking");
}

// --- the shield

TEST_F(Longboat, TheShieldsDragonIsInTheColourTheCoinDialGivesItItsHeadHasItsOwnLine) {
    seedItems({"item_Shell"});
    enter("JungleVikingSheild");
    arm("item_Shell");  // no hotspot here minds what is armed
    closeCloseUp();
    hushLine();
    const std::string clue = lineAt(at("hit_sheild"));
    // The colour comes from the shared beastColour, so the clue cannot drift from the puzzle's
    // answer. The plan's first clue is held to the same word below.
    EXPECT_NE(clue.find(beastColour("dragon")), std::string::npos) << clue;
    // The head lies within the shield's outline, so it must answer first or its own line could not
    // be reached there.
    const std::string head = lineAt(inBoth("hit_head", "hit_sheild"));
    EXPECT_NE(head, clue);
    EXPECT_NE(lineAt(at("hit_wood")), clue);
    const MediaPlan* plan = PlanRegistry::find("JungleVikingSheild");
    ASSERT_TRUE(plan);
    ASSERT_FALSE(plan->clues.empty());
    EXPECT_NE(plan->clues[0].find(beastColour("dragon")), std::string::npos);
    expectBackArrowTo("JungleVikingDeck");
}

TEST_F(Longboat, TheShieldIsMarkedSeenOnceAndFromTheDeckItsCreaksGoOn) {
    enter("JungleVikingDeck");
    game->wait(1.5);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    // Started by hand so that there is a bird layer to lose on the way to the shield.
    ambient().LoadBirdsOne(true, 999);
    game->wait(0.3);
    const double creaks = positionOf("ambient", "ShipCreaks");
    tapOn("hit_sheild");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    // A later position means the creaks played on; a restart would have put them back near zero.
    EXPECT_GT(positionOf("ambient", "ShipCreaks"), creaks);
    ASSERT_TRUE(recordOf("JungleVikingSheild"));
    EXPECT_EQ(text("SeenIt"), "Yes");
    EXPECT_EQ(recordOf("JungleVikingSheild")->size(), 1u);
    // By 1.1 seconds after the tap the current bed is Jungle_01, although the creaks went on
    // sounding.
    game->wait(0.5);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Jungle_01");
}

}  // namespace
}  // namespace vellorin
