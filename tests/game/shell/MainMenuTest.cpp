// The main menu on the real game: its two ways in, the menu page's hit areas, the options page
// (sliders, hints switch, reset dialogue), the other-games page and the way into play.
#include <functional>
#include <optional>
#include <ostream>

#include "MenuFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/Value.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin::test {
namespace {

using vel::Point;

// The tracked level of an id in a manager, -1 when it does not play.
double levelOf(const SoundManager& m, const std::string& id) {
    for (const auto& s : m.playing())
        if (s.id == id) return s.volume;
    // Negative because 0 is a real level: a muted sound that still plays gives 0, and tests can
    // tell it from one that has stopped.
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The cold way: the title, the first tap, the backdrop rising

using ColdWay = MenuFixture;

TEST_F(ColdWay, TitleTakesTwoSecondsThenATapAnywhereRaisesTheBackdrop) {
    openMenu(false);
    EXPECT_EQ(get("envCont").y, 512);
    // This tap falls 0.1 s before the title is fully in. If it counted, the tap-to-start picture
    // would not be there for the check that follows.
    hg().wait(1.9);
    hg().tap({790, 10});  // while the title still fades in: ignored
    hg().wait(0.1);
    EXPECT_EQ(get("Title_three").alpha, 1);
    ASSERT_TRUE(has("TapToStart"));

    hg().tap({790, 10});  // far from the tap-to-start picture
    hg().wait(1.0);
    EXPECT_FALSE(has("TapToStart"));
    EXPECT_FALSE(has("copyright"));
    EXPECT_TRUE(has("Title_three"));
    // Now 2.5 s after the tap. The title outlasts the tap-to-start picture, which was already gone
    // at 1 s.
    hg().wait(1.5);
    EXPECT_FALSE(has("Title_three"));
    hg().wait(3.0);
    // The backdrop has risen from 512, just below the stage, to its resting place at -337, a way
    // of 849 points.
    EXPECT_EQ(get("envCont").y, -337);
    EXPECT_TRUE(has("startButton"));
}

TEST_F(ColdWay, TapToStartPulsesUntilTheFirstTap) {
    // Sampled at each turn of the pulse, give or take the frame in which the files came in.
    constexpr double kFrame = 0.03;
    openMenu(false);
    hg().wait(4.0);  // the title's 2 s, then the picture's own 2 s fade-in
    EXPECT_NEAR(get("TapToStart").alpha, 1, kFrame);
    EXPECT_NEAR(get("copyright").alpha, 1, kFrame);
    // Half a pulse takes 2 s, so the samples at 4, 6 and 8 s fall on full, empty and full again.
    // Both pictures are checked at the first peak, the tap picture alone after that.
    hg().wait(2.0);
    EXPECT_NEAR(get("TapToStart").alpha, 0, kFrame);
    hg().wait(2.0);
    EXPECT_NEAR(get("TapToStart").alpha, 1, kFrame);
}

TEST_F(ColdWay, ButtonsTakeInputSevenAndAHalfSecondsAfterTheFirstTap) {
    openMenu(false);
    hg().wait(2.0);
    hg().tap({400, 300});
    // Two taps on the same spot close in on the 7.5 s: the one at 7.4 s must stay silent, the one
    // 0.1 s later must sound.
    hg().wait(7.4);
    hg().tap(kOptions);
    EXPECT_EQ(powms(), 0);
    hg().wait(0.1);
    hg().tap(kOptions);
    EXPECT_EQ(powms(), 1);
    // The sound comes with the tap, but the page needs time to slide from 512 up to 0.
    hg().wait(2.0);
    EXPECT_EQ(get("optionsSprite").y, 0);
}

// ---------------------------------------------------------------------------------------------
// Back from play: no title, the backdrop fades in where the menu page shows

using FromGame = MenuFixture;

TEST_F(FromGame, BackdropFadesInThenButtonsTakeInputTwoSecondsLater) {
    openMenu(true);
    EXPECT_FALSE(has("Title_three"));
    EXPECT_FALSE(has("TapToStart"));
    // Coming from play, the backdrop is at its resting place from the start and just its alpha
    // changes.
    EXPECT_EQ(get("envCont").y, -337);
    EXPECT_LT(get("envCont").alpha, 0.01);
    hg().wait(2.0);
    EXPECT_EQ(get("envCont").alpha, 1);
    // The backdrop is in at 2 s and the buttons answer at 4 s. The taps at 3.9 s and 4 s stand on
    // either side of that moment.
    hg().wait(1.9);
    hg().tap(kOptions);
    EXPECT_EQ(powms(), 0);
    hg().wait(0.1);
    hg().tap(kOptions);
    EXPECT_EQ(powms(), 1);
}

// While the backdrop fades in alone, the screen says what it is: its part behind the menu page
// carries the menu's name, where the page shows it, clear of the buttons' hit areas.
TEST_F(FromGame, TheBackdropNamesTheMenuWhereTheMenuPageShows) {
    const PlanPicture* bg = mainMenuPlan().picture("mainMenu_bg");
    ASSERT_TRUE(bg);
    const PlanMark* name = nullptr;
    for (const PlanMark& m : bg->marks)
        if (m.text == "Main menu") name = &m;
    ASSERT_TRUE(name);
    openMenu(true);
    // The mark is placed within the picture, so the backdrop's offset of -337 has to be added. A
    // mark at y 500 would show at 163, and one above 337 would be off the screen.
    const vel::Point at{name->at.x, name->at.y + get("envCont").y};
    EXPECT_TRUE(at.x > 0 && at.x < 800 && at.y > 0 && at.y < 512) << "on the screen with the menu page";
    for (const char* hit : {"hit_Start", "hit_Options"}) {
        // The bounding box is a stricter test than the slanted outline: it also keeps the name out
        // of the corners that the outline leaves free.
        const vel::Rect b = vel::boundsOf(std::span<const vel::Point>(mainMenuPlan().hotspot(hit)->outline));
        EXPECT_FALSE(b.contains(at)) << hit;
    }
    EXPECT_GT(at.x, 420) << "right of the buttons";
}

// Both levels are saved before the menu opens, since opening it is what hands them to the players.
// Effects are left unsaved on purpose, to show that one missing level does not disturb the others.
TEST_F(FromGame, SavedVolumesAreAppliedAndTheThemeStartsAtTheMusicLevel) {
    game().SavedGame.SaveMusicVol(0);
    game().SavedGame.SaveAmbientVol(0.3);
    openMenu(true);
    hg().wait(0.5);
    // Zero and not -1: with the music turned down the theme still plays, so that raising the
    // slider later has something to act on.
    EXPECT_EQ(themeLevel(), 0);
    EXPECT_EQ(game().MusicObj->globalVol, 0);
    EXPECT_EQ(game().AmbientObj->globalVol, 0.3);
    EXPECT_EQ(game().SoundFXObj->globalVol, 0.5);  // nothing saved: the player's own default
}

TEST_F(FromGame, AVolumeThatIsNotANumberCountsAsUnsavedWithOneLine) {
    (*game().SavedGame.SavedSoundObj.data())["MusicVol"] = vel::Value("loud");
    vel::LogCapture log;
    openMenu(true);
    hg().wait(0.5);
    // The unusable text gives the same 0.5 as a level that was never saved.
    EXPECT_EQ(themeLevel(), 0.5);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the lines that mention the key.
    for (const auto& l : log.lines()) lines += l.find("MusicVol") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(FromGame, ThemeRegisteredAfterTheMenuLoadedStartsOnce) {
    // With every tag set the menu loads nothing and goes on at once, before the theme is in.
    for (const auto& f : mainMenuPlan().files) game().TrackAssets(f.tag);
    game().addMainMenu(true);
    ASSERT_TRUE(has("envCont"));
    // The menu is already on the stage here while the theme is not yet playing, which is the order
    // this test is after.
    EXPECT_EQ(themeLevel(), -1);
    hg().wait(1.0);
    EXPECT_EQ(themeLevel(), 0.5);
    EXPECT_EQ(plays("MainTheme"), 1);
    // A longer wait with the count still at 1 shows that the late start is not repeated.
    hg().wait(3.0);
    EXPECT_EQ(plays("MainTheme"), 1);
}

// ---------------------------------------------------------------------------------------------
// The start button by the declaration

struct DeclareCase {
    // One state of the declaration in the store, with the picture and place the start button must
    // then have.
    const char* name;
    std::optional<vel::Value> declare;  // nothing: the key is absent
    const char* key;
    Point at;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then show the case's name and not its bytes.
void PrintTo(const DeclareCase& c, std::ostream* os) { *os << c.name; }

class StartButton : public MenuFixture, public ::testing::WithParamInterface<DeclareCase> {};

TEST_P(StartButton, ResumeOnlyWhenTheSaveIsDeclaredExactlyTrue) {
    // Taken by reference and changed before the menu opens. The test writes to the stored data
    // itself because the cases need values such as the text "true" or the number 1, which
    // DeclareSavedGame, having no argument, cannot be asked for.
    auto& data = *game().SavedGame.SavedGameObj.data();
    if (GetParam().declare) data["DeclareSave"] = *GetParam().declare;
    else data.erase("DeclareSave");
    openMenuPage();
    EXPECT_TRUE(shows("startButton", GetParam().key));
    EXPECT_EQ(get("startButton").x, GetParam().at.x);
    EXPECT_EQ(get("startButton").y, GetParam().at.y);
}

INSTANTIATE_TEST_SUITE_P(Declarations, StartButton,
                         ::testing::Values(DeclareCase{"True", vel::Value(true), "Resume", {55, 50}},
                                           DeclareCase{"False", vel::Value(false), "NewGame", {30, 40}},
                                           DeclareCase{"StringTrue", vel::Value("true"), "NewGame", {30, 40}},
                                           DeclareCase{"NumberOne", vel::Value(1), "NewGame", {30, 40}},
                                           DeclareCase{"Absent", std::nullopt, "NewGame", {30, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The menu page's hit areas: slanted outlines for start and options, the picture for other games

enum class Leads { Nowhere, Start, Options, OtherGames };

// A point on the menu page and where a tap there must lead.
struct HitCase {
    const char* name;
    Point at;
    Leads leads;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class MenuHits : public MenuFixture, public ::testing::WithParamInterface<HitCase> {};

// Every outcome is checked for every point, so a tap that leads to the right page but also sets
// off another button fails too. Start is told by its gong, the two pages by the shared button
// sound and by which of them has moved.
TEST_P(MenuHits, ATapActsOnlyInsideAHitArea) {
    openMenuPage();
    hg().tap(GetParam().at);
    hg().wait(2.0);
    const Leads leads = GetParam().leads;
    EXPECT_EQ(gongs(), leads == Leads::Start ? 1 : 0);
    EXPECT_EQ(powms(), leads == Leads::Options || leads == Leads::OtherGames ? 1 : 0);
    // 512 is the options page's waiting place below the stage and 800 the other-games page's to
    // its right. A page in view stands at 0.
    EXPECT_EQ(get("optionsSprite").y, leads == Leads::Options ? 0 : 512);
    EXPECT_EQ(get("QuorlanbySprite").x, leads == Leads::OtherGames ? 0 : 800);
}

INSTANTIATE_TEST_SUITE_P(
    Points, MenuHits,
    ::testing::Values(HitCase{"StartOutline", kStart, Leads::Start},
                      HitCase{"NewGamePictureAboveTheOutline", {400, 60}, Leads::Nowhere},
                      HitCase{"NewGamePictureBelowTheOutline", {60, 185}, Leads::Nowhere},
                      HitCase{"OptionsOutline", kOptions, Leads::Options},
                      HitCase{"OptionsPictureAboveTheOutline", {340, 195}, Leads::Nowhere},
                      HitCase{"OptionsPictureBelowTheOutline", {100, 280}, Leads::Nowhere},
                      HitCase{"OtherGamesPicture", kOtherGames, Leads::OtherGames},
                      HitCase{"OtherGamesPictureCorner", {338, 478}, Leads::OtherGames},
                      HitCase{"RightOfTheOtherGamesPicture", {345, 440}, Leads::Nowhere},
                      HitCase{"EmptyBackdrop", {650, 300}, Leads::Nowhere}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Volume sliders

struct SliderCase {
    const char* identity;
    float y;  // the slider's place on the options page
    const char* storeKey;
    // Pointer to the saver of this volume, so that one test body can store a level for whichever
    // player the case names.
    void (Save::*save)(double);
    // Gives the player's own level by reference. It takes the game as an argument because the
    // cases are built before a game exists.
    std::function<double&(Game&)> level;
    std::function<double(Game&)> playing;  // the live level of a sound of that player, -1 if none
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.identity; }

class Slider : public MenuFixture, public ::testing::WithParamInterface<SliderCase> {
public:
    // The knob's centre in stage points.
    Point knobAt() { return {305 + slider(GetParam().identity).knob() + 27, GetParam().y + 16 + 28}; }
    double stored() { return game().SavedGame.sound(GetParam().storeKey).asNumber(); }
    // Here d is counted from stage x 305, the same origin that knobAt uses. The frame after the
    // move lets the game handle it before anything is checked.
    void moveTo(float d, float y) {
        hg().touchMove({305 + d, y});
        hg().frame();
    }
};

TEST_P(Slider, KnobStartsAtTheSavedVolume) {
    (game().SavedGame.*GetParam().save)(0.25);
    openOptionsPage();
    // The knob's way is 400 long and starts at 13: 13 + 0.25 * 400 = 113.
    EXPECT_EQ(slider(GetParam().identity).knob(), 113);
    EXPECT_EQ(GetParam().level(game()), 0.25);
}

TEST_P(Slider, WithNothingSavedTheKnobStandsAt220AndTheVolumeIsHalf) {
    openOptionsPage();
    // Not 213, where a saved 0.5 would put it. An unsaved volume has a knob place of its own,
    // although the level is the same half.
    EXPECT_EQ(slider(GetParam().identity).knob(), 220);
    EXPECT_EQ(GetParam().level(game()), 0.5);
}

TEST_P(Slider, DragMovesTheKnobSetsThePlayerAndSavesInStepsOfAHundredth) {
    openOptionsPage();
    VolSlider& s = slider(GetParam().identity);
    const float y = knobAt().y;
    hg().touchBegin(knobAt());
    hg().frame();
    EXPECT_EQ(s.knob(), 220);  // grabbing moves nothing
    // Grabbing saves nothing either: the key stays absent until the first move.
    EXPECT_TRUE(game().SavedGame.sound(GetParam().storeKey).isNull());

    struct Move {
        float d, y;
        float knob;
        double volume;
    };
    // The knob lands 24.5 left of d, and the volume is its way from 13 over 400, cut down to a
    // hundredth. For d = 100 that is 75.5, then 62.5 / 400 = 0.15625, stored as 0.15. The order of
    // rows matters: the ignored move to 20 follows one that set 413, so a reaction to it would
    // show, and the last row leaves 213 for the checks after the loop.
    const Move moves[] = {
        {237.5f, y, 213, 0.5},   {100, y, 75.5f, 0.15},  {37.5f, y, 13, 0},
        {437.5f, y, 413, 1},     {20, y, 413, 1},        // short of the grip's reach: nothing
        {5, y, 13, 0},           {480, y, 413, 1},       // past either end: clamped there
        {237.5f, 500, 213, 0.5},                         // far below the track: only x counts
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(::testing::Message() << "d = " << m.d << ", y = " << m.y);
        moveTo(m.d, m.y);
        EXPECT_EQ(s.knob(), m.knob);
        EXPECT_DOUBLE_EQ(stored(), m.volume);
        EXPECT_DOUBLE_EQ(GetParam().level(game()), m.volume);
        const double live = GetParam().playing(game());
        // A case with no sound of its player to watch gives -1, and the live check is skipped for
        // it.
        if (live >= 0) {
            EXPECT_DOUBLE_EQ(live, m.volume);
        }
    }
    // Let go at the d of the last row, so the release itself brings no new place.
    hg().touchEnd({305 + 237.5f, y});
    hg().frame();

    // A new touch that begins on the track away from the knob moves nothing.
    hg().touchBegin({305 + 420, y});
    // The knob stands at 213 with its centre at d = 240, so this touch is 180 to the right of it.
    hg().frame();
    moveTo(100, y);
    hg().touchEnd({305 + 100, y});
    hg().frame();
    EXPECT_EQ(s.knob(), 213);
    EXPECT_DOUBLE_EQ(stored(), 0.5);
}

TEST_P(Slider, ADragPastTheEndIsRestoredAtTheNextOpening) {
    openOptionsPage();
    // Ends at d = 2, which would put the knob at -22.5. It is held at 13 instead, and so the
    // volume is exactly 0.
    hg().drag(knobAt(), {305 + 2, knobAt().y}, 4);
    EXPECT_DOUBLE_EQ(stored(), 0);
    hg().quit();
    hg().launch();
    openOptionsPage();
    // A saved 0 must come back as 13. Were it taken for an unsaved volume, the knob would stand at
    // 220 and the level at 0.5.
    EXPECT_EQ(slider(GetParam().identity).knob(), 13);
    EXPECT_EQ(GetParam().level(game()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Players, Slider,
    ::testing::Values(
        SliderCase{"Music", 15, "MusicVol", &Save::SaveMusicVol, [](Game& g) -> double& { return g.MusicObj->globalVol; },
                   [](Game& g) { return levelOf(g.MusicObj->soundManager, "MainTheme"); }},
        // The options button's effect is still playing while the page is in view.
        SliderCase{"SoundFX", 205, "SoundFXVol", &Save::SaveSoundFXVol, [](Game& g) -> double& { return g.SoundFXObj->globalVol; },
                   [](Game& g) { return levelOf(g.SoundFXObj->soundManager, "PowmThree"); }},
        SliderCase{"Ambient", 110, "AmbientVol", &Save::SaveAmbientVol, [](Game& g) -> double& { return g.AmbientObj->globalVol; },
                   [](Game&) { return -1.0; }}),
    [](const auto& info) { return std::string(info.param.identity); });

// One hundredth is 4 points of the knob's way, and parts of a step are dropped: 16.9 is 3.9 points
// in and still gives 0, 17 gives 0.01, and 412.9 stays at 0.99 until the end is reached at 413.
TEST(VolSliderSteps, KnobPlacesAndVolumes) {
    EXPECT_EQ(VolSlider::knobFor(0), 13);
    EXPECT_EQ(VolSlider::knobFor(1), 413);
    EXPECT_EQ(VolSlider::knobFor(0.5), 213);
    EXPECT_DOUBLE_EQ(VolSlider::volumeAt(13), 0);
    EXPECT_DOUBLE_EQ(VolSlider::volumeAt(16.9f), 0);
    EXPECT_DOUBLE_EQ(VolSlider::volumeAt(17), 0.01);
    EXPECT_DOUBLE_EQ(VolSlider::volumeAt(412.9f), 0.99);
    EXPECT_DOUBLE_EQ(VolSlider::volumeAt(413), 1);
}

// An unknown identity throws from the constructor, so no slider can exist without a player and a
// store key behind it.
TEST_F(MenuFixture, ASliderForAnUnknownVolumeIsRefused) {
    EXPECT_THROW(VolSlider(*game().assets, game(), "Voice"), std::invalid_argument);
}

// ---------------------------------------------------------------------------------------------
// The hints switch

using Hints = MenuFixture;

TEST_F(Hints, EachTapFlipsTheStoredSwitchAndItsPicture) {
    openOptionsPage();
    // The two pictures differ in width and are placed to share a middle: 500 + 230 / 2 and 512 +
    // 206 / 2 are both 615. Height and y are the same for both.
    auto expectShows = [&](const char* key, float x, float w) {
        EXPECT_TRUE(shows("HintsButton", key));
        EXPECT_EQ(get("HintsButton").x, x);
        EXPECT_EQ(get("HintsButton").y, 330);
        EXPECT_FLOAT_EQ(get("HintsButton").width(), w);
        EXPECT_FLOAT_EQ(get("HintsButton").height(), 122);
    };
    // Nothing is stored yet, and that counts as off.
    expectShows("HintsDisabled", 500, 230);
    hg().tap(kHints);
    EXPECT_EQ(hg().store("hint")["Enabled"], true);
    expectShows("HintsEnabled", 512, 206);
    // One sound from the options button that opened the page and one from this tap.
    EXPECT_EQ(powms(), 2);
    hg().tap(kHints);
    EXPECT_EQ(hg().store("hint")["Enabled"], false);
    expectShows("HintsDisabled", 500, 230);
}

TEST_F(Hints, OnlyExactlyTrueShowsTheSwitchOn) {
    (*game().SavedGame.SavedHintObj.data())["Enabled"] = vel::Value("true");
    openOptionsPage();
    EXPECT_TRUE(shows("HintsButton", "HintsDisabled"));
    // The text counted as off, so the flip turns the switch on and replaces the text with a real
    // true.
    hg().tap(kHints);
    EXPECT_EQ(hg().store("hint")["Enabled"], true);
}

// ---------------------------------------------------------------------------------------------
// The reset dialogue

class Reset : public MenuFixture {
public:
    // Runs once the base fixture is built and before a test opens the menu, so the menu finds a
    // declared game and offers Resume. It fills the game, sound and hint stores alike, which lets
    // the tests tell which of them a reset empties.
    Reset() {
        auto& save = game().SavedGame;
        save.DeclareSavedGame();
        save.SaveCurrentRoom("JungleDeep", "JungleDeepObj");
        save.SaveMusicVol(0.4);
        save.SaveHintsToggle(true);
    }
};

TEST_F(Reset, NoLeavesEverythingAsItWas) {
    openResetDialogue();
    const auto gameStore = hg().store("game");
    hg().tap({400, 120});  // on the panel, outside both answers
    // The options and reset buttons made these two. The tap on the panel added none, and the No
    // button makes the third.
    EXPECT_EQ(powms(), 2);
    hg().tap(kNo);
    EXPECT_EQ(powms(), 3);
    hg().wait(1.0);
    EXPECT_FALSE(has("ResetDialogue"));
    EXPECT_EQ(hg().store("game"), gameStore);
    EXPECT_TRUE(shows("startButton", "Resume"));
    hg().tap(kHints);  // the options page takes input again
    // The constructor stored true, so a tap that gets through turns it to false.
    EXPECT_EQ(hg().store("hint")["Enabled"], false);
}

// The start button, the stores and the two dialogue pictures are checked straight after the tap,
// with no wait in between: none of these changes may hang on a fade.
TEST_F(Reset, YesEmptiesTheGameStoreAndTurnsStartIntoNewGameAtOnce) {
    openResetDialogue();
    const auto sounds = hg().store("sound");
    hg().tap(kYes);
    EXPECT_TRUE(shows("startButton", "NewGame"));
    EXPECT_EQ(get("startButton").x, 30);
    EXPECT_EQ(get("startButton").y, 40);
    EXPECT_TRUE(hg().store("game").empty());
    // Volumes and the hints switch survive, because the reset concerns the game store alone.
    EXPECT_EQ(hg().store("sound"), sounds);
    EXPECT_EQ(hg().store("hint")["Enabled"], true);
    EXPECT_EQ(get("Reset_Confim").alpha, 1);
    EXPECT_EQ(get("Reset_Dialog").alpha, 0);

    hg().wait(3.0);
    EXPECT_TRUE(has("ResetDialogue"));  // the confirmation waits for a tap
    hg().tap(kYes);                     // any tap now closes, the yes button too
    hg().wait(1.0);
    EXPECT_FALSE(has("ResetDialogue"));
    EXPECT_TRUE(hg().store("game").empty());

    // Back on the menu page, start now begins a new game: the menu rolls away first.
    hg().tap(kBackToMenu);
    hg().wait(2.0);
    hg().tap(kStart);
    hg().wait(1.5);
    // At 1.5 s a resumed game would already be fading to black. Here the black rectangle is still
    // off the stage and the backdrop is on its way down, which is the new-game way.
    EXPECT_EQ(game().BlackOutRect->parent(), nullptr);
    EXPECT_GT(get("envCont").y, -337);
}

// ---------------------------------------------------------------------------------------------
// Every transition ignores touches

struct TransitionCase {
    // One movement of the menu, a tap made during it and what must hold afterwards. The functions
    // get the fixture as an argument, since the table is built before any fixture exists.
    const char* name;
    std::function<void(MenuFixture&)> begin;  // starts the transition
    Point tap;                                // where a tap would act once it is over
    std::function<void(MenuFixture&)> expect;
};

void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class Transitions : public MenuFixture, public ::testing::WithParamInterface<TransitionCase> {};

// The tap comes 0.5 s into the transition. The 2 s after it let the transition end and give a tap
// that was wrongly taken, or kept for later, time to show its effect.
TEST_P(Transitions, ATapHalfWayChangesNothing) {
    GetParam().begin(*this);
    hg().wait(0.5);
    hg().tap(GetParam().tap);
    hg().wait(2.0);
    GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(
    All, Transitions,
    ::testing::Values(
        TransitionCase{"ButtonsFadingIn", [](MenuFixture& f) {
                           f.openMenu(true);
                           // With the test's own 0.5 s the tap falls at 2.3 s: the backdrop is in
                           // since 2 s, and the buttons do not answer before 4 s.
                           f.hg().wait(1.8);
                       }, kOptions,
                       [](MenuFixture& f) {
                           EXPECT_EQ(f.powms(), 0);
                           EXPECT_EQ(f.get("optionsSprite").y, 512);
                       }},
        TransitionCase{"SlideToOptions", [](MenuFixture& f) {
                           f.openMenuPage();
                           f.hg().tap(kOptions);
                       }, kHints,
                       [](MenuFixture& f) {
                           // The one sound is the options button's. An empty hint store shows that
                           // the switch under the tap was not flipped.
                           EXPECT_EQ(f.powms(), 1);
                           EXPECT_TRUE(f.hg().store("hint").empty());
                       }},
        TransitionCase{"SlideBackFromOptions", [](MenuFixture& f) {
                           f.openOptionsPage();
                           f.hg().tap(kBackToMenu);
                       },
                       kOptions,
                       [](MenuFixture& f) {
                           EXPECT_EQ(f.powms(), 2);
                           // After sliding back the page rests at 538, lower than the 512 where it
                           // waits before its first opening. A tap that got through would have
                           // brought it to 0.
                           EXPECT_EQ(f.get("optionsSprite").y, 538);
                       }},
        TransitionCase{"SlideToOtherGames", [](MenuFixture& f) {
                           f.openMenuPage();
                           f.hg().tap(kOtherGames);
                       },
                       kBackArrow, [](MenuFixture& f) { EXPECT_EQ(f.get("QuorlanbySprite").x, 0); }},
        TransitionCase{"SlideBackFromOtherGames",
                       [](MenuFixture& f) {
                           f.openOtherGamesPage();
                           f.hg().tap(kBackArrow);
                       }, kOtherGames,
                       [](MenuFixture& f) {
                           // Opening the page made this one sound and the back arrow makes none,
                           // so a second would come from the tap under test.
                           EXPECT_EQ(f.powms(), 1);
                           EXPECT_EQ(f.get("QuorlanbySprite").x, 800);
                       }},
        TransitionCase{"ResetDialogueFadingIn", [](MenuFixture& f) {
                           f.openOptionsPage();
                           f.hg().tap(kReset);
                       },
                       kReset,
                       [](MenuFixture& f) {
                           EXPECT_EQ(f.powms(), 2);  // a second opening would sound again
                           EXPECT_EQ(f.get("ResetDialogue").alpha, 1);
                       }},
        TransitionCase{"ResetDialogueFadingOut",
                       [](MenuFixture& f) {
                           // Declared first so that Yes would have something to erase. The
                           // declaration still being there at the end proves that the fading
                           // dialogue ignored the tap.
                           f.game().SavedGame.DeclareSavedGame();
                           f.openResetDialogue();
                           f.hg().tap(kNo);
                       },
                       kYes,
                       [](MenuFixture& f) {
                           EXPECT_FALSE(f.has("ResetDialogue"));
                           EXPECT_EQ(f.hg().store("game")["DeclareSave"], true);
                       }},
        TransitionCase{"RollAway", [](MenuFixture& f) {
                           f.openMenuPage();
                           // Nothing is declared in this case, so start takes the slow way and the
                           // menu is still rolling when the second tap comes. A second gong would
                           // give that tap away.
                           f.hg().tap(kStart);
                       }, kStart,
                       [](MenuFixture& f) { EXPECT_EQ(f.gongs(), 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The menu's purges empty only its own scheduler

using Purge = MenuFixture;

TEST_F(Purge, TheFirstTapLeavesSoundFadesAndTheRootsScheduleAlone) {
    openMenu(false);
    hg().wait(2.0);
    game().MusicObj->soundManager.tweenVolume("MainTheme", 0.1, 3);
    bool rootCalled = false;
    // At 2.8 s this is still waiting during both purges, at 0 and 2.5 s, and so is the 3 s volume
    // fade. A purge that reached beyond the menu's own scheduler would drop them.
    game().juggler().delayedCall(2.8, [&] { rootCalled = true; });
    hg().tap({400, 300});  // purges now, and again when the title has gone 2.5 s later
    hg().wait(3.1);
    EXPECT_TRUE(rootCalled);
    EXPECT_NEAR(themeLevel(), 0.1, 1e-9);
}

TEST_F(Purge, TheWayFromPlayLeavesTheRootsBlackFadeAlone) {
    openMenu(true);
    bool faded = false;
    // A 3 s fade begun along with the menu, so the purge at 2 s strikes with a second of it left.
    // Its callback and the rectangle leaving the stage show that it ran to its end.
    game().BlackOutRectangleFade(0, 3, [&] { faded = true; });
    game().MusicObj->soundManager.tweenVolume("MainTheme", 0.1, 3);
    hg().wait(3.1);  // the menu purges when its backdrop is in, after 2 s
    EXPECT_TRUE(faded);
    EXPECT_EQ(game().BlackOutRect->parent(), nullptr);
    EXPECT_NEAR(themeLevel(), 0.1, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Start: the gong, the theme's fade, the black fade, then play

using Start = MenuFixture;

TEST_F(Start, ResumeFadesToBlackAtOnceAndHandsOverToPlay) {
    game().SavedGame.DeclareSavedGame();
    openMenuPage();
    hg().tap(kStart);
    EXPECT_EQ(gongs(), 1);
    hg().wait(0.5);
    EXPECT_EQ(game().BlackOutRect->parent(), &game());
    // Half black after half a second, so the whole fade takes 1 s.
    EXPECT_NEAR(game().BlackOutRect->alpha, 0.5, 0.05);
    // The theme goes from 0.5 to nothing in 2 s, twice as long as the black fade: after 0.5 s a
    // quarter is gone, 0.5 - 0.125 = 0.375.
    EXPECT_NEAR(themeLevel(), 0.375, 0.02);
    EXPECT_NE(game().mainMenu(), nullptr);
    // 1.05 s after the tap, just past the end of the black fade, when the menu is gone and play
    // has taken over.
    hg().wait(0.55);
    EXPECT_EQ(game().mainMenu(), nullptr);
    EXPECT_FALSE(has("MainMenu"));
    EXPECT_NE(game().screenGamePlayHandler, nullptr);
    // The menu's files are given up together with the menu.
    EXPECT_FALSE(game().CheckAsset("mainMenu_01"));
    EXPECT_GT(themeLevel(), 0);  // the theme's fade goes on under the game screen
    hg().wait(1.0);
    // At 2.05 s the theme's fade is over and the sound has stopped altogether, which is why this
    // is -1 and not 0.
    EXPECT_EQ(themeLevel(), -1);
}

TEST_F(Start, NewGameRollsTheMenuAwayForTwoSecondsFirst) {
    openMenuPage();
    hg().tap(kStart);
    EXPECT_EQ(gongs(), 1);
    hg().wait(1.95);
    EXPECT_EQ(game().BlackOutRect->parent(), nullptr);
    // The theme keeps its level while the menu rolls away, so its fade starts with the black one
    // and not with the gong.
    EXPECT_GT(themeLevel(), 0.49);
    // This crosses the 2 s mark: backdrop and menu page are both down at 512 and the black fade
    // has just begun.
    hg().wait(0.1);
    EXPECT_EQ(get("envCont").y, 512);
    EXPECT_EQ(get("MenuSprite").y, 512);
    EXPECT_EQ(game().BlackOutRect->parent(), &game());
    // 3.05 s after the tap: 2 s of rolling and 1 s of black.
    hg().wait(1.0);
    EXPECT_EQ(game().mainMenu(), nullptr);
    EXPECT_NE(game().screenGamePlayHandler, nullptr);
}

// ---------------------------------------------------------------------------------------------
// The other-games page

using OtherGames = MenuFixture;

TEST_F(OtherGames, OnlyTheBackArrowLeadsBackAndItPlaysNothing) {
    openOtherGamesPage();
    // Backdrop and menu page move left by a full stage width as the other-games page comes in from
    // 800 to 0.
    EXPECT_EQ(get("envCont").x, -800);
    EXPECT_EQ(get("MenuSprite").x, -800);
    for (Point p : {Point{400, 60}, Point{400, 380}, Point{400, 480}}) hg().tap(p);  // title, icon, badge
    // Long enough for a slide to finish, so a page set moving by one of the three taps would no
    // longer stand at 0.
    hg().wait(2.0);
    EXPECT_EQ(get("QuorlanbySprite").x, 0);
    hg().tap(kBackArrow);
    EXPECT_EQ(powms(), 1);  // the other-games button's only
    hg().wait(2.0);
    EXPECT_EQ(get("QuorlanbySprite").x, 800);
    EXPECT_EQ(get("envCont").x, 0);
    hg().tap(kOptions);  // the menu page takes input again
    EXPECT_EQ(powms(), 2);
}

TEST_F(OtherGames, PicturesAreCentredOnTheMiddle) {
    openOtherGamesPage();
    for (const char* key : {"QuorlanbyTitle", "QuorlanbyIcon", "AvailableOnGooglePlay"}) {
        SCOPED_TRACE(key);
        // Measured within the page and not on the stage, so the page's own place has no part in
        // the result. The middle is half of the 800 width.
        const vel::Rect r = get(key).boundsIn(&get("QuorlanbySprite"));
        EXPECT_FLOAT_EQ(r.x + r.w / 2, 400);
        // Just x is centred. The height on the page comes from the plan.
        EXPECT_EQ(r.y, mainMenuPlan().picture(key)->pos.y);
    }
    // The icon is shown at half the size the plan gives for it, so its centring has to go by the
    // shown width.
    EXPECT_FLOAT_EQ(get("QuorlanbyIcon").width(), mainMenuPlan().picture("QuorlanbyIcon")->size.x / 2);
}

}  // namespace
}  // namespace vellorin::test
