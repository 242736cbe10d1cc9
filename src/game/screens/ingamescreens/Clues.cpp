/*
 * Keeps the answers of the game's puzzles as function statics, built on first use, and composes
 * the wording of several clues from them. The clue builders read the answers when called, so a
 * painting's caption, a lever row or a page of the flag book follows the table it describes. The
 * ClueTable ones are handed out by non-const reference and can be changed; the sea flag book,
 * which keeps a composed copy, compares generation numbers to notice that. The remaining functions
 * translate between positions, sides, hours and the symbols or words that stand for them.
 */
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

ClueTable<std::array<CaveLockRing, 3>>& caveLockRingsTable() {
    // The number closing each ring is the zero-based index of the flag that opens it: 5 is
    // "skeleton spearing a heart", 1 is "three crowned skulls" and 3 is "skull on an anchor".
    // Reordering a ring's flags therefore means moving its number too, and the fixed indices in
    // seaFlagBook() with it.
    static ClueTable<std::array<CaveLockRing, 3>> rings{{{
        {"sec_0_pos_",
         {"skull over crossed bones", "hourglass beside a skull", "skeleton raising a glass", "two crossed cutlasses",
          "heart pierced by a dagger", "skeleton spearing a heart", "winged hourglass", "skull above a sabre",
          "arm holding a sword"},
         5},
        {"sec_1_pos_",
         {"horned skull", "three crowned skulls", "burning ship", "skeleton with an hourglass", "dagger and three drops",
          "raven on a skull", "crossed axes"},
         1},
        {"sec_2_pos_", {"two skulls", "skeleton with a lantern", "serpent round a sword", "skull on an anchor", "black sun"}, 3},
    }}};
    return rings;
}

// The order matters: freighterQueens() returns its names in it. seaFlagBook() writes the same
// three numerals out itself, giving them the opening flags of rings 0, 1 and 2, so a change here
// has to be repeated there.
const std::array<std::string, 3>& lockNumerals() {
    static const std::array<std::string, 3> n{"I", "VI", "VIII"};
    return n;
}

const std::vector<NumberedEntry>& queensBook() {
    static const std::vector<NumberedEntry> book{
        {"I", "Hatshepsut", ""},        {"II", "Nefertiti", ""},       {"III", "Cleopatra", ""},
        {"IV", "Boudica", ""},          {"V", "Zenobia", ""},          {"VI", "Theodora", ""},
        {"VII", "Eleanor of Aquitaine", ""}, {"VIII", "Zetian", ""},   {"IX", "Isabella of Castile", ""},
        {"X", "Elizabeth Tudor", ""},   {"XI", "Catherine the Great", ""}, {"XII", "Victoria", ""},
    };
    return book;
}

// The flags of the numbered buccaneers are all flags of the lock's rings; only I, VI and VIII stand at
// the frames that open it, and no other buccaneer carries one of those three. The book is written
// again whenever the rings have changed since (only a test changes them).
const std::vector<NumberedEntry>& seaFlagBook() {
    static unsigned writtenAt = 0;
    static std::vector<NumberedEntry> book;
    if (book.empty() || writtenAt != caveLockRingsTable().generation()) {
        writtenAt = caveLockRingsTable().generation();
        const auto& r = caveLockRings();
        // The fixed indices have to stay inside their ring's list and differ from its opening
        // index, or two buccaneers would share an opening flag. Ring 0 uses 3, 0, 2, 6 and 4
        // beside its opening 5.
        book = std::vector<NumberedEntry>{
            {"I", "Edward Teach", r[0].flags[r[0].opens]},
            {"II", "Jack Rackham", r[0].flags[3]},
            {"III", "Henry Every", r[0].flags[0]},
            {"IV", "Bartholomew Roberts", r[0].flags[2]},
            {"V", "Christopher Moody", r[0].flags[6]},
            {"VI", "Thomas Tew", r[1].flags[r[1].opens]},
            {"VII", "Stede Bonnet", r[1].flags[3]},
            {"VIII", "Emanuel Wynne", r[2].flags[r[2].opens]},
            {"IX", "Walter Kennedy", r[0].flags[4]},
            {"X", "Richard Worley", r[2].flags[2]},
            {"XI", "Edward Low", r[1].flags[2]},
            {"XII", "John Quelch", r[2].flags[1]},
        };
    }
    return book;
}

// Pages count from 0 and hold four entries: page 1 shows indices 4 to 7, that is V to VIII. A page
// past the last entry gives an empty text. The title makes page 0's text non-empty from the start,
// so its first entry gets a blank line above it as well.
std::string seaFlagPage(int page) {
    constexpr int kPerPage = 4;
    const auto& book = seaFlagBook();
    std::string text = page == 0 ? "SEA FLAGS OF THE BUCCANEERS" : "";
    // A blank line between entries and none after the last, which would lengthen the page's block
    // of words down under the open inventory bar.
    for (int i = page * kPerPage; i < (page + 1) * kPerPage && i < static_cast<int>(book.size()); ++i) {
        const NumberedEntry& e = book[static_cast<std::size_t>(i)];
        text += (text.empty() ? "" : "\n\n") + e.numeral + "   " + e.name + "\n      flag: " + e.flag;
    }
    return text;
}

// Looks each lock numeral up in the queens' book, which gives Hatshepsut, Theodora and Zetian. A
// numeral the book lacks would leave its name empty.
std::array<std::string, 3> freighterQueens() {
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (const auto& e : queensBook())
            if (e.numeral == lockNumerals()[i]) names[i] = e.name;
    return names;
}

ClueTable<std::array<HelmStep, 4>>& helmSequenceTable() {
    static ClueTable<std::array<HelmStep, 4>> s{{{{0, true, 2}, {1, false, 3}, {2, true, 1}, {3, false, 2}}}};
    return s;
}

const char* helmLeverMark(int position) {
    switch (position) {
        case 0: return "\u22A2";  // pointing right
        case 2: return "\u22A3";  // pointing left
        default: return "\u22A5";  // upright
    }
}

ClueTable<std::array<int, 6>>& powerLeverSettingTable() {
    static ClueTable<std::array<int, 6>> s{{0, 1, 2, 2, 2, 0}};
    return s;
}

const char* powerLeverSymbol(int position) {
    switch (position) {
        case 0: return "\u25BD";  // a triangle pointing down
        case 1: return "\u25C7";  // a diamond
        default: return "\u25B3";  // a triangle pointing up
    }
}

// The six settings are read as two rows of three, so `row` is 0 or 1. Row 1 takes indices 3 to 5,
// whose settings 2, 2, 0 read as up, up, down.
std::string powerLeverSymbolRow(int row) {
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i) out += "   ";
        out += powerLeverSymbol(powerLeverSetting().at(static_cast<std::size_t>(row * 3 + i)));
    }
    return out;
}

ClueTable<std::string>& hatchWordTable() {
    static ClueTable<std::string> w{"nautilus"};
    return w;
}

ClueTable<std::array<DialSection, 4>>& coinDialAnswerTable() {
    static ClueTable<std::array<DialSection, 4>> a{{{
        {"00", "green", "dragon"},
        {"01", "purple", "turtle"},
        {"02", "white", "tiger"},
        {"03", "red", "phoenix"},
    }}};
    return a;
}

// The first section with that coin decides, so "tiger" gives "white"; a coin on no section gives
// an empty string. The four texts below put the colour straight into their sentences, and the
// tiger ones set "a" or "A" before it, which a colour starting with a vowel would not suit.
std::string beastColour(const std::string& coin) {
    for (const auto& s : coinDialAnswer())
        if (coin == s.coin) return s.colour;
    return {};
}

std::string tigerPaintingName() { return "a painting of a " + beastColour("tiger") + " tiger"; }
std::string tigerPaintingText() { return "A " + beastColour("tiger") + " tiger with her cubs, ink on silk"; }
std::string turtleEtchingName() { return "an etching of a turtle, washed in " + beastColour("turtle"); }
std::string turtlePageText() { return "An old etching of a turtle skeleton,\nwashed in " + beastColour("turtle") + "."; }

namespace {
// The index is the section number, running clockwise from the right. dialSectionSide() and
// dialSectionAt() both read this list, which keeps them each other's inverse.
constexpr std::array<DialSide, 4> kSectionSides{DialSide::Right, DialSide::Bottom, DialSide::Left, DialSide::Top};
}

DialSide dialSectionSide(int s) { return kSectionSides.at(static_cast<std::size_t>(s)); }

int dialSectionAt(DialSide side) {
    for (std::size_t s = 0; s < kSectionSides.size(); ++s)
        if (kSectionSides[s] == side) return static_cast<int>(s);
    return 0;
}

const char* dialSideName(DialSide side) {
    switch (side) {
        case DialSide::Right: return "right";
        case DialSide::Bottom: return "bottom";
        case DialSide::Left: return "left";
        case DialSide::Top: return "top";
    }
    return "";
}

// Sections are matched by their two-character text: the bottom is section 1, so "01" finds the
// purple turtle. If no entry carries the text, the first entry is returned.
const DialSection& dialAnswerAt(DialSide side) {
    std::string section = "0";
    section += std::to_string(dialSectionAt(side));
    for (const auto& a : coinDialAnswer())
        if (section == a.section) return a;
    return coinDialAnswer()[0];
}

ClueTable<std::array<int, 4>>& sealDoorPositionsTable() {
    static ClueTable<std::array<int, 4>> p{{2, 4, 3, 1}};
    return p;
}

ClueTable<std::array<std::string, 5>>& sealDoorPicturesTable() {
    static ClueTable<std::array<std::string, 5>> p{{"fire", "water", "mountain", "wind", "stars"}};
    return p;
}

std::vector<std::string> sealDoorPaintingLines() {
    std::string pictures, turns;
    for (const auto& p : sealDoorPictures()) pictures += (pictures.empty() ? "" : ", ") + p;
    for (int t : sealDoorPositions()) turns += (turns.empty() ? "" : ", ") + std::to_string(t);
    return {"Pictures, from the bottom up:", pictures, "Disc turns in fifths, outermost first:", turns};
}

ClueTable<std::array<ArmWindow, 6>>& pointerWindowsTable() {
    static ClueTable<std::array<ArmWindow, 6>> w{{{{-21, 10}, {42, 64}, {-76, -50}, {99, 126}, {-142, -112}, {157, -174}}}};
    return w;
}

const std::array<std::string, 6>& pointerArmBodies() {
    static const std::array<std::string, 6> b{"Mercury", "Venus", "the Sun", "Mars", "Jupiter", "Saturn"};
    return b;
}

// Finds the first full hour whose angle lies in the arm's window, both ends included, or 0 when
// none does. Arm 1's window of 42 to 64 holds 60 degrees, which is 8 o'clock. Arm 5's runs from
// 157 across the half turn to -174: 11 o'clock at 150 misses it and 12 at 180 fits.
int pointerArmHour(int arm) {
    const ArmWindow& w = pointerWindows()[static_cast<std::size_t>(arm)];
    for (int hour = 1; hour <= 12; ++hour) {
        const int degrees = (hour - 6) * 30;  // straight down is 0; 12 o'clock is 180
        // A window across the half turn runs from `from` up to 180 and on from -180 up to `to`.
        if (w.from <= w.to ? degrees >= w.from && degrees <= w.to : degrees >= w.from || degrees <= w.to) return hour;
    }
    return 0;
}

ClueTable<std::array<DoorGlyph, 5>>& craftDoorGlyphsTable() {
    static ClueTable<std::array<DoorGlyph, 5>> g{{{
        {"a V with a dot where its strokes meet", "ka", 122, 129},
        {"three bars over a dot", "ti", -60, -53},
        {"a square with a dot inside", "ro", 50, 58},
        {"two crossed lines between two dots", "me", -127, -120},
        {"a triangle standing on a dot", "su", 91, 100},
    }}};
    return g;
}

ClueTable<std::array<std::string, 6>>& spiralColoursTable() {
    static ClueTable<std::array<std::string, 6>> c{{"violet", "magenta", "red", "yellow", "green", "cyan"}};
    return c;
}

}  // namespace vellorin
