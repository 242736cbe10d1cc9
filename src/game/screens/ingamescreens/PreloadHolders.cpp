#include "screens/ingamescreens/PreloadHolders.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

PreloadHolder::PreloadHolder(vel::AssetManager& a, std::function<void()> increment, std::function<void()> callback,
                             const MediaPlan& plan)
    : _increment(std::move(increment)), _callback(std::move(callback)), assets(a), plan_(plan) {
    OnLoad();
}

void PreloadHolder::OnLoad() {
    assets.enqueue(plan_.files[2 * next_].path);
    assets.enqueue(plan_.files[2 * next_ + 1].path);
    ++next_;
    assets.loadQueue(
        [this](double p) {
            if (p >= 1.0) onSheetLoaded();
        },
        lifeToken());
}

void PreloadHolder::onSheetLoaded() {
    if (_increment) _increment();
    if (next_ < sheets()) OnLoad();
    else if (_callback) _callback();
}

// --- the tables. Positions are where the room that takes a picture draws it.

namespace {

// Each sheet is its picture file and the atlas of the same name beside it, in the room's folder.
std::vector<TaggedFile> sheetFiles(const std::string& folder, std::initializer_list<const char*> pictures) {
    std::vector<TaggedFile> files;
    for (const std::string picture : pictures) {
        const std::string dir = "./media/graphics/InGame/" + folder + "/";
        files.push_back({"", dir + picture});
        files.push_back({"", dir + std::filesystem::path(picture).stem().string() + ".xml"});
    }
    return files;
}

// Book pages are drawn over the whole stage from its top left corner.
PlanPicture page(std::string key, std::string sheet, std::string label, std::string text = {}) {
    return {std::move(key), {0, 0}, {800, 512}, std::move(sheet), std::move(label), std::move(text)};
}

// `p`, a page the book turns at a tap on it, saying so at `at`.
PlanPicture turnedPage(PlanPicture p, vel::Point at) {
    p.marks = {{"turn the page", at, 14}};
    return p;
}

// `p`, a page of a book whose halves turn it, each saying which way.
PlanPicture pageOfHalves(PlanPicture p) {
    p.marks = {{"previous page", {200, 392}, 14}, {"next page", {540, 392}, 14}};
    return p;
}

// A quarter turn of the spiral, anticlockwise on the screen from `fromDeg`, as a band between two arcs
// of the unit circle.
std::vector<vel::Point> quarterTurn(float fromDeg) {
    constexpr int steps = 8;
    constexpr float inner = 0.45f, pi = 3.14159265f;
    std::vector<vel::Point> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDeg + 90.0f * static_cast<float>(i) / steps) * pi / 180;
        out.push_back({std::cos(a), -std::sin(a)});
    }
    for (int i = steps; i >= 0; --i) {
        const float a = (fromDeg + 90.0f * static_cast<float>(i) / steps) * pi / 180;
        out.push_back({inner * std::cos(a), -inner * std::sin(a)});
    }
    return out;
}

// The six sections of the nautilus spiral, from the centre outwards, in seven colours each
// ("pos<section>c<colour>"), at the places the spiral close-up draws them. Each is drawn as its
// section's band, in the colour it shows, and its words name the section.
std::vector<PlanPicture> spiralSections(const std::string& sheet) {
    struct Section {
        vel::Point pos, size;
    };
    static const Section kSections[] = {
        {{363, 198}, {107, 117}}, {{305, 79}, {163, 144}},  {{161, 86}, {190, 201}},
        {{162, 234}, {280, 256}}, {{371, 165}, {291, 311}}, {{290, 1}, {361, 188}},
    };
    std::vector<PlanPicture> out;
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 7; ++c) {
            const std::string key = "pos" + std::to_string(s) + "c" + std::to_string(c);
            PlanPicture section = wordsNaming({key, kSections[s].pos, kSections[s].size, sheet, spiralSectionWords(s, c)},
                                              {"hit_pos" + std::to_string(s)});
            section.drawnAs = spiralSectionOutline(s);
            out.push_back(section);
        }
    return out;
}

}  // namespace

// Index 0 is the start picture; 1 to 6 show the molecules' colours under the microscope, in order.
std::string spiralSectionWords(int s, int c) {
    return "section " + std::to_string(s) + ", " + (c == 0 ? std::string("unlit") : spiralColours()[static_cast<std::size_t>(c - 1)]);
}

std::vector<vel::Point> spiralSectionOutline(int s) {
    struct Range {
        float x0, y0, x1, y1;
    };
    static const Range kRanges[] = {{359, 181, 470, 315}, {298, 73, 468, 223}, {151, 76, 351, 287},
                                    {149, 230, 442, 490}, {365, 130, 662, 476}, {274, 0, 651, 189}};
    const Range& r = kRanges[s];
    std::vector<vel::Point> outline = quarterTurn(-45.0f + 90.0f * static_cast<float>(s));
    // Stretched to fill the section's box exactly.
    const vel::Rect b = vel::boundsOf(outline);
    for (auto& p : outline) {
        p.x = r.x0 + (b.w > 0 ? (p.x - b.x) / b.w : 0) * (r.x1 - r.x0);
        p.y = r.y0 + (b.h > 0 ? (p.y - b.y) / b.h : 0) * (r.y1 - r.y0);
    }
    return outline;
}

namespace {

MediaPlan holderPlan(std::string name, std::vector<TaggedFile> files, std::vector<PlanPicture> pictures,
                     std::vector<PlanClip> clips = {}) {
    return {std::move(name), std::move(files), std::move(pictures), std::move(clips), {}, {}};
}


// The book of great queens: a title page, then the queens three to a page under their numerals.
std::vector<PlanPicture> queensPages() {
    static const char* const kKeys[] = {"queens_page_one", "queens_page_two", "queens_page_three", "queens_page_four",
                                        "queens_page_five"};
    const auto& book = queensBook();
    std::vector<PlanPicture> pages{pageOfHalves(page(kKeys[0], "QueensBook_Sprite", "Great Queens, title page",
                                        "GREAT QUEENS OF HISTORY\n\nEach queen in this book carries her number in "
                                        "Roman numerals."))};
    const std::size_t perPage = (book.size() + 3) / 4;
    for (std::size_t p = 0; p < 4; ++p) {
        std::string text, first, last;
        for (std::size_t i = p * perPage; i < std::min(book.size(), (p + 1) * perPage); ++i) {
            text += (text.empty() ? "" : "\n\n") + book[i].numeral + "   " + book[i].name;
            if (first.empty()) first = book[i].numeral;
            last = book[i].numeral;
        }
        pages.push_back(pageOfHalves(page(kKeys[p + 1], "QueensBook_Sprite", "Great Queens, " + first + " to " + last, text)));
    }
    return pages;
}

// The throttle lever's 24 frames, each saying where the lever stands: position 0 at frame 0, upright
// (positions 1 and 3) at frame 11, position 2 at frame 23, and on its way between them elsewhere.
std::vector<PlanPicture> leverFrames() {
    std::vector<PlanPicture> frames;
    for (std::size_t i = 0; i < 24; ++i) {
        const std::string label = i == 0    ? "throttle lever pointing right"
                                  : i == 11 ? "throttle lever upright"
                                  : i == 23 ? "throttle lever pointing left"
                                            : "throttle lever moving";
        frames.push_back({clipFrameName("puller_", i), {468, 36}, {290, 280}, "FreighterPuller_Sprite", label});
    }
    // Below the lever, where the wheel and the lever leave room: the lever's four stops in the order
    // it takes them, each with the tack the tar pit's wall paints for it, a pointer at the stop the
    // lever rests at and a lamp lit while the wheel has been turned right at that stop.
    PlanPicture stops{"helm_stops", kHelmStops, {kHelmStopsSize.x, kHelmStopsSize.y}, "FreighterPuller_Sprite",
                      "the lever's stops"};
    stops.art = PlanArt::Blank;
    stops.marks = {{"stops", {kHelmStopsSize.x / 2, 9}, 9, 0xE8ECF2}};
    auto row = [](int s) { return std::to_string(s + 1) + " " + helmLeverMark(s); };
    for (int s = 0; s < 4; ++s) stops.marks.push_back({row(s), {kHelmStopsSize.x / 2, helmStopRow(s)}, 9.5f, 0xE8ECF2});
    frames.push_back(stops);
    // Each cover hides its row: a pointer before it while the lever rests there, a tick after it once
    // the wheel has been turned right there.
    for (int s = 0; s < 4; ++s)
        for (const auto& [here, right] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            PlanPicture cover{helmStopCover(s, here, right), {kHelmStops.x, kHelmStops.y + helmStopRow(s) - 10.5f},
                              {kHelmStopsSize.x, 21}, "FreighterPuller_Sprite",
                              here && right ? "the lever rests here, turned right here"
                              : here        ? "the lever rests here"
                                            : "turned right here"};
            cover.art = PlanArt::Blank;
            cover.marks = {{std::string(here ? "\u25B6 " : "") + row(s) + (right ? " \u2713" : ""),
                            {kHelmStopsSize.x / 2, 10.5f}, 9.5f, right ? 0x60F060u : 0xF0D000u}};
            frames.push_back(cover);
        }
    return frames;
}

// The ship's wheel, frame by frame: played forwards it turns to the left, so a knob on its rim goes
// round against the clock from the top; each half of it says which way a tap there turns it.
std::vector<PlanPicture> wheelFrames() {
    std::vector<PlanPicture> frames;
    constexpr int kFrames = 24;
    constexpr vel::Point kHub{239, 256};
    constexpr float kRim = 205;
    for (int i = 0; i < kFrames; ++i) {
        PlanPicture f{clipFrameName("swheel_", static_cast<std::size_t>(i)), {0, 0}, {478, 512}, "FreighterSteeringWheel_Sprite",
                      "ship's wheel"};
        f.wordsIn = {150, 20, 180, 40};
        const double a = (-90.0 - 360.0 * i / kFrames) * std::numbers::pi / 180;
        f.marks = {{"\u25C0 wheel: turn LEFT", {134, 300}, 14},
                   {"wheel: turn RIGHT \u25B6", {368, 300}, 14},
                   {"\u25CF", {kHub.x + kRim * static_cast<float>(std::cos(a)), kHub.y + kRim * static_cast<float>(std::sin(a))}, 26,
                    0x6A3A10}};
        frames.push_back(f);
    }
    return frames;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const MediaPlan QueensBookEmbedded::kPlan =
    holderPlan("QueensBookEmbedded", sheetFiles("FreighterLocker", {"QueensBook_Sprite.atf"}), queensPages());

// The wheel is stretched over the room's left side; its knob goes round from frame to frame.
const MediaPlan FreightWheelEmbedded::kPlan = holderPlan(
    "FreightWheelEmbedded",
    sheetFiles("FreighterWheel", {"FreighterSteeringWheel_Sprite.png", "FreighterPuller_Sprite.png"}), [] {
        auto p = wheelFrames();
        for (auto& f : leverFrames()) p.push_back(std::move(f));
        return p;
    }());

const MediaPlan PirateTopDeckEmbedded::kPlan = holderPlan(
    "PirateTopDeckEmbedded",
    sheetFiles("PirateTopDeck", {"CavePirateTopDeck_Sprite.atf"}),
    {},
    {{"wheel_pos_", 12, {300, 300}, "CavePirateTopDeck_Sprite", "galleon's wheel turning"}});

std::string novelPage(int page) {
    switch (page) {
        case 0: return "TWENTY THOUSAND LEAGUES UNDER THE SEA";
        case 1: return "A shifting reef, or a monster of the deep?";
        case 2: return "Captain Nemo and his submarine, the " + upper(hatchWord());
        case 3: return "Mobilis in mobili: the " + upper(hatchWord()) + " dives";
        default: return {};
    }
}

const MediaPlan FarCoastDingyEmbedded::kPlan = holderPlan(
    "FarCoastDingyEmbedded",
    sheetFiles("FarCoastDingy", {"FarCoastDingy_Sprite_02.png"}),
    {
        // A tap anywhere on the page turns it: each page says so at its foot, clear of the open bar.
        turnedPage(page("TwentyThousand_page_00", "FarCoastDingy_Sprite_02", "novel, title page", novelPage(0)), {396, 400}),
        turnedPage(page("TwentyThousand_page_01", "FarCoastDingy_Sprite_02", "novel, chapter one", novelPage(1)), {500, 400}),
        turnedPage(page("TwentyThousand_page_02", "FarCoastDingy_Sprite_02", "novel, the submarine", novelPage(2)), {500, 400}),
        turnedPage(page("TwentyThousand_page_03", "FarCoastDingy_Sprite_02", "novel, the deep", novelPage(3)), {500, 400}),
    });

std::vector<PlanMark> pointerHourMarks(vel::Point pin, float radius) {
    std::vector<PlanMark> out;
    for (int hour = 1; hour <= 12; ++hour) {
        const double a = (hour * 30 - 90) * 3.14159265358979 / 180;  // twelve at the top, clockwise
        out.push_back({std::to_string(hour), {pin.x + radius * static_cast<float>(std::cos(a)), pin.y + radius * static_cast<float>(std::sin(a))},
                       12, 0x3A3020});
    }
    return out;
}

const MediaPlan TriremeDeviceEmbedded::kPlan = holderPlan(
    "TriremeDeviceEmbedded",
    sheetFiles("TriremeDevice", {"TriremeDevice_Sprite.png"}),
    [] {
        const std::string s = "TriremeDevice_Sprite";
        std::vector<PlanPicture> p{
            // Under the lid; with the lid open a tap takes it.
            wordsNaming({"trireme_device_coin", {70, 1}, {96, 96}, s, "bronze coin"}, {"hit_coin"}),
            // The gears, the disc and the cross turn with the dial; each gear about its own pin.
            turning({"gear_one", {406, 112}, {192, 200}, s, "gear one"}, 0, 0, {96, 100}),
            turning({"gear_two", {518, 354}, {194, 198}, s, "gear two"}, 0, 0, {97, 99}),
            turning({"gear_three", {406, 440}, {112, 112}, s, "gear three"}, 0, 0, {56, 56}),
            turning({"gear_four", {238, 390}, {242, 240}, s, "gear four"}, 0, 0, {121, 120}),
            // The disc shows beyond the pivot cap, the cross (over it) only round its rim.
            turning({"trireme_device_disc", {355, 252}, {430, 378}, s, "star disc"}, 44, 270, {215, 189}),
            turning({"cross", {352, 256}, {430, 430}, s, "cross"}, 190, 270, {215, 215}, 4),
            // The face answers a tap anywhere on it. How to work the device is engraved down its left
            // edge, beyond the pointers' reach and clear of the bars; the hours of the dial the pointers
            // are read on stand round the pin, inside the longer pointers' reach; the hole for the moon
            // beside the pin is named on the face, where no pointer lies at first.
            [&s] {
                PlanPicture lid{"trireme_device_lid", {26, 0}, {649, 512}, s, "device lid, closed"};
                // Its name at its right, beyond the face's rim and below the narration bar's reach.
                lid.wordsIn = {502, 116, 98, 40};
                lid.marks = {{"Drag a\npointer\nround the\npin, or\nthe dial\nup and\ndown, to\nturn\nthem.", {40, 172}, 10},
                             {"Pointer 1\nis the\nshortest,\npointer 6\nthe\nlongest.", {40, 288}, 10},
                             {"hole", {399, 262}, 11}};
                for (const PlanMark& h : pointerHourMarks({353 - 26, 257}, 135)) lid.marks.push_back(h);
                return lid;
            }(),
            // Open, the lid stands along the left edge: its name below the narration bar's reach.
            [&s] {
                PlanPicture open{"trireme_device_lid_open", {1, 0}, {74, 512}, s, "device lid, open"};
                open.wordsIn = {2, 150, 70, 120};
                return open;
            }(),
            // The cap over the pin is the face's: its name stands at its middle, nearer the pin than
            // any pointer's strip begins.
            [&s] {
                PlanPicture cap = wordsNaming({"trireme_device_cap", {308, 213}, {90, 88}, s, "pivot cap"}, {"hit_face", "closed"});
                cap.wordsIn = {22, 30, 46, 28};
                return cap;
            }(),
        };
        // Each arm hangs from its pin at (30, 0) down to its tip, the first the shortest.
        const vel::Point armSizes[] = {{60, 125}, {60, 148}, {62, 177}, {60, 200}, {60, 225}, {60, 248}};
        // Each turns about its pin and shows beyond the pivot cap (44 round the pin); the arrow is its tip.
        // Its number is a small plate the room lays on it just short of the arrow, where the pointers
        // lie apart, and never turns, so that it reads upright at every angle (as a word: a 6 upright
        // beside a 9 would puzzle). Here is where it lies with the pointer hanging straight down.
        static const char* const kNumbers[] = {"one", "two", "three", "four", "five", "six"};
        for (int i = 1; i <= 6; ++i) {
            p.push_back(turning({"arm_" + twoDigits(i), {0, 0}, armSizes[i - 1], s, "pointer " + std::to_string(i)}, 44, 90,
                                {30, 0}, 6));
            const vel::Point at{i == 3 ? 350.0f : 353.0f, 257 + armSizes[i - 1].y - 40};
            PlanPicture number{"arm_" + twoDigits(i) + "_number", {at.x - 27, at.y - 14}, {54, 28}, s, kNumbers[i - 1]};
            number.art = PlanArt::Blank;
            number.marks = {{kNumbers[i - 1], {27, 14}, 12, 0x1A1A1A}};
            p.push_back(number);
        }
        return p;
    }());

// The captain's book: the old characters the oracle stone carries, each with the creature it names.
const MediaPlan SubmarineCaptainsEmbedded::kPlan = holderPlan(
    "SubmarineCaptainsEmbedded",
    sheetFiles("SubmarineCaptains", {"SubmarineCaptains_Sprite_02.png"}),
    {
        pageOfHalves(page("chinese_page_01", "SubmarineCaptains_Sprite_02", "captain's book, page 1",
                          "OLD CHARACTERS AND THEIR CREATURES\n\nEach oracle-bone character of the ancient Chinese script stands beside a drawing of the creature it names.")),
        pageOfHalves(page("chinese_page_02", "SubmarineCaptains_Sprite_02", "captain's book, page 2",
                          "A criss-cross pattern: the turtle.\n\nA form like a striding beast: the tiger.")),
        pageOfHalves(page("chinese_page_03", "SubmarineCaptains_Sprite_02", "captain's book, page 3",
                          "A winding abstract form: the dragon.\n\nAn odd geometric form, a bird with a long tail: the phoenix.")),
    });

namespace {
// The names of the things the number-triangle wall's face lies over (three of the stones and the
// combo display), at stage points where a tap reaches each: clear of the words a lit stone's picture
// carries, and of the lit pictures themselves where the stone leaves room beside them.
std::vector<PlanMark> templeWallMarks() {
    return {{"stone 7", {168, 74}, 12, 0x1A1A1A},
            {"stone 5", {268, 17}, 12, 0x1A1A1A},
            {"stone 2", {182, 125}, 12, 0x1A1A1A},
            {"combo display", {620, 101}, 12, 0x1A1A1A}};
}
}  // namespace

const MediaPlan TemplePascalEmbedded::kPlan = holderPlan(
    "TemplePascalEmbedded",
    sheetFiles("TemplePascal", {"TemplePascal_Sprite_01.atf"}),
    [] {
        const std::string s = "TemplePascal_Sprite_01";
        // The wall of squares shows the squares a tap reaches while it stands, each with its number.
        std::vector<PlanHotspotRef> squares;
        for (int i = 1; i <= 34; ++i) squares.push_back({"hit_sq" + twoDigits(i)});
        return std::vector<PlanPicture>{
            [&] {
                PlanPicture face{"face_squares", {138, 1}, {551, 491}, s, "wall of squares", "", squares};
                // The combo display is dark until a stone is pressed, and three of the stones lie under
                // the wall's edge: their names stand on the wall where the painting beneath has them.
                for (PlanMark m : templeWallMarks()) {
                    m.at = {m.at.x - 138, m.at.y - 1};
                    face.marks.push_back(m);
                }
                return face;
            }(),
            {"face_triangle", {138, 1}, {551, 491}, s, "number triangle"},
            {"face_fade_02", {138, 1}, {551, 491}, s, "wall crumbling"},
            {"face_fade_03", {138, 1}, {551, 491}, s, "wall almost gone"},
            {"combo_01", {542, 42}, {150, 140}, s, "1"},
            {"clear_combo", {654, 179}, {80, 60}, s, "clear combo"},
            {"clear_triangle", {703, 247}, {80, 75}, s, "clear triangle"},
            {"control_01", {73, 248}, {56, 66}, s, "stone 1 lit"},
            {"control_02", {159, 141}, {70, 66}, s, "stone 2 lit"},
            {"control_03", {39, 138}, {76, 70}, s, "stone 3 lit"},
            {"control_05", {236, 29}, {76, 74}, s, "stone 5 lit"},
            {"control_07", {113, 9}, {86, 90}, s, "stone 7 lit"},
        };
    }());

const MediaPlan ChamberBlueNautilusEmbedded::kPlan = holderPlan(
    "ChamberBlueNautilusEmbedded",
    sheetFiles("ChamberBlueNautilus", {"ChamberBlueNautilus_Sprite_01.png"}),
    spiralSections("ChamberBlueNautilus_Sprite_01"));

namespace {
[[maybe_unused]] const bool kRegistered =
    PlanRegistry::add(QueensBookEmbedded::kPlan) && PlanRegistry::add(FreightWheelEmbedded::kPlan) &&
    PlanRegistry::add(PirateTopDeckEmbedded::kPlan) && PlanRegistry::add(FarCoastDingyEmbedded::kPlan) &&
    PlanRegistry::add(TriremeDeviceEmbedded::kPlan) && PlanRegistry::add(SubmarineCaptainsEmbedded::kPlan) &&
    PlanRegistry::add(TemplePascalEmbedded::kPlan) && PlanRegistry::add(ChamberBlueNautilusEmbedded::kPlan);
}  // namespace

}  // namespace vellorin
