#include "screens/ingamescreens/junk/JunkTopDeck.hpp"

#include "screens/ingamescreens/Clues.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"

namespace vellorin {

namespace {
constexpr const char* kForestLine = "Mist and rays of light between the trees.";
constexpr const char* kSteeringLine = "The ship's rudder, lying on its side.";
constexpr const char* kBollardsLine = "Bollards, for tying the ship up in harbour.";
constexpr const char* kMastLine = "The rear mast has broken in two.";
constexpr const char* kJunkTopDeckFloorLine = "The floor creaks with every step.";
constexpr const char* kTigerHeadLine = "I wouldn't want to cross a mother tiger.";
constexpr const char* kTigerBodyLine = "A ferocious white tiger.";
constexpr const char* kCubsLine = "Aww, the cubs.";
constexpr const char* kSilkLine = "Fine ink strokes on silk.";
constexpr double kJunkTopDeckCreaksAfter = 0.7;

}  // namespace

const MediaPlan JunkTopDeck::plan = [] {
    MediaPlan p;
    p.name = "JunkTopDeck";
    p.title = "The junk's upper deck";
    p.names = {"junk's upper deck", "junk's top deck"};
    p.files = roomFiles("JunkTopDeck", "junkTopDeck",
                        {"junkTopDeck_bg.jpg", "JunkTopDeck_Sprite.atf", "JunkTopDeck_Sprite.xml", "JunkTopDeck_Sprite_02.atf",
                         "JunkTopDeck_Sprite_02.xml"});
    const std::string props = "JunkTopDeck_Sprite";
    p.pictures = {
        {"junkTopDeck_bg", {0, 0}, {800, 512}, "",
         "the upper deck: the forest behind, a broken mast, the rudder on its side, bollards, a rolled scroll"},
        // The coin's place stays once the coin is taken and answers nothing then: its words stand beside
        // it, on open sky, and the coin names itself while it hangs there.
        wordsNaming(partOfThing({"tiger_coin", {565, 1}, {80, 160}, props, "the tiger coin, hanging from the mast"}),
                    {"hit_tiger_coin"}),
        // Unrolled, the scroll is its two rolls and the painting between them, each answering for itself.
        {"scroll_open", {251, 183}, {300, 245}, props, "the scroll unrolled", "",
         {{"hit_scroll", "unrolled"}, {"hit_scroll_upper"}, {"hit_painting"}}},
        // The lever's place stays once the lever is taken: its words stand beside it, on bare deck below
        // the rudder, and the lever names itself while it lies there.
        wordsNaming(partOfThing({"lever", {128, 300}, {135, 85}, props, "an iron lever"}), {"hit_lever"}),
        // The painting's parts, each of which the room answers, named where they are painted (the
        // tiger's name on her body below the narration bar, which comes down as a part is tapped).
        {"tigerScroll", {0, 0}, {800, 512}, "JunkTopDeck_Sprite_02", "the scroll's painting", tigerPaintingText(), {},
         PlanArt::Auto, false,
         {{"the tiger's head", {300, 178}}, {"the tiger", {500, 200}}, {"her cubs", {190, 360}},
          {"the silk", {672, 320}}}},
    };
    p.hotspots = {
        wordsBeside({"hit_tiger_coin", "", {{544, 84}, {573, 63}, {615, 64}, {640, 90}, {637, 136}, {605, 158}, {568, 158}},
                     "the tiger coin's place"},
                    {646, 118, 80, 60}),
        wordsBeside({"hit_lever", "", {{121, 318}, {201, 295}, {260, 343}, {236, 369}, {168, 381}, {126, 348}},
                     "the lever's place"},
                    {2, 362, 70, 36}),
        {"hit_forest", "", {{0, 0}, {312, 0}, {371, 149}, {0, 190}}, "forest"},
        {"hit_steering", "", {{8, 243}, {112, 200}, {337, 258}, {334, 282}, {112, 359}, {1, 332}}, "rudder"},
        {"hit_bollards", "", {{643, 200}, {729, 207}, {726, 209}, {725, 386}, {603, 433}}, "bollards"},
        {"hit_mast", "", {{322, 0}, {573, 0}, {548, 169}, {513, 167}, {456, 87}, {373, 90}}, "mast"},
        {"hit_floor", "", {{49, 325}, {360, 240}, {582, 234}, {654, 239}, {574, 512}, {573, 512}, {159, 503}}, "floor"},
        // Rolled up, it says there is a painting to see in it.
        {"hit_scroll", "rolled", {{293, 188}, {313, 161}, {526, 178}, {544, 196}, {537, 227}, {318, 220}},
         "a scroll, rolled up: a painting on silk"},
        {"hit_scroll", "unrolled", {{265, 350}, {529, 371}, {543, 396}, {520, 423}, {243, 396}, {241, 370}},
         "scroll's bottom roll"},
        {"hit_scroll_upper", "", {{286, 186}, {301, 170}, {528, 181}, {545, 193}, {540, 221}, {523, 227}, {292, 220}},
         "scroll's top roll"},
        // The painting in the scroll is the dial's clue: the tiger's colour.
        {"hit_painting", "", {{334, 222}, {483, 227}, {472, 359}, {315, 347}}, tigerPaintingName()},
        // The painting's parts answer only while it lies open over the whole deck, which answers nothing
        // then: they come last, after everything the deck answers.
        {"hit_letter_tigerHead", "",
         {{230, 189}, {260, 127}, {313, 106}, {350, 129}, {358, 195}, {268, 245}, {248, 225}}, "tiger's head"},
        {"hit_letter_tigerBody", "",
         {{316, 96}, {355, 16}, {520, 16}, {673, 148}, {626, 298}, {364, 316}, {306, 232}, {363, 197}, {356, 124}},
         "tiger"},
        {"hit_letter_cubs", "",
         {{80, 236}, {199, 96}, {222, 187}, {243, 228}, {265, 246}, {308, 247}, {387, 352}, {240, 484}, {131, 474}},
         "cubs"},
        {"hit_letter", "",
         {{46, 1}, {610, 0}, {682, 117}, {717, 124}, {741, 385}, {611, 395}, {588, 484}, {94, 476}, {63, 396}, {46, 393}},
         "silk"},
    };
    return p;
}();
static const bool kJunkTopDeckPlan = PlanRegistry::add(JunkTopDeck::plan);

void JunkTopDeck::onLoadAssets() {
    setBackground("junkTopDeck_bg");
    tiger_coin = picture("tiger_coin", !is("Coin", "PickedUp"));
    scroll_open = picture("scroll_open", false);
    lever = picture("lever", !is("Lever", "PickedUp"));
    unsmoothed({tiger_coin.get(), scroll_open.get(), lever.get()});

    hit_forest = CreateHit("hit_forest");
    hit_floor = CreateHit("hit_floor");
    hit_bollards = CreateHit("hit_bollards");
    hit_steering = CreateHit("hit_steering");
    hit_mast = CreateHit("hit_mast");
    hit_scroll = CreateHit("hit_scroll", "rolled");
    hit_lever = CreateHit("hit_lever");
    hit_tiger_coin = CreateHit("hit_tiger_coin");
    addBackButton();

    if (is("Scroll", "open")) {
        ScrollHandler(true, true);
        if (is("Letter", "open")) {
            LetterIsOpen = true;
            OpenLetter(false);
        }
    }

    ambient().LoadBirdsOne(true, 999);
    delayedCall(kJunkTopDeckCreaksAfter, [&a = ambient()] {
        a.LoadShipCreaks(true, 999);
        a.currentAmbient = "BirdsOne";
    });
}

void JunkTopDeck::onTap(vel::Point p) {
    if (LetterIsOpen) {
        if (hits(hit_letter_tigerHead, p)) say(kTigerHeadLine);
        else if (hits(hit_letter_tigerBody, p)) say(kTigerBodyLine);
        else if (hits(hit_letter_cubs, p)) say(kCubsLine);
        else if (hits(hit_letter, p)) say(kSilkLine);
        return;
    }
    if (hits(hit_tiger_coin, p)) {
        CoinHandler();
    } else if (hits(hit_lever, p)) {
        LeverHandler(p);
    } else if (!ScrollIsOpen && hits(hit_scroll, p)) {
        ScrollHandler(true);
    } else if (ScrollIsOpen && (hits(hit_scroll, p) || hits(hit_scroll_upper, p))) {
        ScrollHandler(false);
    } else if (ScrollIsOpen && hits(hit_painting, p)) {
        sfx().PlaySFX_PageTurn();
        LetterIsOpen = true;
        OpenLetter(true);
        save("Letter", "open");
    } else {
        lookLines(p);
    }
}

void JunkTopDeck::lookLines(vel::Point p) {
    if (hits(hit_forest, p)) say(kForestLine);
    else if (hits(hit_steering, p)) say(kSteeringLine);
    else if (hits(hit_bollards, p)) say(kBollardsLine);
    else if (hits(hit_mast, p)) say(kMastLine);
    else if (hits(hit_floor, p)) say(kJunkTopDeckFloorLine);
}

// While the picture is open the back button only closes it.
std::string JunkTopDeck::parentRoom() const { return "JunkDeck"; }

void JunkTopDeck::onBack() {
    if (LetterIsOpen) {
        hideReadOut();
        sfx().PlaySFX_PageTurn();
        RemoveLetter();
        LetterIsOpen = false;
        save("Letter", "closed");
        return;
    }
    sfx().PlaySFX_Steps();
    FadeOut(parentRoom(), true);
}

// No effect of the room's own: the inventory plays its pick-up. Taken, its place answers nothing.
void JunkTopDeck::CoinHandler() {
    pickUp(tiger_coin.get(), "Coin", "item_CoinTiger", "inven_coinTiger_sm");
}

// Taken, its place is the rudder's where the two overlap.
void JunkTopDeck::LeverHandler(vel::Point p) {
    if (handedOver("Lever", p, {{hit_steering, kSteeringLine}})) return;
    sfx().PlaySFX_Thump();
    pickUp(lever.get(), "Lever", "item_Lever", "inven_lever_sm");
}

void JunkTopDeck::ScrollHandler(bool open, bool restoring) {
    if (!restoring) sfx().PlaySFX_PageUnroll();
    ScrollIsOpen = open;
    scroll_open->visible = open;
    clearHit(hit_scroll);
    if (open) {
        hit_scroll_upper = CreateHit("hit_scroll_upper");
        hit_painting = CreateHit("hit_painting");
    } else {
        clearHit(hit_scroll_upper);
        clearHit(hit_painting);
    }
    hit_scroll = CreateHit("hit_scroll", open ? "unrolled" : "rolled");
    save("Scroll", open ? "open" : "closed");
}

void JunkTopDeck::OpenLetter(bool fade) {
    documentPart().open("tigerScroll", {0, 0}, fade);
    CreateOpenLetterHits();
}

void JunkTopDeck::CreateOpenLetterHits() {
    hit_letter_tigerHead = CreateHit("hit_letter_tigerHead");
    hit_letter_tigerBody = CreateHit("hit_letter_tigerBody");
    hit_letter_cubs = CreateHit("hit_letter_cubs");
    hit_letter = CreateHit("hit_letter");
}

void JunkTopDeck::RemoveLetter() {
    documentPart().close([this] {
        clearHit(hit_letter_tigerHead);
        clearHit(hit_letter_tigerBody);
        clearHit(hit_letter_cubs);
        clearHit(hit_letter);
    });
}

VELLORIN_SCENE(JunkTopDeck);

}  // namespace vellorin
