#pragma once
// Every puzzle of the story in one table: what it asks (its answer, in words, as its own table holds
// it now) and where the screen shows the clue that answer needs (a picture's words or marks, a scene's
// painted lines, a hotspot's words). The clue art reads the same answer table as the puzzle, so a test
// can change the answer and watch each clue follow it. Each area adds its puzzles beside their tables.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin {

struct MediaPlan;
struct PlanMark;

// Where on the screen a clue stands.
enum class ClueOn {
    PaintedLines,   // the scene's painted lines (the plan's clues), all of them
    PictureText,    // the text of picture `key`
    PictureMarks,   // the marks of picture `key`, in the plan's order, one a line
    PictureLabel,   // the words picture `key` carries as its own name (a section "section 2, red")
    PictureMarksAt, // the same, each with where it stands in the picture (marksAt): a clue told by places
    HotspotLabel,   // the words of hotspot `key` (in state `state`)
    PictureMarksOnStage,  // the marks of picture `key`, each at where it stands on the stage (the
                          // picture's place and the mark's within it): a target drawn where it lies
};

struct PuzzleClue {
    std::string plan;   // the plan whose art carries it
    ClueOn on = ClueOn::PaintedLines;
    std::string key = {};    // the picture or hotspot, where `on` names one
    std::string state = {};  // the hotspot's state
    // The clue as the answer spells it now: what the plan's art carries while the answer is the
    // shipped one, and what it would carry were the answer another.
    std::function<std::string()> words;
};

struct Puzzle {
    std::string name;   // "the wires behind the console": what the players and the hints call it
    std::string room;   // the room whose test takes the answer
    std::function<std::string()> answer;  // the answer, in words, as its table holds it now
    std::vector<PuzzleClue> clues;
    // Puts another answer in the table's place while the returned guard lives (for the tests that
    // watch the clues follow it); empty for a puzzle whose answer is fixed by its pictures alone.
    std::function<std::shared_ptr<void>()> otherAnswer = {};
};

// Marks as a clue told by their places spells them: one a line, each "text at (x, y)", to the
// nearest whole pixel.
std::string marksAt(const std::vector<PlanMark>& marks);
// Lines as a painted or printed clue spells them: one a line.
std::string lineByLine(const std::vector<std::string>& lines);
// Marks as a clue told by their words spells them: each mark's text, one a line.
std::string markLines(const std::vector<PlanMark>& marks);

// What the plan's art carries at a clue's place, as `PuzzleClue::words` spells it ("" where the plan
// has no such picture or hotspot).
std::string drawnClue(const MediaPlan& plan, const PuzzleClue& clue);

class PuzzleRegistry {
public:
    static bool add(Puzzle puzzle);
    static const std::vector<Puzzle>& all();
    static const Puzzle* find(std::string_view name);
};

// A guard holding `T` (an override of a clue table) for Puzzle::otherAnswer.
template <class T, class... A>
std::shared_ptr<void> holding(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace vellorin
