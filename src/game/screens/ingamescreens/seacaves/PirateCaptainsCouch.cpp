#include "screens/ingamescreens/seacaves/PirateCaptainsCouch.hpp"

#include "Game.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kAxeFirstSeatLine = "The pick-axe is lying across the seat cushions. It has to go first.";
constexpr const char* kAxeFirstPillowLine = "I can't move the pillows with the pick-axe lying on them.";
constexpr const char* kInTheWayLine = "The pillows are in the way.";
constexpr const char* kBackLine = "Stained, flowered upholstery. It must have been grand once.";
constexpr vel::Point kCouchCoinPos{642, 240}, kCouchCoinSize{30, 30};

using Seat = PirateCaptainsCouch::Seat;

// Each seat's hotspot and the key that stores it open.
struct SeatKeys {
    const char* hit;
    const char* key;
};
constexpr SeatKeys kSeats[] = {{"hit_left", "LeftOpen"}, {"hit_center", "CenterOpen"}, {"hit_right", "RightOpen"}};
const SeatKeys& keysOf(Seat s) { return kSeats[static_cast<int>(s)]; }
}  // namespace

// The pillows' home pictures name the side from the couch's own point of view: the RY pillow's home
// pictures lie on the viewer's left seat, the GB pillow's on the right one.
const MediaPlan PirateCaptainsCouch::plan = [] {
    MediaPlan p;
    p.name = "PirateCaptainsCouch";
    p.title = "The captain's couch";
    p.files = roomFiles("PirateCaptainsCouch", "pirateCaptainsCouch",
                        {"pirateCaptainsCouch_bg.jpg", "PirateCaptainsCouch_Sprite.png", "PirateCaptainsCouch_Sprite.xml"});
    const std::string s = "PirateCaptainsCouch_Sprite";
    p.pictures = {
        {"pirateCaptainsCouch_bg", {0, 0}, {800, 512}, "", "a couch of three seats, its frame bare under the cushions"},
        // The coin lies in the frame under the right seat, where the right pillow's place reaches past
        // the shut centre seat and the open right one: a tap on its glint or its name takes it.
        {"coin", kCouchCoinPos, kCouchCoinSize, s, "an ancient coin", {}, {}, PlanArt::Effect, false,
         {{"coin", {kCouchCoinSize.x / 2, kCouchCoinSize.y / 2}, 9}}},
        {"right_off", {663, 300}, {137, 105}, s, "right seat cushion, lifted"},
        {"left_off", {90, 400}, {255, 105}, s, "left seat cushion, lifted"},
        {"right_on", {500, 215}, {295, 190}, s, "right seat cushion"},
        {"cushion_gb_center_down", {400, 250}, {180, 100}, s, "green and blue pillow, sunk in"},
        {"cushion_ry_center_down", {280, 250}, {180, 100}, s, "red and yellow pillow, sunk in"},
        {"center_off", {355, 350}, {295, 150}, s, "centre seat cushion, lifted"},
        // The shut centre seat answers mostly under the open inventory bar: it is marked above it too.
        {"center_on", {305, 240}, {330, 255}, s, "centre seat cushion", {}, {}, PlanArt::Auto, false, {{"centre seat cushion", {127, 162}, 10}}},
        // The shut left seat answers only in what the pick-axe and the pillow leave of it: its words stand
        // there, above the inventory bar.
        wordsNaming({"left_on", {40, 270}, {325, 240}, s, "left seat cushion"}, {"hit_left", "closed"}),
        // A pillow sunk into its open home seat is tapped as its place.
        wordsNaming({"cushion_gb_left_down", {540, 210}, {220, 100}, s, "green and blue pillow, sunk in"}, {"hit_cushion_right"}),
        wordsNaming({"cushion_ry_right_down", {15, 250}, {245, 140}, s, "red and yellow pillow, sunk in"}, {"hit_cushion_left"}),
        // A pillow resting at home on a shut seat is drawn on the part the seat leaves to its own
        // place, so that a tap on it moves it.
        {"cushion_gb_left_up", {530, 120}, {235, 88}, s, "green and blue pillow"},
        {"cushion_gb_center_up", {395, 145}, {230, 85}, s, "green and blue pillow"},
        {"cushion_ry_right_up", {10, 170}, {255, 96}, s, "red and yellow pillow"},
        {"cushion_ry_center_up", {275, 160}, {220, 205}, s, "red and yellow pillow"},
        {"pickaxe", {240, 110}, {340, 265}, s, "a pick-axe", {}, {{"hit_pickAxe"}}},
    };
    p.hotspots = {
        {"hit_pickAxe", "", boxOutline(238, 104, 581, 380), "pick-axe"},
        {"hit_left", "closed", boxOutline(37, 268, 366, 512), "left seat cushion"},
        {"hit_left", "open", boxOutline(89, 394, 347, 512), "left seat cushion, lifted"},
        {"hit_right", "closed", boxOutline(498, 210, 797, 409), "right seat cushion"},
        {"hit_right", "open", boxOutline(663, 284, 800, 410), "right seat cushion, lifted"},
        {"hit_center", "closed", boxOutline(303, 235, 640, 499), "centre seat cushion"},
        {"hit_center", "open", boxOutline(353, 346, 653, 507), "centre seat cushion, lifted"},
        {"hit_cushion_left", "", boxOutline(7, 167, 269, 432), "red and yellow pillow's place"},
        // Its words stand on the back above the seat, under the pillow while it lies at home.
        wordsBeside({"hit_cushion_right", "", boxOutline(524, 115, 771, 315), "green and blue pillow's place"},
                    {590, 186, 174, 24}),
        // Under the pick-axe until it is taken; its words stand there, true with the pillow on it or not.
        {"hit_cushion_ry_center", "", boxOutline(270, 154, 500, 373), "red and yellow pillow's place on the centre", "",
         {"pickaxe"}},
        {"hit_cushion_gb_center", "", boxOutline(390, 139, 588, 362), "green and blue pillow on the centre"},
        {"hit_back", "", boxOutline(25, 16, 649, 208), "backrest"},
        {"hit_coin", "", boxOutline(590, 213, 673, 297), "coin's place"},
    };
    return p;
}();
static const bool kPirateCaptainsCouchPlan = PlanRegistry::add(PirateCaptainsCouch::plan);

void PirateCaptainsCouch::onLoadAssets() {
    setBackground("pirateCaptainsCouch_bg");
    couch = CouchView::read(game().SavedGame);
    for (const auto& pic : plan.pictures)
        if (!pic.sheet.empty()) pictures_.push_back(picture(pic.key));
    showCouch();
    hit_pickAxe = CreateHit("hit_pickAxe");
    for (Seat seat : {Seat::Left, Seat::Right, Seat::Center}) CreateSeatHit(seat);
    hit_cushion_left = CreateHit("hit_cushion_left");
    hit_cushion_right = CreateHit("hit_cushion_right");
    hit_coin = CreateHit("hit_coin");
    hit_cushion_ry_center = CreateHit("hit_cushion_ry_center");
    hit_cushion_gb_center = CreateHit("hit_cushion_gb_center");
    hit_back = CreateHit("hit_back");
    addBackButton();
}

std::shared_ptr<vel::Image> PirateCaptainsCouch::pick(const std::string& key) {
    for (const auto& img : pictures_)
        if (img->name == key) return img;
    return nullptr;
}

// Every picture follows the couch's state: one picture a seat, one a pillow, the pick-axe until taken
// and the coin by its rule.
void PirateCaptainsCouch::showCouch() {
    const CouchView& c = couch;
    const std::pair<const char*, bool> shown[] = {
        {"pickaxe", !c.pickAxeTaken},
        {"coin", c.coinShows()},
        {"left_on", !c.leftOpen},
        {"left_off", c.leftOpen},
        {"center_on", !c.centerOpen},
        {"center_off", c.centerOpen},
        {"right_on", !c.rightOpen},
        {"right_off", c.rightOpen},
        {"cushion_ry_right_up", !c.ryOnCenter && !c.rySunk()},
        {"cushion_ry_right_down", !c.ryOnCenter && c.rySunk()},
        {"cushion_ry_center_up", c.ryOnCenter && !c.rySunk()},
        {"cushion_ry_center_down", c.ryOnCenter && c.rySunk()},
        {"cushion_gb_left_up", !c.gbOnCenter && !c.gbSunk()},
        {"cushion_gb_left_down", !c.gbOnCenter && c.gbSunk()},
        {"cushion_gb_center_up", c.gbOnCenter && !c.gbSunk()},
        {"cushion_gb_center_down", c.gbOnCenter && c.gbSunk()},
    };
    for (const auto& [key, on] : shown)
        if (auto img = pick(key)) img->visible = on;
}

void PirateCaptainsCouch::onTap(vel::Point p) {
    if (!couch.pickAxeTaken) {
        if (hits(hit_pickAxe, p)) AxeHandler();
        else if (hits(hit_left, p) || hits(hit_right, p) || hits(hit_center, p)) say(kAxeFirstSeatLine);
        else if (hits(hit_cushion_left, p) || hits(hit_cushion_right, p) || hits(hit_cushion_ry_center, p) ||
                 hits(hit_cushion_gb_center, p))
            say(kAxeFirstPillowLine);
        else if (hits(hit_back, p)) say(kBackLine);
        return;
    }
    if (hits(hit_left, p)) {
        CouchHandler(Seat::Left);
    } else if (hits(hit_right, p)) {
        CouchHandler(Seat::Right);
    } else if (hits(hit_center, p)) {
        CouchHandler(Seat::Center);
    } else if (hits(hit_cushion_left, p)) {
        if (!couch.ryOnCenter) CushionHandler(true, true);
    } else if (couch.rightOpen && couch.gbOnCenter && hits(hit_coin, p)) {
        // The coin's place lies inside the right pillow's: asked first, it answers as a tap there
        // would, and a probe of the room sees the coin there.
        CoinHandler();
    } else if (hits(hit_cushion_right, p)) {
        if (!couch.gbOnCenter) CushionHandler(false, true);
    } else if (hits(hit_cushion_ry_center, p)) {
        if (couch.ryOnCenter) CushionHandler(true, false);
        else if (hits(hit_cushion_gb_center, p) && couch.gbOnCenter) CushionHandler(false, false);
    } else if (hits(hit_cushion_gb_center, p)) {
        if (couch.gbOnCenter) CushionHandler(false, false);
    } else if (hits(hit_back, p)) {
        say(kBackLine);
    }
}

void PirateCaptainsCouch::AxeHandler() {
    sfx().PlaySFX_ThakThree();
    couch.pickAxeTaken = true;
    pickUp(pick("pickaxe").get(), "PickAxe", "item_PickAxe", "inven_pickAxe_sm");
}

// A shut seat with its own pillow on it gives the pillow to the centre; an open one refuses. The
// centre seat sends the RY pillow home first, then the GB pillow, and only then opens.
void PirateCaptainsCouch::CouchHandler(Seat seat) {
    CouchView& c = couch;
    switch (seat) {
        case Seat::Left:
            if (!c.ryOnCenter) {
                if (c.leftOpen) say(kInTheWayLine);
                else CushionHandler(true, true);
            } else {
                toggleSeat(seat);
            }
            break;
        case Seat::Right:
            if (!c.gbOnCenter) {
                if (c.rightOpen) say(kInTheWayLine);
                else CushionHandler(false, true);
            } else {
                toggleSeat(seat);
            }
            break;
        case Seat::Center:
            if (c.centerOpen) {
                if (c.ryOnCenter || c.gbOnCenter) say(kInTheWayLine);
                else toggleSeat(seat);
            } else if (c.ryOnCenter) {
                CushionHandler(true, false);
            } else if (c.gbOnCenter) {
                CushionHandler(false, false);
            } else {
                toggleSeat(seat);
            }
            break;
    }
}

void PirateCaptainsCouch::CushionHandler(bool ry, bool toCenter) {
    sfx().PlaySFX_ThakThree();
    (ry ? couch.ryOnCenter : couch.gbOnCenter) = toCenter;
    showCouch();
    save(ry ? "RYisCenter" : "GBisCenter", toCenter ? "Yes" : "No");
}

void PirateCaptainsCouch::toggleSeat(Seat seat) {
    sfx().PlaySFX_ThakThree();
    bool& open = seat == Seat::Left ? couch.leftOpen : seat == Seat::Center ? couch.centerOpen : couch.rightOpen;
    open = !open;
    showCouch();
    CreateSeatHit(seat);
    save(keysOf(seat).key, open ? "Yes" : "No");
}

void PirateCaptainsCouch::CreateSeatHit(Seat seat) {
    std::shared_ptr<vel::Polygon>& hit = seat == Seat::Left ? hit_left : seat == Seat::Center ? hit_center : hit_right;
    const bool open = seat == Seat::Left ? couch.leftOpen : seat == Seat::Center ? couch.centerOpen : couch.rightOpen;
    layCover(hit, keysOf(seat).hit, open, nullptr, {}, "open", "closed");
}

void PirateCaptainsCouch::CoinHandler() {
    if (couch.coinTaken) return;
    couch.coinTaken = true;
    showCouch();
    pickUp(nullptr, "Coin", "item_AncientCoinTwo", "inven_ancientCoinTwo_sm");
}

VELLORIN_SCENE(PirateCaptainsCouch);

}  // namespace vellorin
