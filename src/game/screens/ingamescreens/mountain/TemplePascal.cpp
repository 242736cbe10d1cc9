#include "screens/ingamescreens/mountain/TemplePascal.hpp"

#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

using temple::controlStones;
using temple::triangleSquares;

namespace {
constexpr const char* kStaysDarkLine = "This stone stays dark.";
constexpr const char* kNoResponseLine = "The sphere does not respond.";
constexpr const char* kNoEffectLine = "Pushing on the rock has no effect.";
constexpr const char* kBallStonesLine = "Ball-shaped stones are set into the cave walls.";
constexpr const char* kCircularLine = "Circular forms stand out on the stone.";
constexpr const char* kWallLine = "A three-cornered wall closes off the inner cave.";
constexpr const char* kPatternLine = "This pattern is plainly no accident.";
constexpr const char* kQuietLine = "The balls have fallen quiet.";
constexpr const char* kVanishedLine = "The marks have vanished.";
constexpr const char* kPlainRockLine = "The spheres are plain rock again.";
constexpr const char* kColdLine = "The stone has gone cold.";
constexpr const char* kNoAnswerLine = "The spheres have stopped answering my touch.";

// Each stone's lines: when another stone is lit, when none is, and once the wall is open.
struct StoneLines {
    const char* dark;
    const char* look;
    const char* solved;
};
constexpr StoneLines kStoneLines[] = {{kStaysDarkLine, kBallStonesLine, kQuietLine},
                                      {kNoResponseLine, kCircularLine, kVanishedLine},
                                      {kNoEffectLine, kBallStonesLine, kPlainRockLine},
                                      {kNoResponseLine, kCircularLine, kColdLine},
                                      {kStaysDarkLine, kBallStonesLine, kVanishedLine}};

constexpr vel::Point kHighlightStart{113, 9};
constexpr double kSolveAfter = 2, kControlsFade = 2.5, kFaceFade = 2.5, kFadePicture = 2;
constexpr const char* kSheet = "TemplePascal_Sprite_02";
constexpr const char* kNull = "null";  // what the record holds for an empty combo or no selection
}  // namespace

const MediaPlan TemplePascal::plan = [] {
    MediaPlan p;
    p.name = "TemplePascal";
    p.title = "The triangle wall";
    p.files = roomFiles("TemplePascal", "templePascal",
                        {"templePascal_bg.jpg", "TemplePascal_Sprite_02.png", "TemplePascal_Sprite_02.xml"}, {1, 4, 5});
    p.pictures = {
        {"templePascal_bg", {0, 0}, {800, 512}, "",
         "behind the wall: the way on into the mountain; five ball stones marked 1, 2, 3, 5, 7 on the cave wall"},
    };
    // The frame round the selected square, and the numbers set in squares: the room moves them from
    // square to square, and a tap on them reaches the square beneath. The frame is a plain light wash
    // round the square; a number stands at its square's top left, where it shows on the square the
    // armed item's box half covers too.
    PlanPicture highlight = movingMarker({"outline", kHighlightStart, {71, 59}, kSheet});
    highlight.sheer = true;
    p.pictures.push_back(highlight);
    for (const std::string& w : temple::numberWords()) {
        PlanPicture dot{"dot_" + w, {0, 0}, {67, 57}, kSheet, std::to_string(std::stoi(w))};
        dot.art = PlanArt::Blank;
        dot.marks = {{std::to_string(std::stoi(w)), {11, 13}, 12, 0x1A1A1A}};
        p.pictures.push_back(dot);
        if (w != "01") p.pictures.push_back({"combo_" + w, {542, 42}, {150, 140}, kSheet, std::to_string(std::stoi(w))});
    }
    // The wall's face lies over three of the stones and the combo display: it names them where a tap
    // reaches them while it stands. They still answer once it has gone, and the painting names them
    // for then beside them, in the corners where nothing answers. The way on, answered only then, is
    // named under the face.
    p.hotspots = {
        {"hit_control_01", "", {{60, 223}, {110, 230}, {131, 270}, {100, 316}, {40, 310}, {25, 260}}, "stone 1"},
        wordsBeside({"hit_control_02", "", {{160, 108}, {215, 115}, {232, 160}, {200, 211}, {140, 205}, {126, 150}}, "stone 2"},
                    {4, 344, 130, 26}),
        {"hit_control_03", "", {{40, 101}, {100, 105}, {120, 160}, {90, 213}, {20, 205}, {7, 150}}, "stone 3"},
        wordsBeside({"hit_control_05", "", {{250, 5}, {300, 12}, {315, 60}, {290, 107}, {235, 100}, {222, 50}}, "stone 5"},
                    {0, 2, 92, 30}),
        {"hit_control_07", "", {{125, 0}, {185, 5}, {201, 50}, {175, 101}, {110, 95}, {95, 45}}, "stone 7"},
        wordsBeside({"hit_combo", "", {{560, 32}, {690, 40}, {701, 120}, {680, 188}, {545, 180}, {535, 100}}, "combo display"},
                    {702, 368, 96, 36}),
        {"hit_clear_combo", "", {{640, 143}, {730, 150}, {740, 200}, {720, 243}, {630, 235}, {622, 190}}, "clear combo"},
        {"hit_clear_triangle", "", {{690, 212}, {775, 220}, {786, 270}, {760, 325}, {680, 318}, {665, 265}},
         "clear triangle"},
        {"hit_Chamber", "", {{260, 0}, {540, 0}, {661, 260}, {600, 478}, {200, 478}, {140, 260}},
         "on into the geometric chamber", {}, {"face_squares"}},
    };
    // The last square lies partly under the armed item's box: its name takes two lines there.
    for (const auto& s : triangleSquares())
        p.hotspots.push_back({"hit_sq" + s.key, "",
                              {s.pos, {s.pos.x + 67, s.pos.y}, {s.pos.x + 67, s.pos.y + 57}, {s.pos.x, s.pos.y + 57}},
                              (s.key == "34" ? "square\n" : "square ") + s.key});
    return p;
}();
static const bool kTemplePascalPlan = PlanRegistry::add(TemplePascal::plan);

namespace {
// Another wall: its apex wants a two.
struct OtherTriangle {
    ClueOverride<std::array<temple::TriangleSquare, 34>> squares{temple::triangleSquaresTable(), [] {
        auto s = triangleSquares();
        s[0].answer = "02";
        return s;
    }()};
};
}  // namespace

// The doctor's notes in the supply crate copy the triangle's upper rows and give its rule.
static const bool kTemplePascalClues = PuzzleRegistry::add({
    "the number triangle",
    "TemplePascal",
    [] {
        std::string s;
        int row = -1;
        for (const auto& sq : triangleSquares()) {
            s += sq.row == row ? " " : row < 0 ? "" : "; ";
            row = sq.row;
            s += std::to_string(std::stoi(sq.answer));
        }
        return s;
    },
    {{"MountainDigSupply", ClueOn::PictureText, "doctor_book_page_00", "", [] { return temple::diaryPages()[0]; }}},
    [] { return holding<OtherTriangle>(); },
});

const MediaPlan* TemplePascal::preloaded() const { return &TemplePascalEmbedded::kPlan; }

void TemplePascal::onLoadAssets() {
    SQArray = std::make_shared<vel::ValueMap>();
    for (const auto& s : triangleSquares()) (*SQArray)[s.key] = nullptr;

    setBackground("templePascal_bg");
    faceLayer = vel::make<vel::Container>();
    controlsLayer = vel::make<vel::Container>();
    faceLayer->touchable = controlsLayer->touchable = false;
    const auto held = [this](vel::Container& layer, const char* key) {
        auto img = heldPicture(key);
        img->smoothing = false;
        layer.addChild(img);
        return img;
    };
    fade_03 = held(*faceLayer, "face_fade_03");
    fade_02 = held(*faceLayer, "face_fade_02");
    trianglebg = held(*faceLayer, "face_triangle");
    squarebg = held(*faceLayer, "face_squares");
    for (auto* f : {fade_02.get(), fade_03.get()}) {
        f->setWidth(551);
        f->setHeight(491);
    }
    combo = held(*controlsLayer, "combo_01");
    clear_combo = held(*controlsLayer, "clear_combo");
    clear_triangle = held(*controlsLayer, "clear_triangle");
    for (std::size_t i = 0; i < 5; ++i) {
        const temple::ControlStone& s = controlStones()[i];
        controls[i] = held(*controlsLayer, ("control_" + s.word).c_str());
        ControlActive[i] = recordIs(s.tunnel, s.ballKey, "Attached");
        controls[i]->alpha = ControlActive[i] ? 1 : 0;
    }
    combo->alpha = 0;
    squarebg->alpha = 1;
    trianglebg->alpha = fade_02->alpha = fade_03->alpha = 0;
    CreateSq();

    CreateSQHits();
    CreateControlHits();
    CreateComboHits();
    addChildAt(faceLayer, 1);
    addChildAt(controlsLayer, 2);
    addBackButton();
    CheckSavedState();

    fadeOutBeds({"Darkness"});
    ambient().LoadWindOne(true, 999);
}

void TemplePascal::CreateSq() {
    for (std::size_t i = 0; i < sq.size(); ++i) {
        sq[i] = picture("dot_01");
        sq[i]->x = triangleSquares()[i].pos.x;
        sq[i]->y = triangleSquares()[i].pos.y;
        sq[i]->alpha = 0;
        controlsLayer->addChild(sq[i]);
    }
    highlight = picture("outline");
    highlight->alpha = 0;
    controlsLayer->addChild(highlight);
}

void TemplePascal::CreateSQHits() {
    for (std::size_t i = 0; i < hit_sq.size(); ++i) hit_sq[i] = CreateHit("hit_sq" + triangleSquares()[i].key);
}

void TemplePascal::CreateControlHits() {
    for (std::size_t i = 0; i < hit_controls.size(); ++i) hit_controls[i] = CreateHit("hit_control_" + controlStones()[i].word);
}

void TemplePascal::CreateComboHits() {
    hit_combo = CreateHit("hit_combo");
    hit_clear_combo = CreateHit("hit_clear_combo");
    hit_clear_triangle = CreateHit("hit_clear_triangle");
}

// The squares, the combo and the selection as saved; a solved wall is laid out open at once.
void TemplePascal::CheckSavedState() {
    if (!record()) return;
    if (const vel::MapPtr stored = rec("SQArray").map()) {
        SQArray = stored;
        for (std::size_t i = 0; i < sq.size(); ++i) showSquare(i);
    }
    if (const vel::Value c = rec("ComboFlag"); c.isString() && c.asString() != kNull) {
        ComboFlag = c.asString();
        showPicture(*combo, "combo_" + *ComboFlag);
        combo->alpha = 1;
    }
    if (const vel::Value s = rec("SQFlag"); s.isString())
        for (std::size_t i = 0; i < sq.size(); ++i)
            if (triangleSquares()[i].key == s.asString()) SqHandler(i, true);
    if (is("Solved", "Yes")) {
        Solved = true;
        RunSolve(true);
    }
}

// An empty (null or absent) entry hides the square's number; a word shows it.
void TemplePascal::showSquare(std::size_t i) {
    const auto it = SQArray->find(triangleSquares()[i].key);
    const bool filled = it != SQArray->end() && it->second.isString();
    if (filled) showPicture(*sq[i], "dot_" + it->second.asString());
    sq[i]->alpha = filled ? 1 : 0;
}

bool TemplePascal::anyStoneLit() const {
    for (bool lit : ControlActive)
        if (lit) return true;
    return false;
}

// --- touches

void TemplePascal::onTap(vel::Point p) {
    if (Solved) solvedTap(p);
    else unsolvedTap(p);
}

void TemplePascal::unsolvedTap(vel::Point p) {
    for (std::size_t i = 0; i < hit_controls.size(); ++i)
        if (hits(hit_controls[i], p)) return ControlHandler(i);
    if (hits(hit_combo, p)) return ComboHandler();
    if (hits(hit_clear_combo, p)) return ClearCombo();
    if (hits(hit_clear_triangle, p)) return ClearAllSQ();
    for (std::size_t i = 0; i < hit_sq.size(); ++i)
        if (hits(hit_sq[i], p)) {
            if (anyStoneLit()) {
                sfx().PlaySFX_ThakTwo();
                SqHandler(i);
            } else {
                say(i < 9 ? kWallLine : kPatternLine);
            }
            return;
        }
}

void TemplePascal::solvedTap(vel::Point p) {
    if (hits(hit_Chamber, p)) return FadeOut("Chamber", true);
    for (std::size_t i = 0; i < hit_controls.size(); ++i)
        if (hits(hit_controls[i], p)) return say(kStoneLines[i].solved);
    if (hits(hit_combo, p)) say(kNoAnswerLine);
}

// A lit stone: its number times the combo, when that is a number word; sounded and saved in any case.
void TemplePascal::ControlHandler(std::size_t i) {
    if (!ControlActive[i]) {
        say(anyStoneLit() ? kStoneLines[i].dark : kStoneLines[i].look);
        return;
    }
    sfx().PlaySFX_ThakOne();
    const std::string next = temple::stoneRule(ComboFlag, controlStones()[i].number);
    if (next != ComboFlag) showPicture(*combo, "combo_" + next);
    ComboFlag = next;
    combo->alpha = 1;
    save("ComboFlag", next);
}

void TemplePascal::SqHandler(std::size_t i, bool fromSave) {
    SQFlag = i;
    highlight->x = triangleSquares()[i].pos.x - 2;
    highlight->y = triangleSquares()[i].pos.y - 1;
    highlight->alpha = 1;
    if (!fromSave) save("SQFlag", triangleSquares()[i].key);
}

// The selected square takes the combo (an empty combo empties it); the combo and the selection stay.
void TemplePascal::ComboHandler() {
    if (!SQFlag) return;
    const std::string& key = triangleSquares()[*SQFlag].key;
    if (!ComboFlag) {
        sfx().PlaySFX_ThakThree();
        (*SQArray)[key] = nullptr;
    } else {
        sfx().PlaySFX_Bung();
        (*SQArray)[key] = *ComboFlag;
    }
    showSquare(*SQFlag);
    save("SQArray", SQArray);
    Solve();
}

void TemplePascal::ClearCombo() {
    sfx().PlaySFX_ThakThree();
    combo->alpha = 0;
    ComboFlag.reset();
    save("ComboFlag", kNull);
}

void TemplePascal::ClearAllSQ() {
    sfx().PlaySFX_Bung();
    for (std::size_t i = 0; i < sq.size(); ++i) {
        (*SQArray)[triangleSquares()[i].key] = nullptr;
        sq[i]->alpha = 0;
    }
    save({{"SQArray", SQArray}, {"SQFlag", kNull}});
    SQFlag.reset();
    highlight->alpha = 0;
}

// --- the solve

void TemplePascal::Solve() {
    for (const auto& s : triangleSquares()) {
        const auto it = SQArray->find(s.key);
        if (it == SQArray->end() || !vel::strictEquals(it->second, vel::Value(s.answer))) return;
    }
    sfx().PlaySFX_SuccessLow();
    ambient().LoadSpaceHum(true, 0);
    setBusy(true);
    Solved = true;
    save("Solved", "Yes");
    delayedCall(kSolveAfter, [this] { RunSolve(); });
}

// Live: the controls fade, then each face in turn, uncovering the way on. From the save: open at once.
void TemplePascal::RunSolve(bool fromSave) {
    if (fromSave) {
        faceLayer->alpha = controlsLayer->alpha = 0;
        ClearHits();
        return;
    }
    sfx().PlaySFX_EnergyPulse();
    tween(*controlsLayer, kControlsFade).animate(controlsLayer->propAlpha(), 0).onComplete([this] { AnimateFadeSquareBg(); });
}

void TemplePascal::AnimateFadeSquareBg() {
    sfx().PlaySFX_Ohm();
    sfx().PlaySFX_OhmTwo();
    trianglebg->alpha = fade_02->alpha = fade_03->alpha = 1;
    tween(*squarebg, kFaceFade).animate(squarebg->propAlpha(), 0).onComplete([this] { AnimateFadeTriangleBg(); });
}

void TemplePascal::AnimateFadeTriangleBg() {
    tween(*trianglebg, kFaceFade).animate(trianglebg->propAlpha(), 0).onComplete([this] { AnimateFade02(); });
}

void TemplePascal::AnimateFade02() {
    sfx().PlaySFX_OhmTwo();
    tween(*fade_02, kFadePicture).animate(fade_02->propAlpha(), 0).onComplete([this] { AnimateFade03(); });
}

void TemplePascal::AnimateFade03() {
    ambient().LoadDarkness(true, 0);
    tween(*fade_03, kFadePicture).animate(fade_03->propAlpha(), 0).onComplete([this] {
        ClearHits();
        if (!music().currentSong) music().LoadSubBop(true, 1);
    });
}

void TemplePascal::ClearHits() {
    for (auto& h : hit_sq) clearHit(h);
    hit_Chamber = CreateHit("hit_Chamber");
    setBusy(false);
}

VELLORIN_SCENE(TemplePascal);

}  // namespace vellorin
