#include "screens/ingamescreens/submarine/SubmarineCaptainsBed.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kMigLine = "A model jet fighter, among other personal effects.";
constexpr const char* kAkuzaLine = "A small inscription: \"Akula class\".";
constexpr const char* kBedLine = "The sheets are some kind of synthetic material.";
constexpr const char* kFanLine = "A ventilation fan.";
constexpr const char* kLampLine = "A reading lamp.";
constexpr const char* kPhotosLine = "Photos: an older couple, and a bride.";
constexpr const char* kHatLine = "The captain's hat.";
}  // namespace

const MediaPlan SubmarineCaptainsBed::plan = [] {
    MediaPlan p;
    p.name = "SubmarineCaptainsBed";
    p.title = "The captain's bunk";
    p.files = roomFiles("SubmarineCaptainsBed", "submarineCaptainsBed",
                        {"submarineCaptainsBed_bg.jpg", "SubmarineCaptainsBed_Sprite_01.atf",
                         "SubmarineCaptainsBed_Sprite_01.xml"});
    const std::string props = "SubmarineCaptainsBed_Sprite_01";
    PlanPicture bg{"submarineCaptainsBed_bg", {0, 0}, {800, 512}, "",
                   "the bunk: pillow, a lid over a fan, a model jet, photos, a hat, a lamp"};
    // The coin and the cutters keep their words to their upper part: below them, the words of the
    // place each leaves once taken.
    PlanPicture coin{"coin", {460, 305}, {120, 90}, props, "a heavy disc showing a phoenix"};
    coin.wordsIn = {0, 0, 120, 54};
    PlanPicture cutters{"cutters", {481, 80}, {80, 120}, props, "wire cutters"};
    cutters.wordsIn = {0, 0, 80, 52};
    p.pictures = {
        bg,
        coin,
        cutters,
        // The pillow and the lid are drawn over things the room answers beside them while they lie
        // there (the hat and the photos, the lamp): those are named on them. The pillow in place
        // covers the coin's place; the lid is drawn as its own outline, over the fan and the cutters.
        [&props] {
            // Drawn as the pillow a tap lifts, its box reaching over the hat, the photos and the place
            // it lies once lifted, whose words it hides while it lies on its seat.
            PlanPicture pillow{"pillow", {62, 226}, {590, 175}, props, "pillow", {}, {{"hit_pillow", "in place"}}, PlanArt::Auto, false,
                               {{"photos", {240, 40}, 12}, {"hat", {70, 130}, 12}}};
            return pillow;
        }(),
        {"lid", {245, 1}, {440, 230}, props, "lid over the fan", {}, {{"hit_lid", "on"}}, PlanArt::Auto, false,
         {{"lamp", {85, 179}, 12}}},
    };
    // The coin's place, the cutters' once they are taken and the fan are named under the pillow
    // and the lid, seen exactly while a tap reaches them. The coin is listed first: it answers only
    // while the pillow lies aside, clear of it, so the order of the two changes no answer.
    p.hotspots = {
        {"hit_coin", "", {{469, 282}, {585, 314}, {564, 399}, {496, 392}, {446, 368}}, "the disc's place", {}, {"pillow"}},
        {"hit_lid", "on", {{457, 21}, {663, 33}, {687, 96}, {663, 221}, {438, 188}}, "lid"},
        // The lid taken off and the pillow lifted have no pictures: each is named where it then lies,
        // under the lid and the pillow in place, which hide those words while they show.
        {"hit_lid", "off", {{367, 0}, {384, 0}, {474, 32}, {455, 189}, {365, 213}, {341, 209}}, "the lid, taken off", {}, {"lid"}},
        {"hit_pillow", "in place", {{290, 360}, {413, 236}, {676, 294}, {605, 458}}, "pillow"},
        {"hit_pillow", "lifted", {{106, 255}, {320, 221}, {391, 379}, {183, 464}}, "the pillow, lifted", {}, {"pillow"}},
        {"hit_mig", "", {{79, 0}, {301, 0}, {315, 43}, {291, 113}, {70, 103}}, "model jet"},
        {"hit_akuza", "", {{71, 145}, {258, 147}, {258, 216}, {69, 247}}, "inscription"},
        {"hit_bed", "", {{107, 448}, {298, 368}, {595, 463}, {586, 505}, {98, 506}}, "sheets"},
        {"hit_photos", "", {{223, 242}, {304, 227}, {352, 236}, {351, 286}, {318, 320}, {241, 335}}, "photos"},
        {"hit_hat", "", {{80, 314}, {143, 273}, {228, 336}, {182, 389}, {112, 390}}, "hat"},
        {"hit_wirecutters", "", {{480, 65}, {524, 73}, {565, 184}, {497, 205}, {469, 123}}, "cutters' place", {}, {"lid"}},
        {"hit_fan", "", {{530, 46}, {668, 58}, {636, 192}, {508, 154}}, "fan", {}, {"lid"}},
        {"hit_lamp", "", {{261, 124}, {411, 154}, {391, 245}, {264, 192}}, "lamp"},
    };
    return p;
}();
static const bool kSubmarineCaptainsBedPlan = PlanRegistry::add(SubmarineCaptainsBed::plan);

void SubmarineCaptainsBed::onLoadAssets() {
    setBackground("submarineCaptainsBed_bg");
    PillowOff = is("Pillow", "Off");
    LidOpen = is("Lid", "Off");
    coin = picture("coin", PillowOff && !is("Coin", "PickedUp"));
    wire_cutters = picture("cutters", LidOpen && !is("WireCutters", "PickedUp"));
    pillow = picture("pillow", !PillowOff);
    lid = picture("lid", !LidOpen);
    unsmoothed({coin.get(), wire_cutters.get(), pillow.get(), lid.get()});

    if (PillowOff) hit_coin = CreateHit("hit_coin");
    if (LidOpen) hit_wirecutters = CreateHit("hit_wirecutters");
    hit_lamp = CreateHit("hit_lamp");
    hit_fan = CreateHit("hit_fan");
    hit_mig = CreateHit("hit_mig");
    hit_photos = CreateHit("hit_photos");
    hit_akuza = CreateHit("hit_akuza");
    hit_hat = CreateHit("hit_hat");
    hit_bed = CreateHit("hit_bed");
    CreatePillowHit(PillowOff);
    CreateLidHit(LidOpen);
    addBackButton();
}

void SubmarineCaptainsBed::CreateLidHit(bool off) {
    clearHit(hit_lid);
    hit_lid = CreateHit("hit_lid", off ? "off" : "on");
}

void SubmarineCaptainsBed::CreatePillowHit(bool lifted) {
    clearHit(hit_pillow);
    hit_pillow = CreateHit("hit_pillow", lifted ? "lifted" : "in place");
}

void SubmarineCaptainsBed::onTap(vel::Point p) {
    if (hits(hit_lid, p)) LidHandler();
    else if (hits(hit_pillow, p)) PillowHandler();
    else if (hits(hit_mig, p)) say(kMigLine);
    else if (hits(hit_akuza, p)) say(kAkuzaLine);
    else if (hits(hit_bed, p)) say(kBedLine);
    else if (PillowOff && hits(hit_coin, p)) CoinHandler();
    else if (!PillowOff && hits(hit_photos, p)) say(kPhotosLine);
    else if (!PillowOff && hits(hit_hat, p)) say(kHatLine);
    else if (LidOpen && hits(hit_wirecutters, p)) WireCuttersHandler(p);
    else if (LidOpen && hits(hit_fan, p)) say(kFanLine);
    else if (!LidOpen && hits(hit_lamp, p)) say(kLampLine);
}

void SubmarineCaptainsBed::LidHandler() {
    LidOpen = !LidOpen;
    if (LidOpen) {
        sfx().PlaySFX_FridgeOpen();
        lid->visible = false;
        CreateLidHit(true);
        wire_cutters->visible = !is("WireCutters", "PickedUp");
        save("Lid", "Off");
        hit_wirecutters = CreateHit("hit_wirecutters");
    } else {
        sfx().PlaySFX_FridgeClose();
        lid->visible = true;
        CreateLidHit(false);
        clearHit(hit_wirecutters);
        wire_cutters->visible = false;
        save("Lid", "On");
    }
}

void SubmarineCaptainsBed::PillowHandler() {
    sfx().PlaySFX_Thump();
    PillowOff = !PillowOff;
    if (PillowOff) {
        pillow->visible = false;
        CreatePillowHit(true);
        coin->visible = !is("Coin", "PickedUp");
        save("Pillow", "Off");
        hit_coin = CreateHit("hit_coin");
    } else {
        pillow->visible = true;
        CreatePillowHit(false);
        clearHit(hit_coin);
        coin->visible = false;
        save("Pillow", "On");
    }
}

void SubmarineCaptainsBed::CoinHandler() {
    if (is("Coin", "PickedUp")) return;
    sfx().PlaySFX_ItemPlace();
    pickUp(coin.get(), "Coin", "item_CoinPhoenix", "inven_coinPhoenix_sm");
}

// Once the cutters are taken their place is the fan's, where the two overlap.
void SubmarineCaptainsBed::WireCuttersHandler(vel::Point p) {
    if (handedOver("WireCutters", p, {{hit_fan, kFanLine}})) return;
    sfx().PlaySFX_Thump();
    pickUp(wire_cutters.get(), "WireCutters", "item_WireCutters", "inven_wireCutters_sm");
}

VELLORIN_SCENE(SubmarineCaptainsBed);

}  // namespace vellorin
