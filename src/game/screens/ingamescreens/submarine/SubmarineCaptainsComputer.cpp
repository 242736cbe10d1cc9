/*
 * Shows one page of the log at a time and remembers which. The entry table drives everything: the
 * plan derives the page pictures, their number marks and the hotspots from it, and the tap
 * polygons are kept in the same order. A tap becomes an entry number, which swaps the page picture
 * and is saved; onLoadAssets reads it back on the next visit. Table positions count from 0, while
 * page keys, saved values and labels count from 1.
 */
#include "screens/ingamescreens/submarine/SubmarineCaptainsComputer.hpp"

#include "Game.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// Each entry: its hotspot, the rows it covers in the column, and its page.
struct LogEntry {
    const char* hit;
    float y0, y1;
    const char* text;
};
// Row i holds entry i + 1. The loops below run to kEntries, so the table needs at least that many
// rows, or they would read past its end.
constexpr LogEntry kLog[] = {
    {"hit_log_one", 85, 130,
     "LOG 1 - Day 1. Routine patrol, calm seas. At 0300 every compass aboard began to swing, and by dawn "
     "there was a fog around us so thick the periscope showed nothing but grey."},
    {"hit_log_two", 136, 181,
     "LOG 2 - Day 3. Still in the fog. Radio dead, sonar full of noise. We surfaced beside an island that is "
     "on none of our charts. Wrecks everywhere along its shore, ships of every age."},
    {"hit_log_three", 188, 232,
     "LOG 3 - Day 6. A storm drove us onto the rocks and then far up the beach. The hull holds, but we are "
     "stranded in the trees. The main power is down; I have set the panel's levers safe."},
    {"hit_log_four", 238, 282,
     "LOG 4 - Day 9. I had the hatch fitted with a coded lock against whatever lives in this jungle. The code "
     "is the name of the finest submarine ever written of. The crew laughed. I did not."},
    {"hit_log_five", 286, 332,
     "LOG 5 - Day 14. Lights in the ravine at night, and a hum in the ground. Two men went to look and came "
     "back shaking, talking of a ship that is not a ship."},
    {"hit_log_six", 338, 384,
     "LOG 6 - Day 20. The last of the crew left for the mountain this morning. I will follow once this log is "
     "safe. If you are reading it: the island does not let go of what it takes."},
};

// Takes the number counted from 1, so 3 gives "page_03". The zero is fixed, so 10 would give
// "page_010". LogHandler spells the same prefix itself and must stay in step.
std::string pageKey(int entry) { return "page_0" + std::to_string(entry); }
}  // namespace

const MediaPlan SubmarineCaptainsComputer::plan = [] {
    MediaPlan p;
    p.name = "SubmarineCaptainsComputer";
    p.title = "The captain's log";
    p.files = roomFiles("SubmarineCaptainsComputer", "submarineCaptainsComputer",
                        {"submarineCaptainsComputer_bg.jpg", "SubmarineCaptainsComputer_Sprite.png",
                         "SubmarineCaptainsComputer_Sprite.xml"});
    p.pictures = {{"submarineCaptainsComputer_bg", {0, 0}, {800, 512}, "",
                   "the computer's screen: the captain's log, six entries down the left"}};
    // Each page carries the list of entries along its top, so the log reads whichever page shows, and
    // the entries' numbers down its left edge, where a tap on each opens it (the page lies over them).
    std::vector<PlanMark> numbers;
    // Each number sits midway down its entry's rows: entry 1 gets (85 + 130) / 2 = 107.5.
    for (int i = 0; i < kEntries; ++i)
        numbers.push_back({std::to_string(i + 1), {24, (kLog[i].y0 + kLog[i].y1) / 2}, 18});
    for (int i = 0; i < kEntries; ++i)
        p.pictures.push_back({pageKey(i + 1), {4, 0}, {796, 512}, "SubmarineCaptainsComputer_Sprite",
                              "log page " + std::to_string(i + 1),
                              "Entries 1 to 6 down the left; this is entry " + std::to_string(i + 1) + ".\n\n" +
                                  kLog[i].text,
                              {}, PlanArt::Auto, false, numbers});
    for (int i = 0; i < kEntries; ++i)
        p.hotspots.push_back(
            {kLog[i].hit, "", boxOutline(16, kLog[i].y0, 187, kLog[i].y1, 0.1f), "entry " + std::to_string(i + 1)});
    return p;
}();
static const bool kSubmarineCaptainsComputerPlan = PlanRegistry::add(SubmarineCaptainsComputer::plan);

void SubmarineCaptainsComputer::onLoadAssets() {
    setBackground("submarineCaptainsComputer_bg");
    // Only a saved value equal to one of "1" to "6" is taken; with nothing saved, or anything
    // else, page 1 shows. This also means stoi is handed nothing but a valid digit.
    std::string shown = "1";
    for (int i = 1; i <= kEntries; ++i)
        if (is("LogNum", std::to_string(i))) shown = std::to_string(i);
    page = picture(pageKey(std::stoi(shown)));
    for (int i = 0; i < kEntries; ++i) hit_log[i] = CreateHit(kLog[i].hit);
    addBackButton();
}

// Tests run from the last entry to the first, so the later entry would answer if two outlines took
// the same point. The index is raised by one on the way out: 5 becomes "6".
void SubmarineCaptainsComputer::onTap(vel::Point p) {
    for (int i = kEntries - 1; i >= 0; --i)
        if (hits(hit_log[i], p)) return LogHandler(std::to_string(i + 1));
}

void SubmarineCaptainsComputer::LogHandler(const std::string& number) {
    sfx().PlaySFX_Click();
    // The same image object is given another picture, so `page` stays valid and pages don't pile
    // up.
    showPicture(*page, "page_0" + number);
    save("LogNum", number);
}

VELLORIN_SCENE(SubmarineCaptainsComputer);

}  // namespace vellorin
