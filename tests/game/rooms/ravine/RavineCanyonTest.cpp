// The canyon and the writing on the ship's side: the distant pestle following the canoe's record,
// the ways out and look lines in the canyon's order, the crickets giving way to the birds, the files
// released on leaving; the three names read out in ring order and seen once.
#include "RavineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

class Canyon : public testing::RavinePlay {};

// The bowl by the canoe is drawn from the close-up's record, not from one of the canyon's own. The
// gourd is taken first as a control: that record then already holds a PickedUp, yet the bowl must
// stay until hit_Motor is tapped.
TEST_F(Canyon, ThePestleShowsByTheCanoeUntilTakenInItsCloseUp) {
    enter("RavineCanyon");
    EXPECT_TRUE(shows("canoe_bowl"));
    // Entering the canyon stores nothing, unlike the canoe and the message, which store SeenIt on
    // entry.
    EXPECT_FALSE(recordOf("RavineCanyon"));
    tapOn("hit_Drone");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineCanoe");
    tapOn("hit_Gourd");
    closeCloseUp();
    tapBack();
    game->wait(1.6);
    EXPECT_TRUE(shows("canoe_bowl"));  // the gourd alone changes nothing here
    tapOn("hit_Drone");
    game->wait(1.6);
    tapOn("hit_Motor");
    closeCloseUp();
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineCanyon");
    EXPECT_FALSE(shows("canoe_bowl"));
}

TEST_F(Canyon, ItsThreeWaysOnAreSilentCrossFadesAndTheArrowLeadsBackToTheForest) {
    const std::pair<const char*, const char*> ways[] = {{"hit_Ravine", "RavineCanyonMessage"},
                                                         {"hit_JungleStump", "RavineFreighter"},
                                                         {"hit_Drone", "RavineCanoe"}};
    expectSilentWaysOut("RavineCanyon", ways);
    // Entered anew so that the arrow is tried from the canyon itself, whichever room the ways out
    // ended in.
    enter("RavineCanyon");
    expectBackArrowTo("CoastJungle");
}

TEST_F(Canyon, TheUpperShipTheWallAndTheRootsGiveLinesAndTheCanyonStays) {
    enter("RavineCanyon");
    const auto lines = linesOf({"hit_boat", "hit_walls", "hit_roots"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_EQ(sceneName(), "RavineCanyon");
}

// Starts in the forest because the crickets must be heard before their fading out means anything.
// The second half then checks that the birds are carried over into the close-up, not started
// again.
TEST_F(Canyon, TheCricketsOfTheForestFadeOutAndTheBirdsCarryOnIntoTheCloseUp) {
    enter("CoastJungle");
    game->wait(0.3);
    ASSERT_TRUE(sounds("ambient", "Crickets_01"));
    tapOn("hit_Ravine");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineCanyon");
    EXPECT_FALSE(sounds("ambient", "Crickets_01"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    const double before = positionOf("ambient", "BirdsOne");
    tapOn("hit_Ravine");
    game->wait(1.6);
    // A bed that plays on through the 1.6 s wait gains more than 1000 on its earlier position. One
    // started again at the change of room would be counting from zero and fall short.
    EXPECT_GT(positionOf("ambient", "BirdsOne"), before + 1000);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "BirdsOne");
}

TEST_F(Canyon, LeavingReleasesItsFilesAndTagsAndTheNextEntryLoadsThemAgain) {
    enter("RavineCanyon");
    vel::AssetManager& assets = *game->game().assets;
    // Without this, the checks after leaving would also pass if the atlas had never been loaded.
    ASSERT_TRUE(assets.getTextureAtlas("RavineCanyon_SpriteSheet"));
    tapOn("hit_Ravine");
    game->wait(1.6);
    EXPECT_FALSE(assets.getTexture("ravineCanyon_bg"));
    EXPECT_FALSE(assets.getTexture("RavineCanyon_SpriteSheet"));
    EXPECT_FALSE(assets.getTextureAtlas("RavineCanyon_SpriteSheet"));
    for (const char* tag : {"ravineCanyon_01", "ravineCanyon_02", "ravineCanyon_03"})
        EXPECT_FALSE(game->game().CheckAsset(tag)) << tag;
    // Coming back must load the atlas again, and the bowl, shown once more, proves the room was
    // really rebuilt from it.
    tapBack();
    game->wait(1.6);
    EXPECT_TRUE(assets.getTextureAtlas("RavineCanyon_SpriteSheet"));
    EXPECT_TRUE(shows("canoe_bowl"));
}

class Message : public testing::RavinePlay {};

// Checks the order as well as the presence of the names, using the list from freighterQueens
// instead of a copy of the whole line.
TEST_F(Message, ReadsTheThreeNamesInRingOrder) {
    enter("RavineCanyonMessage");
    tapOn("hit_message");
    const std::string l = line();
    const auto names = freighterQueens();
    ASSERT_EQ(names[0], "Hatshepsut");
    std::size_t at = 0;
    for (const auto& n : names) {
        // Each search starts where the last name was found, so a name standing earlier in the line
        // than its forerunner is not found. After a miss, at is npos and the remaining searches
        // fail too.
        at = l.find(n, at);
        EXPECT_NE(at, std::string::npos) << n;
    }
    // Without clearing the line, the message's own text could still be there and pass for the
    // anchor's answer.
    hushLine();
    tapOn("hit_anchor");
    EXPECT_FALSE(line().empty());
    EXPECT_NE(line(), l);
}

// The second visit must neither add a key nor drop the first one, so the size is 1 both times.
TEST_F(Message, TheNamesAreSeenOnceAndTheRecordHoldsNothingElse) {
    enter("RavineCanyonMessage");
    ASSERT_TRUE(recordOf("RavineCanyonMessage"));
    EXPECT_EQ(recordOf("RavineCanyonMessage")->size(), 1u);
    EXPECT_EQ(text("SeenIt"), "Yes");
    tapBack();
    game->wait(1.6);
    tapOn("hit_Ravine");
    game->wait(1.6);
    ASSERT_TRUE(recordOf("RavineCanyonMessage"));
    EXPECT_EQ(recordOf("RavineCanyonMessage")->size(), 1u);
}

// Works on the media plan alone and never enters the room. The names may stand in the clues or in
// the hotspot labels, so both are gathered into one text. The line break after each piece keeps a
// name from being matched across the end of one and the start of the next.
TEST_F(Message, ThePaintingCarriesTheNamesLegibly) {
    std::string art;
    const MediaPlan* plan = PlanRegistry::find("RavineCanyonMessage");
    for (const auto& c : plan->clues) art += c + "\n";
    for (const auto& h : plan->hotspots) art += h.label + "\n";
    for (const auto& n : freighterQueens()) EXPECT_NE(art.find(n), std::string::npos) << n;
}

TEST_F(Message, TheArrowLeadsBackToTheCanyon) {
    enter("RavineCanyonMessage");
    expectBackArrowTo("RavineCanyon");
}

}  // namespace
}  // namespace vellorin
