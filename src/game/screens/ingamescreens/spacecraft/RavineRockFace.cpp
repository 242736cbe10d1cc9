/*
 * Presents a carved symbol that an armed sensor turns into a full message, once and for good. The
 * saved MessageOpen value is copied into a member on load, and that member decides both whether
 * the message is visible and which lines a tap brings. The reveal is a chain of tweens during
 * which the room is busy. The symbol texts in the plan, on the message and in the spoken line all
 * come from craftDoorGlyphs(), so they agree with the door puzzle.
 */
#include "screens/ingamescreens/spacecraft/RavineRockFace.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRockLine = "The rock is hard and dense.";
constexpr double kWavesIn = 2, kWavesOut = 2, kMessageIn = 2.2, kWavesAlpha = 0.6;
constexpr vel::Point kMessagePos{130, 160};
constexpr vel::Point kWavesPos{100, 60};
// Reaches 10 units beyond the message picture on each side, and serves both as the symbol's
// hotspot and as the gap in the rock's.
constexpr vel::Rect kMessageBand{120, 150, 560, 220};

constexpr vel::Point kMessageSize{540, 200};
}  // namespace

std::vector<PlanMark> RavineRockFace::messageRows() {
    std::vector<PlanMark> rows;
    int n = 0;
    for (const auto& g : craftDoorGlyphs()) {
        // Coordinates are relative to the message picture. Its five rows fall at y 62, 92, 122,
        // 152 and 182, inside the height of 200; a longer list or wider spacing would run off the
        // picture.
        rows.push_back({std::to_string(n + 1) + ". " + g.symbol, {kMessageSize.x / 2, 62 + 30.0f * static_cast<float>(n)}, 19});
        ++n;
    }
    return rows;
}

const MediaPlan RavineRockFace::plan = [] {
    MediaPlan p;
    p.name = "RavineRockFace";
    p.title = "The rock face";
    p.files = roomFiles("RavineRockFace", "ravineRockFace",
                        {"ravineRockFace_bg.jpg", "RavineRockFace_Sprite_01.png", "RavineRockFace_Sprite_01.xml",
                         "RavineRockFace_Sprite_02.atf", "RavineRockFace_Sprite_02.xml"});
    p.pictures = {
        {"ravineRockFace_bg", {0, 0}, {800, 512}, "", "a rock wall with one carved symbol"},
        {"full_message", kMessagePos, kMessageSize, "RavineRockFace_Sprite_01", "the message",
         "Five glowing symbols, left to right:"},
    };
    // The marks go to whichever picture is last, so full_message must remain at the end of the
    // list.
    p.pictures.back().marks = messageRows();
    p.clips = {{"radio_", 6, {300, 180}, "RavineRockFace_Sprite_02", "radio waves"}};
    p.hotspots = {
        {"hit_message", "", planBox(kMessageBand), "the carved symbol"},
        {"hit_rock", "", planBoxWithout({20, 90, 760, 330}, {kMessageBand}), "rock"},
    };
    p.clues = {"Carved: " + craftDoorGlyphs()[0].symbol + "."};
    return p;
}();
static const bool kRavineRockFacePlan = PlanRegistry::add(RavineRockFace::plan);

void RavineRockFace::onLoadAssets() {
    setBackground("ravineRockFace_bg");
    MessageOpen = is("MessageOpen", "Yes");
    message = picture("full_message");
    message->smoothing = false;
    // The image exists even before the reveal, merely transparent, because Reveal fades in this
    // same object.
    message->alpha = MessageOpen ? 1 : 0;
    waves = clip("radio_", 8, true, true);
    waves->x = kWavesPos.x;
    waves->y = kWavesPos.y;
    // Doubled, the 300 by 180 clip covers x 100 to 700 and y 60 to 420, which takes in the whole
    // message band.
    waves->scaleX = waves->scaleY = 2;
    waves->alpha = 0;
    hit_message = CreateHit("hit_message");
    hit_rock = CreateHit("hit_rock");
    addBackButton();
    ambient().LoadCrows(true, 999);
}

void RavineRockFace::onTap(vel::Point p) {
    if (hits(hit_message, p)) MessageHandler();
    else if (hits(hit_rock, p)) say(kRockLine);
}

// One counter serves both cycles, so the revealed lines may start in the middle.
void RavineRockFace::MessageHandler() {
    if (MessageOpen)
        sayInTurn({"Five glowing symbols are etched into the rock face.", "The symbols all consist of straight lines and dots.",
                   "This is clearly the work of whoever came in that craft."});
    else if (armed("item_Tricorder"))
        Reveal();
    else {
        const std::string looks = "It looks like " + craftDoorGlyphs()[0].symbol + ".";
        sayInTurn({"A single strange symbol is carved into the rock face.", looks.c_str(),
                   "It seems to have been made by intense, concentrated heat."});
    }
}

// The sensor stays in the bag, and armed.
void RavineRockFace::Reveal() {
    sfx().PlaySFX_CosmicRays();
    fadeOutBeds({"Crows"});
    setBusy(true);
    // Set and saved before the animation, so a game left halfway through comes back with the
    // message showing.
    MessageOpen = true;
    save("MessageOpen", "Yes");
    // Once the waves are in, their fade-out (2 s) and the message's fade-in (2.2 s) start
    // together. The message ends last and so releases the room; if the waves were given the longer
    // time, taps would return while they were still fading.
    tween(*waves, kWavesIn, vel::Ease::EaseOut).animate(waves->propAlpha(), kWavesAlpha).onComplete([this] {
        tween(*waves, kWavesOut, vel::Ease::EaseIn).animate(waves->propAlpha(), 0).onComplete([this] {
            sfx().PlaySFX_OhmTwo();
        });
        tween(*message, kMessageIn, vel::Ease::EaseIn).animate(message->propAlpha(), 1).onComplete([this] {
            if (!music().currentSong) music().LoadXFiles(true, 0);
            setBusy(false);
        });
    });
}

VELLORIN_SCENE(RavineRockFace);

}  // namespace vellorin
