/*
 * Plays a paged dialogue in which TextState names the page in play: 0 to 3 are plain pages, 4 the
 * first question, 5 the second. All six pages are laid out invisibly at load; a turn fades one out
 * before the next comes in, with the room busy meanwhile. Taps are tested against outlines, not
 * pictures, and a question's outlines are created when it comes up. The first answer chooses a
 * reply, and either answer to the second leaves for OuttroStars.
 */
#include "screens/ingamescreens/chambers/OuttroCrater.hpp"

#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr double kFirstPageAfter = 2, kTextFade = 1.25;
// These are page numbers and TextState values at once; the first is also the count of plain pages
// before it, so adding a page there moves both.
constexpr int kFirstQuestion = 4, kSecondQuestion = 5;
}  // namespace

const MediaPlan OuttroCrater::plan = [] {
    MediaPlan p;
    p.name = "OuttroCrater";
    p.title = "The crater";
    p.files = roomFiles("OuttroCrater", "outtroCrater",
                        {"outtroCrater_bg.jpg", "OuttroCrater_Sprite.png", "OuttroCrater_Sprite.xml"});
    const std::string s = "OuttroCrater_Sprite";
    p.pictures = {
        {"outtroCrater_bg", {0, 0}, {800, 512}, "", "a wide crater; something waits at its heart"},
        {"dia_part_00", {281, 149}, {500, 140}, s, "the voice, page 1",
         "You have come a long way, traveller. Few ever find the way through the crystals."},
        {"dia_part_01", {323, 163}, {460, 130}, s, "the voice, page 2",
         "Your island gathers the lost: ships, sailors, and once, a craft of ours."},
        {"dia_part_02", {289, 159}, {490, 130}, s, "the voice, page 3",
         "You woke the living metal, followed the spiral and lit the white light."},
        {"dia_part_03", {303, 128}, {480, 170}, s, "the voice, page 4",
         "The portal opens only for one who understands what the island is. You do."},
        {"dia_part_04", {312, 146}, {470, 150}, s, "the first question", "Will you tell your world what you found?"},
        {"dia_part_04_0", {66, 321}, {290, 110}, s, "yes to the first question", "Yes, they should know."},
        {"dia_part_04_1", {385, 323}, {330, 110}, s, "no to the first question", "No, some things must stay hidden."},
        {"dia_part_05_0", {313, 150}, {470, 60}, s, "the reply after a no", "Wise. Your world is not ready. Not yet."},
        {"dia_part_05_1", {310, 141}, {470, 70}, s, "the reply after a yes",
         "Then tell it gently. Not everyone wishes to hear."},
        {"dia_part_05_2", {354, 219}, {420, 80}, s, "the second question", "Are you ready to go home?"},
        {"dia_part_05_3", {367, 306}, {130, 75}, s, "yes to the second question", "Yes."},
        {"dia_part_05_4", {582, 310}, {120, 60}, s, "no to the second question", "Not yet."},
    };
    // Each page of the voice says that a tap on it turns it; each answer carries its word in a corner,
    // the first question's above the open inventory bar.
    const std::pair<const char*, PlanMark> marks[] = {
        {"dia_part_00", {"next \u25B6", {470, 128}, 12, 0x1A1A1A}}, {"dia_part_01", {"next \u25B6", {430, 118}, 12, 0x1A1A1A}},
        {"dia_part_02", {"next \u25B6", {460, 118}, 12, 0x1A1A1A}}, {"dia_part_03", {"next \u25B6", {450, 158}, 12, 0x1A1A1A}},
        {"dia_part_04_0", {"yes", {24, 78}, 13, 0x1A1A1A}},         {"dia_part_04_1", {"no", {24, 78}, 13, 0x1A1A1A}},
        {"dia_part_05_3", {"yes", {20, 64}, 13, 0x1A1A1A}},         {"dia_part_05_4", {"no", {18, 50}, 13, 0x1A1A1A}},
    };
    // Marks are matched to pictures by key; the question texts and the replies have no entry and
    // stay without one.
    for (auto& pic : p.pictures)
        for (const auto& [key, mark] : marks)
            if (pic.key == key) pic.marks.push_back(mark);
    p.hotspots = {
        // The words turn the voice's pages; once a question stands over them they answer nothing.
        {"hit_MainBlock", "", box(281, 121, 797, 300), "the words", "", {"dia_part_04", "dia_part_05_2"}},
        {"hit_part_04_yes", "", boxOutline(58, 313, 369, 444, 0.15f), "yes"},
        {"hit_part_04_no", "", boxOutline(379, 322, 723, 447, 0.15f), "no"},
        {"hit_part_05_yes", "", boxOutline(352, 305, 501, 391, 0.15f), "yes"},
        {"hit_part_05_no", "", boxOutline(566, 305, 705, 376, 0.15f), "no"},
    };
    return p;
}();
// Must stand below plan: statics in one file are initialised in order, and the registry needs the
// plan already filled.
static const bool kOuttroCraterPlan = PlanRegistry::add(OuttroCrater::plan);

void OuttroCrater::onLoadAssets() {
    // Stored on arrival, not at the end. OuttroStars reads it on entry and, finding Yes, goes on
    // to the title instead of the surface.
    saveInto("OuttroStars", "FromCrater", "Yes");
    setBusy(true);
    setBackground("outtroCrater_bg");
    for (int i = 0; i < kFirstQuestion; ++i) {
        pages[i] = picture("dia_part_0" + std::to_string(i));
        pages[i]->alpha = 0;
    }
    // A question page is several pictures in one container, so that a single alpha fades them
    // together. Each key must name a picture of the plan, which supplies its position.
    auto group = [this](std::initializer_list<const char*> keys) {
        auto g = vel::make<vel::Container>();
        g->touchable = false;
        g->alpha = 0;
        for (const char* k : keys) g->addChild(image(k, plan.picture(k)->pos.x, plan.picture(k)->pos.y));
        addChild(g);
        return g;
    };
    pages[kFirstQuestion] = group({"dia_part_04", "dia_part_04_0", "dia_part_04_1"});
    pages[kFirstQuestion]->name = "page_04";
    auto second = group({"dia_part_05_0", "dia_part_05_1", "dia_part_05_2", "dia_part_05_3", "dia_part_05_4"});
    second->name = "page_05";
    // The replies are fetched by position, so they must stay the first two keys of the group
    // above. Both start hidden and Answer() uncovers one.
    replyAfterNo = std::static_pointer_cast<vel::Image>(second->children()[0]);
    replyAfterYes = std::static_pointer_cast<vel::Image>(second->children()[1]);
    replyAfterNo->alpha = replyAfterYes->alpha = 0;
    pages[kSecondQuestion] = second;
    CreateHitMainTextBlock();
    delayedCall(kFirstPageAfter, [this] { FadeInText(0); });
}

void OuttroCrater::CreateHitMainTextBlock() { hit_MainBlock = CreateHit("hit_MainBlock"); }

void OuttroCrater::CreateHitpart4() {
    hit_part_04_yes = CreateHit("hit_part_04_yes");
    hit_part_04_no = CreateHit("hit_part_04_no");
}

void OuttroCrater::CreateHitpart5() {
    hit_part_05_yes = CreateHit("hit_part_05_yes");
    hit_part_05_no = CreateHit("hit_part_05_no");
}

void OuttroCrater::FadeInText(int page) {
    vel::DisplayObject& o = *pages[page];
    // The one place in this class that ends the busy state, so whatever sets it must lead here.
    tween(o, kTextFade).animate(o.propAlpha(), 1).onComplete([this] { setBusy(false); });
}

void OuttroCrater::FadeOutText(int from, int to) {
    setBusy(true);
    vel::DisplayObject& o = *pages[from];
    // The next page starts when this one is gone, so a turn takes two fades of 1.25 s, 2.5 s in
    // all.
    tween(o, kTextFade).animate(o.propAlpha(), 0).onComplete([this, to] { FadeInText(to); });
}

void OuttroCrater::onTap(vel::Point p) {
    if (TextState < kFirstQuestion) {
        if (!hits(hit_MainBlock, p)) return;
        sfx().PlaySFX_Click();
        // The state moves on before the fade. A tap on page 3 makes it 4, creates the first
        // question's outlines and calls FadeOutText(3, 4); from then on the main block is no
        // longer consulted.
        ++TextState;
        if (TextState == kFirstQuestion) CreateHitpart4();
        FadeOutText(TextState - 1, TextState);
    } else if (TextState == kFirstQuestion) {
        if (hits(hit_part_04_yes, p)) Answer(true);
        else if (hits(hit_part_04_no, p)) Answer(false);
    } else if (hits(hit_part_05_yes, p) || hits(hit_part_05_no, p)) {
        // Yes and no do the same here. The light beam music starts now and is faded out again in
        // OuttroStars::ShowTitle().
        sfx().PlaySFX_Click();
        music().LoadLightBeam(true, 0);
        FadeOut("OuttroStars", true);
    }
}

// The first answer picks the reply the next page shows; nothing else, and it is not kept.
void OuttroCrater::Answer(bool yes) {
    sfx().PlaySFX_Click();
    TextState = kSecondQuestion;
    clearHit(hit_part_04_yes);
    clearHit(hit_part_04_no);
    CreateHitpart5();
    (yes ? replyAfterYes : replyAfterNo)->alpha = 1;
    // The chosen reply is already at alpha 1, but its page is still at 0, so the two appear
    // together.
    FadeOutText(kFirstQuestion, kSecondQuestion);
}

VELLORIN_SCENE(OuttroCrater);

}  // namespace vellorin
