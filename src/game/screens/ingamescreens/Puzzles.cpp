/*
 * Keeps the table of puzzles and reads from a plan the words its art carries where a clue stands.
 * drawnClue picks the source by the clue's kind and spells it as plain text through lineByLine,
 * markLines or marksAt. add appends to the one list that all and find read.
 */
#include "screens/ingamescreens/Puzzles.hpp"

#include <cmath>

#include "screens/MediaPlan.hpp"

namespace vellorin {

namespace {
// The list is built on first use, so an add made while statics are still being set up finds it
// ready.
std::vector<Puzzle>& puzzles() {
    static std::vector<Puzzle> p;
    return p;
}
}  // namespace

std::string lineByLine(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : "\n") + l;
    return s;
}

std::string markLines(const std::vector<PlanMark>& marks) {
    std::vector<std::string> lines;
    for (const auto& m : marks) lines.push_back(m.text);
    return lineByLine(lines);
}

std::string marksAt(const std::vector<PlanMark>& marks) {
    std::vector<std::string> lines;
    for (const auto& m : marks)
        lines.push_back(m.text + " at (" + std::to_string(std::lround(m.at.x)) + ", " + std::to_string(std::lround(m.at.y)) + ")");
    return lineByLine(lines);
}

std::string drawnClue(const MediaPlan& plan, const PuzzleClue& clue) {
    switch (clue.on) {
        case ClueOn::PaintedLines:
            return lineByLine(plan.clues);
        case ClueOn::PictureText:
            if (const PlanPicture* p = plan.picture(clue.key)) return p->text;
            return {};
        case ClueOn::PictureMarks:
            if (const PlanPicture* p = plan.picture(clue.key)) {
                return markLines(p->marks);
            }
            return {};
        case ClueOn::PictureLabel:
            if (const PlanPicture* p = plan.picture(clue.key)) return p->label;
            return {};
        case ClueOn::PictureMarksAt:
            if (const PlanPicture* p = plan.picture(clue.key)) return marksAt(p->marks);
            return {};
        case ClueOn::PictureMarksOnStage:
            if (const PlanPicture* p = plan.picture(clue.key)) {
                std::vector<PlanMark> onStage = p->marks;
                // Works on a copy, so the plan keeps its own places: a mark at (10, 5) in a
                // picture at (100, 200) reads "at (110, 205)".
                for (auto& m : onStage) m.at = {m.at.x + p->pos.x, m.at.y + p->pos.y};
                return marksAt(onStage);
            }
            return {};
        case ClueOn::HotspotLabel:
            if (const PlanHotspot* h = plan.hotspot(clue.key, clue.state)) return h->label;
            return {};
    }
    return {};
}

bool PuzzleRegistry::add(Puzzle puzzle) {
    puzzles().push_back(std::move(puzzle));
    return true;
}

const std::vector<Puzzle>& PuzzleRegistry::all() { return puzzles(); }

// The first of two puzzles with one name wins. The pointer goes into the vector, so a later add
// may leave it dangling.
const Puzzle* PuzzleRegistry::find(std::string_view name) {
    for (const auto& p : puzzles())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace vellorin
