// The close-up: opening and closing by the armed box, the back arrow and the backdrop; each item's
// picture in its rectangle; the description again on a tap; the room out of reach while it shows.
#include <gtest/gtest.h>

#include <functional>

#include "game/inventory/InventoryFixture.hpp"

namespace vellorin::test {
namespace {

class CloseUp : public InventoryFixture {};

// holding() leaves the close-up open and settled, so the first tap closes it and the next opens it
// again. closeUpOpen() turns at the tap, while the picture stays attached until its fade ends.
TEST_F(CloseUp, TheArmedBoxOpensAndClosesItAndIsIgnoredWhileItFades) {
    play();
    holding({"item_Mushroom"});
    auto before = plays();
    tapArmedBox();
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"PowmTwo", 1}}));
    EXPECT_FALSE(inv().closeUpOpen());
    EXPECT_TRUE(closeUp().animating);
    EXPECT_FALSE(readOut().shown());
    // Partway through the fade the close-up is still a child of the inventory; 0.6 s after the tap
    // it must have been detached.
    game->wait(0.25);
    EXPECT_EQ(closeUp().parent(), &inv());
    EXPECT_GT(closeUp().alpha, 0.2f);
    EXPECT_LT(closeUp().alpha, 0.8f);
    game->wait(0.35);
    EXPECT_EQ(closeUp().parent(), nullptr);
    EXPECT_FALSE(closeUp().animating);

    tapArmedBox();
    ASSERT_TRUE(inv().closeUpOpen());
    EXPECT_EQ(inv().childIndex(&closeUp()), 0);
    EXPECT_EQ(readOut().text(), findItem("item_Mushroom")->description);
    EXPECT_TRUE(readOut().shown());
    game->wait(0.2);
    before = plays();
    tapArmedBox();  // during the fade-in: only the sound
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"PowmTwo", 1}}));
    EXPECT_TRUE(inv().closeUpOpen());
    game->wait(0.4);
    EXPECT_EQ(closeUp().alpha, 1);
    EXPECT_FALSE(closeUp().animating);
}

TEST_F(CloseUp, TheArmedBoxDoesNothingWhileNothingIsArmed) {
    play();
    holding({"item_Mushroom"});
    tapItem("item_Mushroom");  // disarms it, and the close-up closes
    game->wait(0.6);
    // Counted only after the disarming, so that its own sounds stay out. The empty result means
    // that not even PowmTwo plays, unlike a tap during a fade.
    const auto before = plays();
    tapArmedBox();
    EXPECT_TRUE(playsSince(before).empty());
    EXPECT_FALSE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().parent(), nullptr);
}

TEST_F(CloseUp, EachItemShowsItsOwnPictureInItsOwnRectangle) {
    struct Case {
        const char *item, *key;
        vel::Rect rect;
    };
    const Case cases[] = {
        {"item_PirateDisc", "inven_detail_pirateTubeDisc", {180, 35, 390, 382}},
        {"item_Ladder", "inven_detail_ladder", {125, 35, 512, 382}},
        {"item_Mushroom", "inven_detail_mushroom", {160, 0, 390, 382}},
        {"item_Gourd", "inven_detail_gourd", {180, 25, 390, 382}},
    };
    play();
    for (const auto& c : cases) {
        pickUp(c.item);
        // Read right after the pick-up: the first opens the close-up, the later ones change the
        // picture of the one already open, and neither may wait for the fade to set it.
        const vel::Image& pic = *closeUp().LargeDetailImage;
        EXPECT_EQ(pic.texture(), tex(c.key)) << c.item;
        // The fixture writes these pictures only 8 by 8, so a width of 390 or 512 shows that the
        // picture is stretched to the item's rectangle.
        EXPECT_EQ((vel::Rect{pic.x, pic.y, pic.width(), pic.height()}), c.rect) << c.item;
        game->wait(0.6);
    }
}

TEST_F(CloseUp, ATapOnThePictureShowsTheLineAgainAndATapElsewhereClosesIt) {
    struct Case {
        const char* where;
        // A function, because the back arrow's position can be asked only once play has built the
        // close-up.
        std::function<vel::Point()> point;
        bool closes;
    };
    const Case cases[] = {
        {"inside the picture's hotspot",
         [] {
             return vel::Point{400, 200};
         },
         false},
        {"a corner of the picture, outside the hotspot",
         [] {
             // The mushroom's picture starts at (160, 0), so this point is 10 in from its left
             // edge and 10 down, on the picture and still a closing tap.
             return vel::Point{170, 10};
         },
         true},
        {"the backdrop",
         [] {
             return vel::Point{40, 300};
         },
         true},
        {"the back arrow", [this] { return backArrow(); }, true},
    };
    play();
    holding({"item_Mushroom"});
    for (const auto& c : cases) {
        // The first case leaves the close-up open for the second; the third and fourth have to
        // open it again.
        if (!inv().closeUpOpen()) {
            tapArmedBox();
            game->wait(0.6);
        }
        // Opening shows the description, so it is hidden first; otherwise its presence after the
        // tap would prove nothing.
        readOut().HideReadOut();
        game->wait(0.3);
        const auto before = plays();
        game->tap(c.point());
        EXPECT_EQ(inv().closeUpOpen(), !c.closes) << c.where;
        EXPECT_EQ(readOut().shown(), !c.closes) << c.where;
        if (!c.closes) {
            EXPECT_EQ(readOut().text(), findItem("item_Mushroom")->description) << c.where;
        }
        using Plays = std::map<std::string, int>;
        EXPECT_EQ(playsSince(before), (c.closes ? Plays{{"PowmTwo", 1}} : Plays{})) << c.where;
        // Closing must not disarm the item, since the next round opens the close-up through the
        // armed box.
        EXPECT_TRUE(inv().isArmed("item_Mushroom")) << c.where;
        game->wait(0.6);
    }
}

TEST_F(CloseUp, WhileItFadesInTheHotspotIsDeadAndAClosingTapLeavesItOpeningSilently) {
    play();
    holding({"item_Mushroom"});
    tapArmedBox();
    // The first tap closes the settled close-up, and the wait lets it fade out fully, since a tap
    // during the fade would be ignored.
    game->wait(0.6);
    tapArmedBox();  // opening
    readOut().HideReadOut();
    game->tap({400, 200});
    EXPECT_FALSE(readOut().shown());
    const auto before = plays();
    game->tap({40, 300});
    EXPECT_EQ(playsSince(before), (std::map<std::string, int>{{"PowmTwo", 1}}));
    EXPECT_FALSE(readOut().shown());
    game->wait(0.6);
    EXPECT_TRUE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().alpha, 1);
    EXPECT_FALSE(readOut().shown());
}

// A pick-up opens the close-up, which takes the next tap wherever it lands: while it shows, a caption
// beside the picture says that it is open and how it closes, clear of every item's picture and of
// the picture's hotspot, and a tap on the caption is a tap on the backdrop: it closes.
TEST_F(CloseUp, ItsCaptionSaysItIsOpenAndHowItClosesAndATapOnItCloses) {
    play();
    pickUp("item_Ladder");
    game->wait(0.6);
    ASSERT_TRUE(inv().closeUpOpen());
    const vel::DisplayObject* caption = game->find("closeUp_caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->parent(), &closeUp());
    const PlanPicture* planned = InventoryDetail::kPlan.picture("closeUp_caption");
    ASSERT_TRUE(planned);
    EXPECT_NE(planned->text.find("CLOSE-UP"), std::string::npos);
    EXPECT_NE(planned->text.find("Back: it closes"), std::string::npos);
    const vel::Rect b = caption->boundsIn(nullptr);
    // Strict comparisons, so rectangles that only share an edge do not meet: a caption ending at x
    // = 125 would be clear of the ladder's picture, which starts there.
    auto meets = [&b](vel::Rect o) { return b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h; };
    for (const ItemInfo& it : itemCatalogue()) EXPECT_FALSE(meets(it.detailRect)) << it.name;
    EXPECT_FALSE(meets(closeUp().hit_area->boundsIn(nullptr)));
    game->tap({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_FALSE(inv().closeUpOpen());
    game->wait(0.6);
    EXPECT_EQ(roomTaps(), 0);
    // The caption may stay a child of the close-up, so it counts as gone when the close-up itself
    // has no parent.
    EXPECT_FALSE(caption->parent() && caption->parent()->parent()) << "it goes with the close-up";
}

TEST_F(CloseUp, TheRoomIsOutOfReachWhileItShowsAndTheBarStillWorks) {
    play();
    holding({"item_Mushroom"});
    game->tap({400, 300});
    EXPECT_EQ(roomTaps(), 0);
    tapToggle();
    EXPECT_FALSE(inv().barOpen());
    game->wait(0.6);
    EXPECT_TRUE(inv().closeUpOpen());
    EXPECT_EQ(closeUp().alpha, 1);
    tapToggle();
    game->wait(0.3);
    tapItem("item_Mushroom");  // disarming closes it
    game->wait(0.6);
    game->tap({400, 300});
    // A count of exactly one also shows that none of the earlier taps, on the bar or its toggle,
    // fell through to the room.
    EXPECT_EQ(roomTaps(), 1);
}

}  // namespace
}  // namespace vellorin::test
