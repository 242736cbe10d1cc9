#include <gtest/gtest.h>

#include "mediagen/Labels.hpp"

namespace vel::mediagen {
namespace {

std::vector<Point> box(float x, float y, float w, float h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

// Many labels asking for the same small spot: each lands clear of the others or is dropped.
TEST(LabelBoard, LabelsNeverOverlapAndStayInBounds) {
    LabelBoard board({0, 0, 300, 200});
    board.keepClear({250, 150, 50, 50});
    int placed = 0;
    for (int i = 0; i < 40; ++i) {
        LabelRequest q;
        q.text = "label number " + std::to_string(i);
        q.anchor = box(120, 80, 60, 40);
        if (board.place(q)) ++placed;
    }
    EXPECT_GT(placed, 3);
    const auto& all = board.placed();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Rect b = all[i].box;
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 300 && b.y + b.h <= 200) << all[i].text;
        EXPECT_FALSE(overlaps(b, {250, 150, 50, 50})) << all[i].text;
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(overlaps(b, all[j].box)) << all[i].text;
    }
}

TEST(LabelBoard, ButtonWordsStayInsideOrAreDropped) {
    LabelBoard board({0, 0, 400, 200});
    LabelRequest q;
    q.text = "a rather long answer for a small button";
    q.anchor = box(10, 10, 120, 40);
    q.insideOnly = true;
    const auto placed = board.place(q);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(rectInside(placed->box, q.anchor));
    q.text = "word";
    q.anchor = box(200, 100, 8, 8);  // too small for any word
    EXPECT_FALSE(board.place(q));
}

// Words are wrapped at spaces only: a plate too narrow for a word takes smaller words or none.
TEST(LabelBoard, NoWordIsSplitAcrossLines) {
    LabelBoard board({0, 0, 400, 300});
    LabelRequest q;
    q.text = "small compass needle";
    q.anchor = box(10, 10, 60, 200);
    q.within = Rect{10, 10, 60, 200};
    q.maxWidth = 60;
    q.mayShorten = false;
    if (const auto placed = board.place(q)) {
        TextStyle t;
        t.size = placed->size;
        t.face = placed->face;
        const Rect b = placed->box;
        EXPECT_FALSE(measureText(placed->text, {0, 0, b.w - 2 * LabelBoard::kPad, 1000}, t).wordSplit) << placed->text;
    }
    q.text = "RedStoneTwo";  // one word wider than the plate may be: never set letter by letter
    q.anchor = box(100, 10, 30, 200);
    q.within = Rect{100, 10, 30, 200};
    q.maxWidth = 30;
    EXPECT_FALSE(board.place(q));
}

// Given where a tap reaches its hotspot, the words stand inside that region (not on the parts of the
// outline that a hotspot tested earlier takes); with no room there, beside it, outside every hotspot,
// with a leader that ends inside the region.
TEST(LabelBoard, WordsStandWhereATapReachesOrPointThereWithALeader) {
    LabelBoard board({0, 0, 400, 300});
    const Region couch = Region::of(box(50, 50, 200, 120));
    const Region window = Region::of(box(40, 20, 220, 70));  // tested first, takes the couch's top
    LabelRequest q;
    q.text = "couch";
    q.anchor = box(50, 50, 200, 120);
    q.tapArea = couch.minus(window);
    q.leader = true;
    q.shun = couch.join(window);
    const auto placed = board.place(q);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(q.tapArea->holds(placed->box));
    EXPECT_TRUE(placed->leader.empty());

    LabelRequest small = q;
    small.text = "jade fish";
    small.anchor = box(300, 200, 12, 12);
    small.tapArea = Region::of(box(300, 200, 12, 12));
    small.shun = q.shun.join(*small.tapArea);
    const auto beside = board.place(small);
    ASSERT_TRUE(beside);
    ASSERT_EQ(beside->leader.size(), 2u);
    EXPECT_TRUE(small.tapArea->contains(beside->leader[1]));
    EXPECT_TRUE(small.shun.meet(Region::of(beside->box)).area() < 0.1);
}

TEST(LabelBoard, LayersKeptApartMayShareASpot) {
    LabelBoard board({0, 0, 200, 100});
    board.apart(1, 2);
    LabelRequest q;
    q.text = "lit";
    q.anchor = box(80, 40, 40, 20);
    q.layer = 1;
    const auto a = board.place(q);
    q.layer = 2;
    const auto b = board.place(q);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->box, b->box);
}

// A label that must shrink keeps the words that tell it from its neighbours; with nothing to go by,
// it loses its first words first; a form left with only words as common as the lost one is none.
TEST(ShorterForms, DropTheWordsOtherLabelsShareFirst) {
    const auto uses = [](std::string_view w) { return w == "section" ? 28 : w == "1" ? 7 : w == "violet" ? 4 : 1; };
    EXPECT_EQ(shorterForms("section 1 violet", uses), (std::vector<std::string>{"\u20261 violet", "\u2026violet"}));
    const auto none = [](std::string_view) { return 0; };
    EXPECT_EQ(shorterForms("WRITE FAILED: NO SIGNAL", none),
              (std::vector<std::string>{"\u2026FAILED: NO SIGNAL", "\u2026NO SIGNAL", "\u2026SIGNAL"}));
    EXPECT_EQ(shorterForms("the door, open", uses), (std::vector<std::string>{"\u2026door, open", "\u2026open"}));
    EXPECT_TRUE(shorterForms("word", none).empty());
    // Words as common as each other: no shorter form names the one thing.
    const auto even = [](std::string_view w) { return w == "red" || w == "break" ? 4 : 1; };
    EXPECT_TRUE(shorterForms("red break", even).empty());
    EXPECT_EQ(plainWord("(Seven),"), "seven");
}

TEST(Contrast, FollowsTheGuidelinesScale) {
    EXPECT_NEAR(contrastRatio(colors::black, colors::white), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(Color::rgb(0x777777), colors::white), 4.48f, 0.02f);
    EXPECT_FLOAT_EQ(contrastRatio(Color::rgb(0x336699), Color::rgb(0x336699)), 1.0f);
}

}  // namespace
}  // namespace vel::mediagen
