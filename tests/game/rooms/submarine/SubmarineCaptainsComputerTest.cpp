// The captain's log: the page of the entry last chosen, each entry's tap, the gaps between them, the
// pages legible in the art, and the way back to the desk.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

// Drives the captain's log screen from stored records and from taps, and checks which of its six
// page pictures is up. The restoring cases seed LogNum before the room is entered and read the
// page back through page(); the tapping tests go the other way, from a hotspot to the page and the
// saved number. The order of this array matters, because the index plus one is both the page
// number and the expected LogNum.
const char* const kEntries[] = {"hit_log_one", "hit_log_two", "hit_log_three", "hit_log_four", "hit_log_five", "hit_log_six"};

class CaptainsLog : public testing::RoomPlay {
protected:
    std::string page() {
        // Pages are tried from 1 upward, so the lowest one found is reported; an empty string
        // means that no page is up.
        for (int i = 1; i <= 6; ++i)
            if (pictureOf("page_0" + std::to_string(i))) return "page_0" + std::to_string(i);
        return "";
    }
};

TEST_F(CaptainsLog, EachOfTheSixPagesCarriesItsEntryInTheArt) {
    for (int i = 1; i <= 6; ++i) {
        const PlanPicture* art = testing::planOf("SubmarineCaptainsComputer").picture("page_0" + std::to_string(i));
        ASSERT_TRUE(art) << i;
        EXPECT_NE(art->text.find("LOG " + std::to_string(i)), std::string::npos) << i;
        EXPECT_GT(art->text.size(), 100u);
        EXPECT_EQ(art->pos.x, 4);
        EXPECT_EQ(art->pos.y, 0);
    }
}

struct LogCase {
    const char* what;
    vel::Value stored;  // LogNum
    const char* page;
};
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.what; }

class CaptainsLogRestores : public CaptainsLog, public ::testing::WithParamInterface<LogCase> {};

TEST_P(CaptainsLogRestores, ThePageLastChosen) {
    // A null value seeds no record at all, which is how the first case differs from a record with
    // an unusable LogNum.
    if (!GetParam().stored.isNull()) seedRecord("SubmarineCaptainsComputer", {{"LogNum", GetParam().stored}});
    enter("SubmarineCaptainsComputer");
    EXPECT_EQ(page(), GetParam().page);
    EXPECT_TRUE(sounding("ambient").empty());
}

// Text "4" gives page_04, while "7" is past the six pages and "x" is no number, so both fall back
// to page_01.
INSTANTIATE_TEST_SUITE_P(Records, CaptainsLogRestores,
                         ::testing::Values(LogCase{"none", vel::Value(), "page_01"}, LogCase{"four", vel::Value("4"), "page_04"},
                                           LogCase{"six", vel::Value("6"), "page_06"},
                                           LogCase{"seven_past_the_last", vel::Value("7"), "page_01"},
                                           LogCase{"not_a_number", vel::Value("x"), "page_01"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CaptainsLog, EachEntryShowsItsPageAndSavesItsNumberEvenWhenShownAlready) {
    enter("SubmarineCaptainsComputer");
    // Entry six comes first because page_01 is up on arrival; going down, each tap changes the
    // page and the loop ends on page_01.
    for (int i = 5; i >= 0; --i) {
        tapOn(kEntries[i]);
        EXPECT_TRUE(sounds("sfx", "Click"));
        EXPECT_EQ(page(), "page_0" + std::to_string(i + 1));
        ASSERT_TRUE(recordOf("SubmarineCaptainsComputer"));
        EXPECT_TRUE(strictEquals(recordOf("SubmarineCaptainsComputer")->at("LogNum"), vel::Value(std::to_string(i + 1))));
    }
    game->wait(1.5);
    ASSERT_TRUE(recordOf("SubmarineCaptainsComputer"));
    // With the key gone but page_01 still up, the tap has to write LogNum again even though the
    // picture does not change.
    recordOf("SubmarineCaptainsComputer")->erase("LogNum");
    tapOn("hit_log_one");
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_EQ(page(), "page_01");
    EXPECT_EQ(text("LogNum"), "1");
    game->quit();
    enter("SubmarineCaptainsComputer");
    EXPECT_EQ(page(), "page_01");
}

TEST_F(CaptainsLog, TheGapsBetweenEntriesDoNothingAndTheArrowLeadsToTheDesk) {
    enter("SubmarineCaptainsComputer");
    tapOn("hit_log_three");
    // The click of the entry's tap has to die away first, or the silence checked below would say
    // nothing about the gaps.
    game->wait(1.5);
    game->tap({100, 133});
    game->tap({100, 285});
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(page(), "page_03");
    expectBackArrowTo("SubmarineCaptainsTable");
}

}  // namespace
}  // namespace vellorin
