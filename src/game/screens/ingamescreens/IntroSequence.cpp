/*
 * Runs two scenes one after the other, each as a chain of callbacks: the files load once the scene
 * is on the stage, the pictures are built, and the end of a fade, delay or black-out starts the
 * next step. Only the e-mail waits for the player; there `animating` and `emailCurrentPage` decide
 * whether a tap counts and what it does. Each scene ends in Exit, which stops its listeners, drops
 * its textures and tags, loads the next scene by name and disposes of itself last.
 */
#include "screens/ingamescreens/IntroSequence.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
const char* const kPages[] = {"eng_text_00", "eng_text_01", "eng_text_02", "eng_text_03"};
constexpr const char* kEmailLines[] = {
    "Subject: the island\n\nI found it. The old charts were right all along. Whatever happens, follow the "
    "coordinates in the attached file.",
    "The locals will not go near the place. They speak of lights under the sea and of ships that came ashore "
    "in the wrong century.",
    "My supplies last another week. If you read this and I have not written again, come yourself. Bring the "
    "key I left with you.",
    "Do not trust the weather out there. The storms come out of nowhere.",
};
}  // namespace

const MediaPlan IntroSequence::plan = [] {
    MediaPlan p;
    p.name = "IntroSequence";
    p.title = "Cabin";
    p.files = {{"intro_01", "./media/graphics/IntroSequence/IntroSequence_cabin.png"},
               {"intro_02", "./media/graphics/IntroSequence/IntroSequence_spriteSheet.png"},
               {"intro_03", "./media/graphics/IntroSequence/IntroSequence_spriteSheet.xml"},
               {"intro_04", "./media/graphics/IntroSequence/IntroSequence_spriteSheet_02.png"},
               {"intro_05", "./media/graphics/IntroSequence/IntroSequence_spriteSheet_02.xml"}};
    p.pictures = {
        {"IntroSequence_cabin", {0, 0}, {800, 512}, "", "the cabin (windows transparent)"},
        {"cabin_ocean", {250, 118}, {280, 160}, "IntroSequence_spriteSheet", "the sea"},
        {"IntroSequence_cabin_overlay", {420, 0}, {380, 512}, "IntroSequence_spriteSheet", "ship's screen"},
        {"screen", {470, 128}, {300, 200}, "IntroSequence_spriteSheet", "screen: new mail"},
    };
    // The 4 has to match the length of both tables above: i = 2 pairs "eng_text_02" with the label
    // "e-mail page 3" and the third text. Another page also needs its own case in TouchHandler.
    for (int i = 0; i < 4; ++i)
        p.pictures.push_back({kPages[i], {0, 190}, {800, 300}, "IntroSequence_spriteSheet_02",
                              "e-mail page " + std::to_string(i + 1), kEmailLines[i]});
    // CreateEmail takes the first hotspot's outline as its tap area, so this entry has to stay at
    // the front.
    p.hotspots = {{"hit_area", "", {{0, 0}, {800, 0}, {800, 512}, {0, 512}}, "tap anywhere"}};
    return p;
}();
// Has to stand below the plan: statics of one source file are initialised in the order they are
// defined, so higher up the registry would be given a plan not yet filled.
static const bool kIntroPlan = PlanRegistry::add(IntroSequence::plan);

IntroSequence::IntroSequence(vel::AssetManager& assets, Game& game) : Scene(assets, game, "IntroSequence") {
    whenAddedToStage([this] {
        queueTagged(plan.files);
        loadQueue([this] { onLoadAssets(); });
    });
}

// Children added later are drawn on top, so the sea goes in first and shows through the cabin's
// transparent windows, and the screen and its picture lie over both.
void IntroSequence::onLoadAssets() {
    cabinSprite = vel::make<vel::Container>();
    cabinSprite->name = "cabinSprite";
    addChildAt(cabinSprite, 0);
    cabin_ocean = image("cabin_ocean");
    // Position and scale work about the point (59, 59) of the picture, so at scale 2 its top left
    // corner lands at 250 - 118 = 132 across and 118 - 118 = 0 down.
    cabin_ocean->pivotX = 59;
    cabin_ocean->pivotY = 59;
    cabin_ocean->scaleX = cabin_ocean->scaleY = 2;
    cabin_ocean->x = 250;
    cabin_ocean->y = 118;
    cabinSprite->addChild(cabin_ocean);
    cabin_bg = image("IntroSequence_cabin");
    cabinSprite->addChild(cabin_bg);
    cabin_screen = image("IntroSequence_cabin_overlay");
    // Flush with the right edge of the 800 wide stage: a width of 380 gives x = 420, as in the
    // plan.
    cabin_screen->x = 800 - cabin_screen->width();
    cabin_screen->alpha = 0;
    cabinSprite->addChild(cabin_screen);
    cabin_screenShot = image("screen", 470, 128);
    cabin_screenShot->alpha = 0;
    cabinSprite->addChild(cabin_screenShot);

    manager().BlackOutRectangleFade(0, 2, [this](bool) { FadeInCabinComputer(); });
    // The sea circles a small ellipse in a phase set by the wall clock.
    drift_ = on(vel::EventType::EnterFrame, [this](vel::Event&) {
        // One round takes 2π / 0.002, about 3142 ms, with x between 247 and 253 and y between 113
        // and 123. The place is worked out afresh from the clock, so slow frames add no error.
        const double t = game().engine().nowMs();
        cabin_ocean->x = static_cast<float>(250 + 3 * std::sin(0.002 * t));
        cabin_ocean->y = static_cast<float>(118 + 5 * std::cos(0.002 * t));
    });
}

void IntroSequence::FadeInCabinComputer() {
    tween(*cabin_screen, 2).delay(1).animate(cabin_screen->propAlpha(), 1).onComplete([this] {
        tween(*cabin_screenShot, 1).animate(cabin_screenShot->propAlpha(), 1).onComplete([this] {
            // Must come before the delayed call, which would otherwise be purged too, and the
            // e-mail would never appear.
            purge();  // only this scene's own pending work
            delayedCall(1, [this] { CreateEmail(); });
        });
    });
}

void IntroSequence::CreateEmail() {
    emailSprite = vel::make<vel::Container>();
    emailSprite->name = "emailSprite";
    emailSprite->touchable = false;
    // Placed directly above the cabin, below whatever else the scene already holds on top of it.
    addChildAt(emailSprite, childIndex(cabinSprite.get()) + 1);
    email_text = image(kPages[0], 0, 190);
    email_text->name = "email_text";
    email_text->alpha = 0;
    emailSprite->addChild(email_text);
    tween(*email_text, 0.5).animate(email_text->propAlpha(), 1).onComplete([this] {
        animating = false;
        purge();
        // The tap area and its listener come only once the first page is fully shown, so earlier
        // taps cannot turn a page.
        hit_area = vel::make<vel::Polygon>(plan.hotspots.front().outline);
        hit_area->name = "hit_area";
        hit_area->alpha = 0;
        addChild(hit_area);
        touch_ = on(vel::EventType::Touch, [this](vel::Event& e) { TouchHandler(e); });
    });
}

void IntroSequence::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty()) return;
    const vel::Touch& t = touches.front();
    // A tap counts when the finger lifts. One made during a page's fade is dropped, not kept for
    // later, so quick taps cannot skip a page.
    if (t.phase != vel::TouchPhase::Ended || animating || !hit_area || !hit_area->containsGlobal(t.global)) return;
    switch (emailCurrentPage) {
        case 0: changePage(1); break;
        case 1: changePage(2); break;
        case 2:
            // The music starts with the turn to the last page; the storm scene fades it out later.
            game().MusicObj->LoadMountainViolin(true);
            changePage(3);
            break;
        default: FadeOut(); break;
    }
}

// The number changes at once but the picture only at alpha 0, half a second in, so the swap is not
// seen; taps count again after the full second. `page` indexes kPages unchecked and must be 0 to
// 3.
void IntroSequence::changePage(int page) {
    emailCurrentPage = page;
    animating = true;
    tween(*email_text, 0.5).animate(email_text->propAlpha(), 0).onComplete([this, page] {
        email_text->setTexture(tex(kPages[page]));
        tween(*email_text, 0.5).animate(email_text->propAlpha(), 1).onComplete([this] { animating = false; });
    });
}

void IntroSequence::FadeOut() {
    // Both flags shut out further taps, so a second one during the 2 s black-out cannot start
    // another Exit.
    animating = true;
    touchable = false;
    manager().BlackOutRectangleFade(1, 2, [this](bool) { Exit(); });
}

void IntroSequence::Exit(bool) {
    // The drift moves `cabin_ocean` on each frame, so the listeners go before the textures do.
    offAll();
    if (hit_area) removeChild(hit_area.get(), true);
    hit_area.reset();
    for (const char* sheet : {"IntroSequence_spriteSheet", "IntroSequence_spriteSheet_02"}) {
        assets().removeTexture(sheet);
        assets().removeTextureAtlas(sheet);
    }
    assets().removeTexture("IntroSequence_cabin");
    clearTags(plan.files);
    auto& m = manager();
    // The next scene is loaded before this one is unloaded, and dispose stays last so that no
    // later line touches this scene.
    m.LoadScene("IntroSequencePartTwo");
    m.BlackOutRectangleFade(0, 1.5);
    m.UnloadScene();
    dispose();
}

VELLORIN_SCENE(IntroSequence);

// ---------------------------------------------------------------------------------------------
// The storm

const MediaPlan IntroSequencePartTwo::plan = [] {
    MediaPlan p;
    p.name = "IntroSequencePartTwo";
    p.title = "Storm";
    const std::string dir = "./media/graphics/IntroSequence/IntroSequencePartTwo/";
    p.files = {{"introPartTwo_01", "./media/particles/rain/particle.pex"},
               {"introPartTwo_02", "./media/particles/rain/texture2.png"},
               {"introPartTwo_03", dir + "IntroSequencePartTwo_spriteSheet_01.jpg"},
               {"introPartTwo_04", dir + "IntroSequencePartTwo_spriteSheet_01.xml"},
               {"introPartTwo_05", dir + "IntroSequencePartTwo_spriteSheet_02.png"},
               {"introPartTwo_06", dir + "IntroSequencePartTwo_spriteSheet_02.xml"}};
    p.pictures = {
        {"roughstorm_bg", {0, 0}, {800, 512}, "IntroSequencePartTwo_spriteSheet_01", "storm at sea (flash)"},
        {"roughstorm_bg_two", {0, 0}, {800, 512}, "IntroSequencePartTwo_spriteSheet_02", "the storm swallows the yacht"},
        {"lightning_one", {-50, -50}, {60, 150}, "IntroSequencePartTwo_spriteSheet_02", "bolt", "", {}, PlanArt::Effect},
        {"texture2", {0, 0}, {8, 24}, "", "rain drop", "", {}, PlanArt::Effect},
    };
    return p;
}();
static const bool kStormPlan = PlanRegistry::add(IntroSequencePartTwo::plan);

IntroSequencePartTwo::IntroSequencePartTwo(vel::AssetManager& assets, Game& game)
    : Scene(assets, game, "IntroSequencePartTwo") {
    whenAddedToStage([this] {
        queueTagged(plan.files);
        loadQueue([this] { onLoadAssets(); });
    });
}

void IntroSequencePartTwo::onLoadAssets() {
    bg = image("roughstorm_bg");
    bg->alpha = 0;
    addChild(bg);
    bgTwo = image("roughstorm_bg_two");
    bgTwo->alpha = 0;
    addChild(bgTwo);
    lightning_one = image("lightning_one", -50, -50);
    // At scale 4 the 60 by 150 bolt becomes 240 by 600, reaching from y = -50 to 550, past the
    // bottom of the stage.
    lightning_one->scaleX = lightning_one->scaleY = 4;
    lightning_one->alpha = 0;
    addChild(lightning_one);
    pugi::xml_document empty;
    auto xml = assets().getXml("particle");
    // If the rain's XML is not there, an empty document stands in, so no null is dereferenced.
    rain = vel::make<vel::ParticleSystem>(xml ? *xml : empty, tex("texture2"));
    rain->name = "rain";
    rain->touchable = false;
    rain->x = 400;
    rain->y = 300;
    rain->scaleX = 9;
    rain->scaleY = 4;
    addChild(rain);
    juggler().add(*rain, rain->lifeToken());
    rain->start();
    delayedCall(1.5, [this] { LightningFade(); });
}

void IntroSequencePartTwo::fade(vel::DisplayObject& o, double to, double seconds, vel::Ease ease,
                                std::function<void()> done) {
    auto& t = tween(o, seconds, ease).animate(o.propAlpha(), to);
    // Left unhooked when empty, because calling an empty std::function throws.
    if (done) t.onComplete(std::move(done));
}

// Timeline in seconds: flash at 0, dim at 1, second flash at 2, dim at 3, thunder at 4 with
// `bgTwo` fading in until 6, FadeOut at 7.5. Each flash and dim lasts 1 s, so one ends as the next
// begins.
void IntroSequencePartTwo::LightningFade() {
    auto& fx = *game().SoundFXObj;
    constexpr auto bounce = vel::Ease::InOutBounce;
    // Copied into the later call, so it outlives this method; `fx` refers to the game's sound
    // object, not to a local.
    auto flash = [this, &fx, bounce] {
        fx.PlaySFX_Lightning_01();
        fade(*lightning_one, 1, 1, bounce);
        fade(*bg, 1, 1, bounce);
    };
    auto dim = [this, bounce] {
        fade(*lightning_one, 0, 1, bounce);
        fade(*bg, 0, 1, bounce);
    };
    flash();
    delayedCall(1, dim);
    delayedCall(2, [this, flash] {
        // Turned about its top left corner, the bolt now runs leftwards from x = 850 to 250 and
        // from y = -50 to 190.
        lightning_one->rotation = static_cast<float>(std::numbers::pi / 2);  // a quarter turn clockwise
        lightning_one->x = 850;
        flash();
    });
    delayedCall(3, dim);
    delayedCall(4, [this, &fx] {
        fx.PlaySFX_Thunder_01();
        fade(*bgTwo, 1, 2, vel::Ease::Linear, [this] { delayedCall(1.5, [this] { FadeOut(); }); });
    });
}

void IntroSequencePartTwo::FadeOut() {
    auto& music = game().MusicObj->soundManager;
    // At 1.5 s the music is silent before the 2 s black-out is complete.
    if (music.soundIsPlaying("MountainViolin")) music.tweenVolume("MountainViolin", 0, 1.5);
    touchable = false;
    manager().BlackOutRectangleFade(1, 2, [this](bool) { delayExit(); });
}

void IntroSequencePartTwo::delayExit() {
    // Hidden behind the black; `bg` and the bolt were already dimmed to 0.
    bgTwo->alpha = 0;
    rain->alpha = 0;
    delayedCall(2, [this] { Exit(); });
}

void IntroSequencePartTwo::Exit(bool) {
    auto& m = manager();
    m.addInventory();
    // The rain draws with "texture2", so it has to stop before that texture is removed below.
    purge();  // stops the rain with everything else of this scene
    offAll();
    for (const char* key : {"texture2", "IntroSequencePartTwo_spriteSheet_01", "IntroSequencePartTwo_spriteSheet_02"})
        assets().removeTexture(key);
    // "texture2" is missing here because it is a single picture, not an atlas.
    for (const char* key : {"IntroSequencePartTwo_spriteSheet_01", "IntroSequencePartTwo_spriteSheet_02"})
        assets().removeTextureAtlas(key);
    assets().removeXml("particle");
    clearTags(plan.files);
    m.LoadScene("Raft");
    m.BlackOutRectangleFade(0, 2);
    game().SavedGame.DeclareSavedGame();
    m.UnloadScene();
    dispose();
}

VELLORIN_SCENE(IntroSequencePartTwo);

}  // namespace vellorin
