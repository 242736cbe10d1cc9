/*
 * Takes three foods from the player, one at a time, and pays for the last with a ball. A laid food
 * starts a timed chain: layFood marks the room busy and saves, FoodAnimator plays the hand, and
 * feedingDone either frees the room or goes on to Solve, after which DragonballAnimator frees it.
 * Each save comes ahead of the animation it belongs to, so onLoadAssets can pick up a visit that
 * was broken off. Solve does not set busy itself; its callers must have done so.
 */
#include "screens/ingamescreens/farcoast/CliffMonsterMonster.hpp"

#include <array>

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kBareGroundLine = "Bare ground in front of the hole. Nothing but dust and small stones.";
constexpr const char* kPotatoesLine = "I wonder whether it likes potatoes.";
constexpr const char* kLitTorchLine = "Using the blowtorch on it would be a very bad idea.";
constexpr const char* kTorchLine = "Even if the blowtorch worked, that would be a bad idea.";
constexpr const char* kPokerLine = "Poking it? That's no good idea.";
constexpr const char* kNoInterestLine = "It shows no interest in that.";
// Both cycles of the empty hand at the hole share one counter.
constexpr std::array<const char*, 5> kThereLines = {
    "Um... hello?", "Is... is anyone in there?", "It stares back at me with glowing green eyes.",
    "It seems to be in a bad mood.", "I'm not going in there."};
// Both lists must keep five entries, since HoleHandlder wraps the counter at 5. The counter is not
// reset when the creature goes: after two taps on the hole before that, the first line here is the
// third, "Perhaps it's sleeping off its meal."
constexpr std::array<const char*, 5> kGoneLines = {
    "The creature is gone.", "I wonder where it went.", "Perhaps it's sleeping off its meal.",
    "It wasn't so frightening after all... what was that sound?!", "I hope I've made a friend."};

// The fixed data of one food; what changes during play is in FoodState. The picture name also
// serves as a word in the plan's descriptions, as in "a hand taking the fish".
struct FoodInfo {
    const char* key;      // its record key
    const char* item;
    const char* picture;
    const char* hand;     // the prefix of the hand's own frames, 06 to 09
    const char* clip;     // the hand's clip
    const char* hungryLine;
};
// The rows must stand in the order of the enum Food: layFood uses the enum value as an index here,
// and food() uses the same value for foods.
constexpr FoodInfo kFoods[] = {
    {"Fish", "item_Fish", "fish", "handFish_", "hand_fish_mc", "Maybe I should set the fish down for it."},
    {"Apple", "item_Apple", "apple", "handApple_", "hand_apple_mc", "Maybe I should set the apple down for it."},
    {"Bananas", "item_Bananas", "bananas", "handBanana_", "hand_bananas_mc", "Maybe I should set the bananas down for it."},
};
constexpr vel::Point kHandPos{280, 269}, kBallHandPos{267, 259}, kEyesPos{371, 182};
constexpr double kFps = 6, kEyesFps = 3, kFeedAfter = 2, kHandOverAfter = 2, kCliffMonsterMonsterSongAfter = 2;
// Frame numbers count from 0. The food hand reaches frame 6 after 0.17 + 4 x 0.15 + 0.3 = 1.07 s,
// and the ball hand reaches frame 4 after 0.17 + 0.15 + 0.15 + 0.3 = 0.77 s. A frame added or
// removed ahead of these points means changing the constants.
constexpr int kTakesFoodFrame = 6, kPutsBallFrame = 4, kEyesCloseFrame = 8;
constexpr const char* kSheetOne = "CliffMonsterMonster_Sprite_01";
constexpr const char* kSheetTwo = "CliffMonsterMonster_Sprite_02";


// Each clip: its first frame for one period of its rate, then frames with their own durations.
std::vector<std::pair<std::string, double>> foodHand(const char* own) {
    // The 0 on the first frame is a placeholder that sequence() does not read; at kFps that frame
    // lasts 1/6 s. The first six frames are shared by the foods, and only the last four show the
    // food in question.
    return {{"hand_00", 0},           {"hand_01", 0.15},        {"hand_02", 0.15},        {"hand_03", 0.15},
            {"hand_04", 0.15},        {"hand_05", 0.3},         {std::string(own) + "06", 0.2},
            {std::string(own) + "07", 0.15}, {std::string(own) + "08", 0.15}, {std::string(own) + "09", 0.15}};
}
// The pictures are numbered from 01, so a frame index is one less than its picture's number:
// kPutsBallFrame, 4, is handDragonball_05.
std::vector<std::pair<std::string, double>> ballHand() {
    std::vector<std::pair<std::string, double>> f{{"handDragonball_01", 0},
                                                  {"handDragonball_02", 0.15},
                                                  {"handDragonball_03", 0.15},
                                                  {"handDragonball_04", 0.3},
                                                  {"handDragonball_05", 0.2}};
    for (int i = 6; i <= 10; ++i) f.push_back({"handDragonball_" + twoDigits(i), 0.15});
    return f;
}
// A blink, a long look, a blink, a look, a blink: 10.133 s a round.
std::vector<std::pair<std::string, double>> blink() {
    // The times written here add up to 9.8 s, and the first frame adds 1/3 s at kEyesFps.
    // DragonballAnimator enters this list at index 8, so a change of order here also changes how
    // the eyes close at the end.
    return {{"eyes_03", 0},   {"eyes_02", 0.1}, {"eyes_01", 0.1}, {"eyes_00", 5},   {"eyes_01", 0.1},
            {"eyes_02", 0.1}, {"eyes_03", 1},   {"eyes_02", 0.1}, {"eyes_01", 0.1}, {"eyes_00", 2},
            {"eyes_01", 0.1}, {"eyes_02", 0.1}, {"eyes_03", 1}};
}
}  // namespace

const MediaPlan CliffMonsterMonster::plan = [] {
    MediaPlan p;
    p.name = "CliffMonsterMonster";
    p.title = "The monster's lair";
    p.files = roomFiles("CliffMonsterMonster", "cliffMonsterMonster",
                        {"cliffMonsterMonster_bg.jpg", "CliffMonsterMonster_Sprite_01.atf", "CliffMonsterMonster_Sprite_01.xml",
                         "CliffMonsterMonster_Sprite_02.png", "CliffMonsterMonster_Sprite_02.xml"});
    p.pictures = {
        {"cliffMonsterMonster_bg", {0, 0}, {800, 512}, "", "a dark hole in the rock, bare ground in front of it"},
        {"bananas", {337, 323}, {120, 80}, kSheetOne, "bananas"},
        {"apple", {378, 364}, {50, 50}, kSheetOne, "an apple"},
        {"fish", {304, 382}, {190, 70}, kSheetOne, "a fish skeleton"},
        {"potatos", {348, 339}, {100, 60}, kSheetOne, "potatoes"},
        {"dragonball", {346, 310}, {90, 90}, kSheetOne, "the seven-dot dragon ball"},
    };
    // In this set 00 is the open eye and 03 the shut one, so a clip left standing on eyes_03 shows
    // closed eyes.
    for (int i = 0; i < 4; ++i)
        p.pictures.push_back({"eyes_" + twoDigits(i), kEyesPos, {60, 25}, kSheetOne,
                              i == 0 ? "eyes open" : i == 3 ? "eyes shut" : "eyes blinking"});
    for (int i = 0; i <= 5; ++i) p.pictures.push_back({"hand_" + twoDigits(i), kHandPos, {260, 240}, kSheetTwo, "a hand reaching out"});
    // Builds the same names as foodHand does, handFish_06 to handFish_09 for the fish, so that
    // each frame the clip asks for has a picture in the plan.
    for (const auto& f : kFoods)
        for (int i = 6; i <= 9; ++i)
            p.pictures.push_back({f.hand + twoDigits(i), kHandPos, {260, 240}, kSheetTwo, std::string("a hand taking the ") + f.picture});
    for (int i = 1; i <= 10; ++i)
        p.pictures.push_back({"handDragonball_" + twoDigits(i), kBallHandPos, {270, 250}, kSheetTwo, "a hand with a dragon ball"});
    p.hotspots = {
        {"hit_foods", "", {{258, 360}, {330, 310}, {470, 297}, {600, 320}, {641, 420}, {580, 500}, {400, 507}, {280, 470}},
         "the rock floor"},
        {"hit_hole", "",
         {{160, 200}, {230, 60}, {400, 16}, {570, 50}, {660, 180}, {620, 300}, {460, 334}, {300, 330}, {190, 300}},
         "the hole"},
    };
    return p;
}();
static const bool kCliffMonsterMonsterPlan = PlanRegistry::add(CliffMonsterMonster::plan);

// The clip is created with its first texture alone, which gives that frame one period of fps; the
// others are added with their own times. It goes on the juggler at once but stays stopped until
// someone calls play(). It takes no touches, so a hand drawn across the hotspots does not get in
// the way of taps.
std::shared_ptr<vel::MovieClip> CliffMonsterMonster::sequence(const std::string& name,
                                                              const std::vector<std::pair<std::string, double>>& frames,
                                                              vel::Point at, double fps) {
    auto c = vel::make<vel::MovieClip>(std::vector<vel::TexturePtr>{tex(frames.front().first)}, fps);
    for (std::size_t i = 1; i < frames.size(); ++i) c->addFrame(tex(frames[i].first), frames[i].second);
    c->name = name;
    c->x = at.x;
    c->y = at.y;
    c->touchable = false;
    c->loop = false;
    c->stop();
    c->visible = false;
    juggler().add(*c, c->lifeToken());
    addChild(c);
    return c;
}

void CliffMonsterMonster::onLoadAssets() {
    setBackground("cliffMonsterMonster_bg");
    for (int i : {2, 1, 0}) {  // bananas, apple, fish, each with its hand over it
        FoodState& s = foods[i];
        // Food pictures start hidden even when the record says Attached: a food laid on an earlier
        // visit counts as eaten and is not shown again.
        s.picture = picture(kFoods[i].picture, false);
        s.picture->smoothing = false;
        s.hand = sequence(kFoods[i].clip, foodHand(kFoods[i].hand), kHandPos, kFps);
        // Means that the food has been given at some time, not that it still lies there. The flag
        // is not cleared when the hand takes the food, because the count of three rests on it.
        s.attached = is(kFoods[i].key, "Attached");
    }
    eyes_mc = sequence("eyes_mc", blink(), kEyesPos, kEyesFps);
    eyes_mc->smoothing = false;
    // sequence() makes clips that play once; the eyes alone are set to repeat, until
    // DragonballAnimator turns that off again.
    eyes_mc->loop = true;
    potatoes = picture("potatos", false);
    dragonball = picture("dragonball", false);
    unsmoothed({potatoes.get(), dragonball.get()});
    // Created after the ball's picture so that the hand is drawn over the ball it puts down.
    hand_dragonball_mc = sequence("hand_dragonball_mc", ballHand(), kBallHandPos, kFps);

    PotatoesAttached = is("Potatoes", "Attached");
    DragonBallAttached = is("DragonBall", "Attached");
    Solved = is("Solved", "Yes");
    potatoes->visible = PotatoesAttached;
    dragonball->visible = DragonBallAttached;
    eyes_mc->visible = !Solved;
    if (!Solved) eyes_mc->play();

    hit_foods = CreateHit("hit_foods");
    hit_hole = CreateHit("hit_hole");
    addBackButton();

    ambient().LoadCaveDripsStream(true, 999);

    // All three foods laid down but no ball given: play was left in the middle of the last feeding.
    // The creature has eaten; it hands the ball over now.
    if (!Solved && food(Food::Fish).attached && food(Food::Apple).attached && food(Food::Bananas).attached) {
        // Solve leaves the busy state to its caller. On the usual way layFood has set it; here it
        // must be set first. DragonballAnimator clears it in both cases.
        setBusy(true);
        Solve();
    }
}

void CliffMonsterMonster::onTap(vel::Point p) {
    // The floor is tested before the hole because the two outlines overlap: (470, 320) lies in
    // both and counts as floor. What lies there comes first, whatever is armed, so potatoes on the
    // ground have to be taken back before a food can be laid.
    if (hits(hit_foods, p)) {
        if (DragonBallAttached) DragonBallHandler();
        else if (PotatoesAttached) PotatoHandler();
        else FoodHandler();
    } else if (hits(hit_hole, p)) {
        HoleHandlder();
    }
}

// --- laying things down

void CliffMonsterMonster::FoodHandler() {
    if (armed("item_Fish")) layFood(Food::Fish);
    else if (armed("item_Bananas")) layFood(Food::Bananas);
    else if (armed("item_Apple")) layFood(Food::Apple);
    else if (armed("item_Potatoes")) {
        // Potatoes start no feeding, so there is no delay and no busy state. From now on
        // PotatoesAttached turns a tap on the floor into taking them back.
        sfx().PlaySFX_Thump();
        save("Potatoes", "Attached");
        PotatoesAttached = true;
        potatoes->visible = true;
        inventory()->removeItemFromInventory("item_Potatoes", "item_Potatoes");
    } else {
        say(kBareGroundLine);
    }
}

// Begins a feeding. The room stays busy through the wait and the hand's clip, until feedingDone
// or, after the third food, DragonballAnimator frees it.
void CliffMonsterMonster::layFood(Food f) {
    const FoodInfo& info = kFoods[static_cast<int>(f)];
    FoodState& s = food(f);
    sfx().PlaySFX_Thump();
    setBusy(true);
    s.attached = true;
    s.picture->visible = true;
    inventory()->removeItemFromInventory(info.item, info.item);
    // Saved before the hand has come. If the room is left during the wait, the food is gone from
    // the inventory but still counts towards the three on the next visit.
    save(info.key, "Attached");
    delayedCall(kFeedAfter, [this, f] { FoodAnimator(f); });
}

// A growl, and the hand comes out, takes the food at its seventh frame and goes back.
void CliffMonsterMonster::FoodAnimator(Food f) {
    FoodState& s = food(f);
    if (f == Food::Bananas) sfx().PlaySFX_GrowlOne();
    else sfx().PlaySFX_GrowlTwo();
    s.hand->visible = true;
    s.hand->stop();
    s.hand->play();
    // s refers to an element of the member array foods, so the reference stays valid after this
    // function has returned, as long as the room exists.
    atFrame(*s.hand, kTakesFoodFrame, [this, &s] {
        sfx().PlaySFX_ThakThree();
        s.picture->visible = false;
    });
    whenPlayed(*s.hand, [this, f] { feedingDone(f); });
}

// Counts by the flags and not by the order of feeding: with fish and apple given on earlier
// visits, the bananas lead straight to Solve. In that case the room stays busy and there is no
// chewing.
void CliffMonsterMonster::feedingDone(Food f) {
    PlayMonsterBeat();
    food(f).hand->stop();
    food(f).hand->visible = false;
    if (food(Food::Fish).attached && food(Food::Apple).attached && food(Food::Bananas).attached) {
        Solve();
    } else {
        sfx().PlaySFX_Chewing();
        setBusy(false);
    }
}

// The ball and the end of the creature are saved together; the hand-over follows.
void CliffMonsterMonster::Solve() {
    // The flag is set well before the ball can be seen, which takes 2 s of delay and 0.77 s of the
    // hand's clip. If the room is left in between, the next load shows the ball lying there, and
    // Solved keeps the hand-over from running a second time.
    DragonBallAttached = true;
    Solved = true;
    save({{"DragonBall", "Attached"}, {"Solved", "Yes"}});
    delayedCall(kHandOverAfter, [this] { DragonballAnimator(); });
}

// The last link of the chain, with the room still busy. The ball's picture appears while the hand
// is over it, and the rest waits for the clip's end.
void CliffMonsterMonster::DragonballAnimator() {
    hand_dragonball_mc->visible = true;
    hand_dragonball_mc->stop();
    hand_dragonball_mc->play();
    atFrame(*hand_dragonball_mc, kPutsBallFrame, [this] {
        sfx().PlaySFX_Thump();
        dragonball->visible = true;
    });
    whenPlayed(*hand_dragonball_mc, [this] {
        hand_dragonball_mc->stop();
        hand_dragonball_mc->visible = false;
        // The eyes close once more and stay shut. The room's own scheduler is emptied (nothing else's),
        // and the eyes go on it again.
        eyes_mc->loop = false;
        // From index 8 the clip runs eyes_01, eyes_00 for 2 s, eyes_01, eyes_02 and eyes_03 for 1
        // s, 3.3 s in all. With loop off it then stands on the shut eyes.
        eyes_mc->setCurrentFrame(kEyesCloseFrame);
        eyes_mc->play();
        // Without the add that follows, the eyes would stop moving on this frame. The song from
        // PlayMonsterBeat is not lost: it is due 2 s after the feeding, while this point comes
        // about 3.7 s after it.
        purge();
        juggler().add(*eyes_mc, eyes_mc->lifeToken());
        // The room is free while the eyes are still closing; Solved is already set, so a tap on
        // the hole gets the lines for a creature that has gone.
        setBusy(false);
    });
}

// If another song is playing, nothing is saved, so a later feeding can try again. Otherwise the
// record is written when the song is scheduled, not when it starts.
void CliffMonsterMonster::PlayMonsterBeat() {
    if (is("MonsterBeat", "Yes") || music().currentSong) return;
    save("MonsterBeat", "Yes");
    delayedCall(kCliffMonsterMonsterSongAfter, [&m = music()] { m.LoadMonsterBeat(true, 0); });
}

// The task must know its own id to remove itself, but the id exists only once everyFrame has
// returned; the shared value bridges that gap. The clip is held by reference and must outlive the
// task.
void CliffMonsterMonster::atFrame(vel::MovieClip& clip, int frame, std::function<void()> f) {
    auto id = std::make_shared<vel::TaskId>(0);
    *id = juggler().everyFrame([this, &clip, frame, id, f = std::move(f)](double) {
        // The comparison is exact, so the frame has to be on view during at least one display
        // frame. Both frames waited for last 0.2 s. An id of 0 means not yet registered or already
        // done.
        if (clip.currentFrame() != frame || !*id) return;
        juggler().remove(*id);
        *id = 0;
        f();
    });
}

// Each call adds a listener that takes itself off, so it has to be called anew for each playing.
// The clip is captured by reference because a shared pointer inside its own listener would keep
// the clip alive for ever.
void CliffMonsterMonster::whenPlayed(vel::MovieClip& clip, std::function<void()> f) {
    auto id = std::make_shared<vel::ListenerId>(0);
    *id = clip.on(vel::EventType::Complete, [&clip, id, f = std::move(f)](vel::Event&) {
        clip.off(*id);
        f();
    });
}

// --- taking things back

void CliffMonsterMonster::DragonBallHandler() {
    sfx().PlaySFX_Thump();
    // Cleared so that later taps on the floor reach the potatoes or FoodHandler again. Solved
    // stays set, and the creature does not come back.
    DragonBallAttached = false;
    pickUp(dragonball.get(), "DragonBall", "item_DragonBallSeven", "inven_dragonBallSeven_sm");
}

// Undoes the potato branch of FoodHandler; the same item returns to the inventory and can be laid
// down again.
void CliffMonsterMonster::PotatoHandler() {
    sfx().PlaySFX_Thump();
    PotatoesAttached = false;
    pickUp(potatoes.get(), "Potatoes", "item_Potatoes", "inven_potatoes_sm");
}

// --- the hole

void CliffMonsterMonster::HoleHandlder() {
    // Taps on the hole only talk: no item is used up here. Once the creature is gone, a tap with
    // something armed gets no answer at all.
    const bool nothing = inventory()->armedItemName().empty();
    if (Solved) {
        if (nothing) {
            say(kGoneLines[static_cast<std::size_t>(PhraseCounter)]);
            PhraseCounter = (PhraseCounter + 1) % 5;
        }
        return;
    }
    if (nothing) {
        sfx().PlaySFX_GrowlDeep();
        // The counter moves on after the line is spoken and goes from 4 back to 0, so the lines
        // repeat in order.
        say(kThereLines[static_cast<std::size_t>(PhraseCounter)]);
        PhraseCounter = (PhraseCounter + 1) % 5;
        return;
    }
    for (const FoodInfo& f : kFoods)
        if (armed(f.item)) {
            // Compared as a std::string because == on two const char pointers would compare
            // addresses, not text. The choice of growl matches the one in FoodAnimator.
            if (std::string(f.key) == "Bananas") sfx().PlaySFX_GrowlOne();
            else sfx().PlaySFX_GrowlTwo();
            say(f.hungryLine);
            return;
        }
    if (armed("item_Potatoes")) {
        say(kPotatoesLine);
        return;
    }
    // Reached only with something armed that is neither a food from kFoods nor the potatoes; the
    // last branch catches items without a line of their own.
    sfx().PlaySFX_GrowlDeep();
    if (armed("item_BlowTorchLit")) say(kLitTorchLine);
    else if (armed("item_BlowTorch")) say(kTorchLine);
    else if (armed("item_Poker")) say(kPokerLine);
    else say(kNoInterestLine);
}

VELLORIN_SCENE(CliffMonsterMonster);

}  // namespace vellorin
