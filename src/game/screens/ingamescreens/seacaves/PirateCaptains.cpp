/*
 * Draws the captain's cabin in the state its close-ups left it and sends taps to the couch, desk
 * and triptych close-ups, to the poker or to a spoken line. The kProps table feeds both the plan
 * and the pictures made at load, so a prop is added in one place. onLoadAssets first creates a
 * picture for each prop, then reads the save and uses show to fade the unwanted ones out by key;
 * that order matters, because show can only find pictures that already exist. The poker is the one
 * item picked up here.
 */
#include "screens/ingamescreens/seacaves/PirateCaptains.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr double kCreaksAfter = 0.5, kPirateCaptainsThemeAfter = 1.5;

// The props in their stacking order, from the bottom, with where each lies and what it shows.
struct Prop {
    // Serves as the plan's picture key, the argument to picture and the name show looks up, so the
    // strings in onLoadAssets and mirrorCouch must match it exactly.
    const char* key;
    vel::Point pos, size;
    const char* label;
};
// A movable pillow or a seat has a separate entry for each state, and the order carries meaning.
// Sunk pillows (down) come before the closed cushions (on) and so lie beneath them, while resting
// pillows (up) come after and lie on top. Sorting the table by name would break that layering.
constexpr Prop kProps[] = {
    {"couch_ry_down_left", {265, 215}, {70, 35}, "red and yellow pillow"},
    {"couch_ry_down_center", {360, 205}, {70, 35}, "red and yellow"},
    {"couch_gb_down_center", {400, 205}, {70, 35}, "green and blue"},
    {"couch_gb_down_right", {470, 200}, {70, 35}, "green and blue pillow"},
    {"couch_right_on", {450, 220}, {100, 60}, "right seat cushion"},
    {"couch_center_on", {350, 225}, {100, 60}, "centre seat cushion"},
    {"couch_left_on", {250, 230}, {100, 60}, "left seat cushion"},
    {"couch_gb_up_right", {470, 190}, {70, 35}, "green and blue pillow"},
    {"couch_gb_up_center", {400, 195}, {70, 35}, "green and blue"},
    {"couch_ry_up_center", {360, 195}, {70, 35}, "red and yellow"},
    {"couch_ry_up_left", {265, 200}, {70, 35}, "red and yellow pillow"},
    {"couch_right_off", {450, 220}, {100, 60}, "right seat cushion, lifted"},
    {"couch_center_off", {350, 225}, {100, 60}, "centre seat cushion, lifted"},
    {"table_skull", {150, 150}, {40, 40}, "skull"},
    {"table_tools", {40, 230}, {80, 40}, "sculptor's tools"},
    {"painting_left", {560, 240}, {60, 150}, "left door open"},
    {"painting_right", {670, 240}, {60, 150}, "right door open"},
    {"poker", {395, 400}, {145, 40}, "a poker"},
    {"couch_axe", {300, 180}, {170, 22}, "pick-axe"},  // drawn thin, clear of the pillows' words below it
    {"couch_left_off", {250, 230}, {100, 60}, "left seat cushion, lifted"},
};

constexpr const char* kGreekLine = "Statues of two Greek gods.";
constexpr const char* kEgyptLine = "An Egyptian statue beside a Renaissance one. Quite a collection.";
constexpr const char* kGenishLine = "A statue of a Hindu deity.";
constexpr const char* kFudogLine = "A guardian lion, the kind that stands before a temple.";
constexpr const char* kStoolLine = "A stool lying on its side.";
constexpr const char* kFishLine = "A fish carved from jade.";
constexpr const char* kLootLine = "A mask and a stringed instrument. The captain collected everything.";
constexpr const char* kChandelierLine = "The chandelier still has bits of candle in it.";
constexpr const char* kWindowLine = "The windows are thick with grime.";
constexpr const char* kBustLine = "A plaster bust.";
}  // namespace

const MediaPlan PirateCaptains::plan = [] {
    MediaPlan p;
    p.name = "PirateCaptains";
    p.title = "The pirate captain's cabin";
    p.names = {"pirate captain's cabin", "pirate captain's quarters"};
    p.files = roomFiles("PirateCaptains", "pirateCaptains",
                        {"pirateCaptains_bg.jpg", "PirateCaptains_Sprite.png", "PirateCaptains_Sprite.xml"});
    // The bust lies mostly under the open inventory bar and the armed item's box: it is marked above them.
    p.pictures = {{"pirateCaptains_bg", {0, 0}, {800, 512}, "",
                   "the captain's cabin: a couch, a desk, a triptych, statues, a chandelier", {}, {}, PlanArt::Auto, false,
                   {{"bust", {576, 413}, 10}}}};
    // The backdrop is assigned to the list first and the props are appended behind it in table
    // order. Assigning the list after this loop would drop them.
    for (const Prop& prop : kProps) p.pictures.push_back({prop.key, prop.pos, prop.size, "PirateCaptains_Sprite", prop.label});
    // The triptych's doors swing open over the statues beside it, and are tapped as the triptych.
    for (auto& pic : p.pictures)
        if (pic.key == "painting_left" || pic.key == "painting_right") pic.wordsName = PlanHotspotRef{"hit_paintings"};
    // Several of these boxes overlap, and the order of the tests in onTap, not the order here,
    // decides which one answers.
    p.hotspots = {
        wayOut({"hit_couch", "", boxOutline(243, 157, 555, 332)}, "PirateCaptainsCouch"),
        wayOut({"hit_table", "", boxOutline(0, 90, 248, 293)}, "PirateCaptainsTable"),
        wayOut({"hit_paintings", "", boxOutline(546, 229, 741, 408)}, "PirateCaptainsPainting"),
        {"hit_poker", "", boxOutline(382, 370, 551, 481), "the poker's place"},
        {"hit_greek", "", boxOutline(67, 48, 263, 216), "Greek statues"},
        {"hit_egypt", "", boxOutline(537, 106, 710, 262), "statues"},
        {"hit_genish", "", boxOutline(0, 272, 180, 512), "statue"},
        {"hit_fudog", "", boxOutline(670, 277, 796, 434), "lion"},
        {"hit_stool", "", boxOutline(228, 359, 373, 483), "stool"},
        {"hit_fish", "", boxOutline(216, 247, 296, 352), "jade fish"},
        {"hit_loot", "", boxOutline(690, 124, 800, 265), "mask and instrument"},
        {"hit_chandillier", "", boxOutline(326, 0, 513, 117), "chandelier"},
        {"hit_window", "", boxOutline(183, 58, 551, 206), "windows"},
        {"hit_bust", "", boxOutline(495, 403, 638, 503), "bust"},
    };
    return p;
}();
static const bool kPirateCaptainsPlan = PlanRegistry::add(PirateCaptains::plan);

void PirateCaptains::onLoadAssets() {
    setBackground("pirateCaptains_bg");
    // Each prop gets its picture whatever the save says; the show calls below then settle what is
    // seen. The poker's pointer is kept because PokerHandler hides it directly.
    for (const Prop& prop : kProps) {
        auto img = picture(prop.key);
        // The string_view compares the characters. Comparing the two char pointers with == would
        // compare addresses instead, which need not match for equal literals.
        if (std::string_view(prop.key) == "poker") poker = img;
    }
    mirrorCouch();
    const Save& s = game().SavedGame;
    const CaptainsDeskView desk = CaptainsDeskView::read(s);
    const TriptychView triptych = TriptychView::read(s);
    show("table_skull", !desk.skullTaken);
    show("table_tools", !desk.toolsTaken);
    show("painting_left", triptych.leftOpen);
    show("painting_right", triptych.rightOpen);
    // The poker's state is asked for directly, while the desk and triptych come through views of
    // the save, since their contents change in close-ups.
    show("poker", !is("Poker", "PickedUp"));

    hit_couch = CreateHit("hit_couch");
    hit_table = CreateHit("hit_table");
    hit_paintings = CreateHit("hit_paintings");
    // Created even when the poker is already gone, so PokerHandler has to cope with taps on the
    // empty place.
    hit_poker = CreateHit("hit_poker");
    hit_greek = CreateHit("hit_greek");
    hit_egypt = CreateHit("hit_egypt");
    hit_genish = CreateHit("hit_genish");
    hit_fudog = CreateHit("hit_fudog");
    hit_stool = CreateHit("hit_stool");
    hit_fish = CreateHit("hit_fish");
    hit_loot = CreateHit("hit_loot");
    hit_chandillier = CreateHit("hit_chandillier");
    hit_window = CreateHit("hit_window");
    hit_bust = CreateHit("hit_bust");
    addBackButton();

    // The deck's beds play on, turned down; the creaks come half a second later.
    cabinBeds(game(), true, kCreaksAfter, true);
    firstVisitMusic(kPirateCaptainsThemeAfter, [&m = music()] { m.LoadMoonBeams(true, 1); });
}

// The couch as its close-up left it: each seat open or shut, each pillow where it lies, sunk into an
// open seat or lying on a shut one.
void PirateCaptains::mirrorCouch() {
    const CouchView c = CouchView::read(game().SavedGame);
    show("couch_axe", !c.pickAxeTaken);
    // The two pictures of a seat take opposite conditions, so exactly one of them is seen.
    // Changing one line of such a pair without the other would show both cushions or neither.
    show("couch_left_on", !c.leftOpen);
    show("couch_left_off", c.leftOpen);
    show("couch_center_on", !c.centerOpen);
    show("couch_center_off", c.centerOpen);
    show("couch_right_on", !c.rightOpen);
    show("couch_right_off", c.rightOpen);
    // The four conditions for a pillow cover each mix of place and depth once, so one picture
    // shows and three are hidden. With ryOnCenter false and rySunk() true, for instance,
    // couch_ry_down_left gets alpha 1 and the other three red and yellow pictures get 0. The green
    // and blue pillow follows the same scheme with right in place of left.
    show("couch_ry_up_left", !c.ryOnCenter && !c.rySunk());
    show("couch_ry_down_left", !c.ryOnCenter && c.rySunk());
    show("couch_ry_up_center", c.ryOnCenter && !c.rySunk());
    show("couch_ry_down_center", c.ryOnCenter && c.rySunk());
    show("couch_gb_up_right", !c.gbOnCenter && !c.gbSunk());
    show("couch_gb_down_right", !c.gbOnCenter && c.gbSunk());
    show("couch_gb_up_center", c.gbOnCenter && !c.gbSunk());
    show("couch_gb_down_center", c.gbOnCenter && c.gbSunk());
}

// Works through alpha, so a hidden prop remains a child and keeps its place in the stack. A key
// with no matching child is passed over silently, so a misspelt one leaves its picture as it was.
void PirateCaptains::show(const char* key, bool shown) {
    if (vel::DisplayObject* o = childByName(key)) o->alpha = shown ? 1.0f : 0.0f;
}

// The first match wins, and the close-ups are tested before the scenery they overlap. A tap at
// (150, 150) lies in both the desk's and the Greek statues' boxes and opens the desk; at (150,
// 70), above the desk's box, the statues answer. Likewise (400, 180) opens the couch although the
// windows reach down there, and (400, 100) gets the chandelier, tested ahead of the windows.
void PirateCaptains::onTap(vel::Point p) {
    if (hits(hit_couch, p)) FadeOut("PirateCaptainsCouch", true);
    else if (hits(hit_table, p)) FadeOut("PirateCaptainsTable", true);
    else if (hits(hit_paintings, p)) FadeOut("PirateCaptainsPainting", true);
    else if (hits(hit_poker, p)) PokerHandler();
    else if (hits(hit_greek, p)) say(kGreekLine);
    else if (hits(hit_egypt, p)) say(kEgyptLine);
    else if (hits(hit_genish, p)) say(kGenishLine);
    else if (hits(hit_fudog, p)) say(kFudogLine);
    else if (hits(hit_stool, p)) say(kStoolLine);
    else if (hits(hit_fish, p)) say(kFishLine);
    else if (hits(hit_loot, p)) say(kLootLine);
    else if (hits(hit_chandillier, p)) say(kChandelierLine);
    else if (hits(hit_window, p)) say(kWindowLine);
    else if (hits(hit_bust, p)) say(kBustLine);
}

// Back on deck by a black cut.
std::string PirateCaptains::parentRoom() const { return "CavePirateTopDeck"; }

void PirateCaptains::onBack() {
    sfx().PlaySFX_Powm();
    // Leaves out the second argument that the close-up exits pass, just as the upper deck does
    // when its open door leads in here, so both directions use the same cut.
    FadeOut(parentRoom());
}

// The check comes first because the tap area remains after the poker is taken. pickUp receives no
// picture, so the poker is hidden here by alpha, the same way show hides it on the next load.
void PirateCaptains::PokerHandler() {
    if (is("Poker", "PickedUp")) return;
    poker->alpha = 0;
    pickUp(nullptr, "Poker", "item_Poker", "inven_poker_sm");
}

VELLORIN_SCENE(PirateCaptains);

}  // namespace vellorin
