// The start-up: the maker's plate, the preloader's load bar and the eight preload holders.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "game/shell/StartUpFixture.hpp"

namespace vellorin::test::startup {
namespace {

constexpr int kFadeFrames = 120;  // 2 s of 1/60 s frames
constexpr int kWaitFrames = 60;   // 1 s

// ---------------------------------------------------------------------------------------------
// The holders on an asset manager of their own, stepped by hand.

class HolderLoads : public ::testing::Test {
protected:
    HolderLoads()
        : dir_(freshFolder("holders")), assets_({&platform_.renderer(), nullptr, dir_ / "media", nullptr, vel::LoadPolicy::exact()}, "test") {}
    ~HolderLoads() override { fs::remove_all(dir_); }

    fs::path media() const { return dir_ / "media"; }
    bool pictureIn(const std::string& stem) const { return assets_.getTexture(stem) != nullptr; }
    bool sheetIn(const std::string& stem) const { return pictureIn(stem) && assets_.getTextureAtlas(stem); }

    fs::path dir_;
    vel::HeadlessPlatform platform_;
    vel::AssetManager assets_;
};

using Make = std::function<std::shared_ptr<PreloadHolder>(vel::AssetManager&, std::function<void()>,
                                                          std::function<void()>)>;
template <class H>
Make make() {
    return [](vel::AssetManager& a, std::function<void()> i, std::function<void()> c) {
        return std::make_shared<H>(a, std::move(i), std::move(c));
    };
}

struct HolderCase {
    const char* name;
    Make create;
    const MediaPlan& plan;
    std::vector<std::string> pictures;  // each sheet's picture under graphics/InGame, in load order
};

const std::vector<HolderCase>& holderCases() {
    static const std::vector<HolderCase> cases{
        {"QueensBook", make<QueensBookEmbedded>(), QueensBookEmbedded::kPlan, {"FreighterLocker/QueensBook_Sprite.atf"}},
        {"FreightWheel",
         make<FreightWheelEmbedded>(),
         FreightWheelEmbedded::kPlan,
         {"FreighterWheel/FreighterSteeringWheel_Sprite.png", "FreighterWheel/FreighterPuller_Sprite.png"}},
        {"PirateTopDeck", make<PirateTopDeckEmbedded>(), PirateTopDeckEmbedded::kPlan,
         {"PirateTopDeck/CavePirateTopDeck_Sprite.atf"}},
        {"FarCoastDingy", make<FarCoastDingyEmbedded>(), FarCoastDingyEmbedded::kPlan,
         {"FarCoastDingy/FarCoastDingy_Sprite_02.png"}},
        {"TriremeDevice", make<TriremeDeviceEmbedded>(), TriremeDeviceEmbedded::kPlan,
         {"TriremeDevice/TriremeDevice_Sprite.png"}},
        {"SubmarineCaptains", make<SubmarineCaptainsEmbedded>(), SubmarineCaptainsEmbedded::kPlan,
         {"SubmarineCaptains/SubmarineCaptains_Sprite_02.png"}},
        {"TemplePascal", make<TemplePascalEmbedded>(), TemplePascalEmbedded::kPlan,
         {"TemplePascal/TemplePascal_Sprite_01.atf"}},
        {"ChamberBlueNautilus", make<ChamberBlueNautilusEmbedded>(), ChamberBlueNautilusEmbedded::kPlan,
         {"ChamberBlueNautilus/ChamberBlueNautilus_Sprite_01.png"}},
    };
    return cases;
}

// Each holder loads its sheets from their files one after the other: one step after each sheet,
// the next sheet only queued once the one before is in, and the completion once, after the last.
TEST_F(HolderLoads, LoadTheirSheetsOneAfterTheOtherWithAStepEach) {
    for (const auto& c : holderCases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> stems;
        for (const auto& p : c.pictures) {
            const fs::path file = media() / "graphics/InGame" / p;
            stems.push_back(file.stem().string());
            writeSheet(file, regionsOf(c.plan, stems.back()));
        }

        std::vector<std::string> events;
        auto seen = [&](const char* what) {
            std::string e = what;
            for (const auto& s : stems) e += sheetIn(s) ? " in" : pictureIn(s) ? " half" : " -";
            events.push_back(e);
        };
        auto holder = c.create(assets_, [&] { seen("step"); }, [&] { seen("done"); });
        for (int i = 0; i < 50 && (events.empty() || events.back().rfind("done", 0) != 0); ++i) assets_.step();

        std::vector<std::string> expected;
        for (std::size_t k = 1; k <= stems.size(); ++k) {
            std::string e = "step";
            for (std::size_t s = 0; s < stems.size(); ++s) e += s < k ? " in" : " -";
            expected.push_back(e);
        }
        expected.push_back("done" + expected.back().substr(4));
        EXPECT_EQ(events, expected);
        for (const auto& r : regionsOf(c.plan)) EXPECT_NE(holder->assets.getTexture(r), nullptr) << r;
    }
}

// The tables give the rooms what they take by name: the clips by prefix, the spiral by its keys.
TEST_F(HolderLoads, TablesNameTheRegionsTheRoomsTake) {
    const std::vector<std::tuple<const MediaPlan*, std::string, std::size_t>> clips{
        {&FreightWheelEmbedded::kPlan, "swheel_", 12},
        {&FreightWheelEmbedded::kPlan, "puller_", 24},
        {&PirateTopDeckEmbedded::kPlan, "wheel_pos_", 11},
    };
    for (const auto& [plan, prefix, atLeast] : clips) {
        const auto names = regionsOf(*plan);
        EXPECT_GE(std::count_if(names.begin(), names.end(), [&](auto& n) { return n.starts_with(prefix); }),
                  static_cast<long>(atLeast))
            << prefix;
    }
    const auto spiral = regionsOf(ChamberBlueNautilusEmbedded::kPlan);
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 7; ++c) {
            const std::string key = "pos" + std::to_string(s) + "c" + std::to_string(c);
            EXPECT_NE(std::find(spiral.begin(), spiral.end(), key), spiral.end()) << key;
        }
    for (const auto* plan : holderPlans())
        for (const auto& p : plan->pictures) EXPECT_GT(p.size.x * p.size.y, 0) << p.key;
}

TEST_F(HolderLoads, AHolderGoneBeforeItsSheetsArriveCallsNothing) {
    writeHolderMedia(media(), FreightWheelEmbedded::kPlan);
    int calls = 0;
    auto holder = std::make_shared<FreightWheelEmbedded>(assets_, [&] { ++calls; }, [&] { ++calls; });
    assets_.step();  // the wheel's picture is in, its atlas not yet
    holder.reset();
    for (int i = 0; i < 10; ++i) assets_.step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(assets_.getTexture("FreighterPuller_Sprite"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The start-up sequence in the launched game.

TEST_F(StartUp, PlateFadesInOverTwoSecondsOnceLoaded) {
    writeAllMedia();
    game_.launch();
    ASSERT_NE(plate(), nullptr);
    EXPECT_EQ(game().childIndex(plate()), 0);
    ASSERT_GE(runUntil([&] { return plate()->CompanyPlate != nullptr; }), 0);
    const auto& img = *plate()->CompanyPlate;
    EXPECT_EQ(img.x, 184);
    EXPECT_EQ(img.y, 125);
    EXPECT_EQ(img.width(), 432);  // the plate's own picture, not a stand-in
    EXPECT_EQ(img.height(), 262);

    // The loader reports before the screens' clocks run, so the fade takes its first step of 1/60 s
    // in the frame the plate came in; after 120 of them (2 s) the preloader is asked for.
    std::vector<float> alphas;
    const int n = runUntil(
        [&] {
            alphas.push_back(img.alpha);
            return preloader() != nullptr;
        },
        kFadeFrames + 5);
    EXPECT_EQ(n, kFadeFrames - 1);
    ASSERT_EQ(alphas.size(), static_cast<std::size_t>(kFadeFrames));
    for (int k = 0; k < kFadeFrames; ++k) EXPECT_NEAR(alphas[k], (k + 1.0) / kFadeFrames, 1e-4) << k;  // linear
    EXPECT_EQ(plate()->alpha, 1);
}

TEST_F(StartUp, PreloaderLaysTheBarOverThePlateAndStartsTheFirstHolder) {
    writeAllMedia();
    game_.launch();
    ASSERT_GE(runUntil([&] { return preloader() != nullptr; }), 0);
    EXPECT_GT(game().childIndex(preloader()), game().childIndex(plate()));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->points(), (std::vector<vel::Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(bar()->color, 0xFFFFFFu);
    EXPECT_EQ(bar()->x, 195);
    EXPECT_EQ(bar()->y, 308);
    EXPECT_EQ(bar()->width(), 10);
    EXPECT_EQ(bar()->height(), 10);
    EXPECT_EQ(bar()->alpha, 1);
    EXPECT_FALSE(bar()->touchable);

    const auto h = holders();
    EXPECT_NE(h[0], nullptr);
    EXPECT_TRUE(std::all_of(h.begin() + 1, h.end(), [](auto* p) { return p == nullptr; }));
    EXPECT_EQ(game().QueensBookImages.get(), h[0]);
}

// Ten steps of 40 points, nine from finished loads (the wheel's holder makes two) and the last from
// the end of the chain; a holder is created only once the one before has finished.
TEST_F(StartUp, BarGrowsInTenEqualStepsWhileTheHoldersLoadOneAtATime) {
    writeAllMedia();
    game_.launch();
    ASSERT_GE(runUntil([&] { return preloader() != nullptr; }), 0);

    std::vector<std::vector<std::string>> stems;  // per holder, its sheets
    for (const auto* plan : holderPlans()) {
        stems.emplace_back();
        for (std::size_t i = 0; i < plan->files.size(); i += 2)
            stems.back().push_back(fs::path(plan->files[i].path).stem().string());
    }
    // What the bar shows each time a holder reports a finished sheet and its own end. The holders'
    // two callbacks are wrapped as soon as a holder shows up, always before its first sheet is in.
    std::vector<std::string> reports{"start " + std::to_string(int(barWidth()))};
    std::vector<bool> wrapped(8, false);
    auto report = [&](std::size_t i, const char* what) {
        reports.push_back(std::to_string(i) + " " + what + " " + std::to_string(int(barWidth())));
    };
    const int n = runUntil([&] {
        const auto h = holders();
        int created = 0, finished = 0;
        for (std::size_t i = 0; i < h.size(); ++i) {
            if (!h[i]) continue;
            ++created;
            if (std::all_of(stems[i].begin(), stems[i].end(), [&](auto& s) { return sheetLoaded(s); })) ++finished;
            if (wrapped[i]) continue;
            wrapped[i] = true;
            EXPECT_FALSE(sheetLoaded(stems[i].front()));
            h[i]->_increment = [&report, i, inner = h[i]->_increment] {
                inner();
                report(i, "step");
            };
            h[i]->_callback = [&report, i, inner = h[i]->_callback] {
                report(i, "done");  // before the next holder's creation inside `inner`
                inner();
            };
        }
        EXPECT_EQ(created, finished == 8 ? 8 : finished + 1);  // one load at a time
        return finished == 8;
    });
    ASSERT_GE(n, 0);

    std::vector<std::string> expected{"start 10"};
    int width = 10;
    for (std::size_t i = 0; i < stems.size(); ++i) {
        for (std::size_t s = 0; s < stems[i].size(); ++s)
            expected.push_back(std::to_string(i) + " step " + std::to_string(width += 40));
        expected.push_back(std::to_string(i) + " done " + std::to_string(width));
    }
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(barWidth(), 410);  // the tenth step: the end of the chain
    EXPECT_EQ(width + 40, 410);

    const auto h = holders();
    const std::vector<PreloadHolder*> root{
        game().QueensBookImages.get(),        game().FreighterWheelImages.get(), game().PirateTopDeckImages.get(),
        game().FarCoastDingyImages.get(),     game().TriremeDeviceImages.get(),  game().SubmarineCaptainsImages.get(),
        game().TemplePascalImages.get(),      game().ChamberBlueNautilusImages.get()};
    EXPECT_EQ(root, h);
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_EQ(h[i]->plan().name, holderPlans()[i]->name);
}

TEST_F(StartUp, FadesStartOneSecondAfterTheLastLoadAndLastTwoSeconds) {
    writeAllMedia();
    game_.launch();
    ASSERT_GE(runUntil([&] { return barWidth() == 410; }), 0);
    // Held here: the root lets go of both screens when the plate's exit opens the menu.
    const auto pre = game().PreLoaderObj;
    const auto screen = game().screenStartUp;

    const int wait = runUntil([&] { return screen->alpha < 1 || pre->alpha < 1; });
    EXPECT_EQ(wait, kWaitFrames);
    EXPECT_EQ(screen->alpha, pre->alpha);  // together
    EXPECT_TRUE(plateTextureLoaded());

    float lastAlpha = 1;
    const int fade = runUntil([&] {
        if (!plateTextureLoaded()) return true;
        lastAlpha = screen->alpha;
        EXPECT_EQ(screen->alpha, pre->alpha);
        return false;
    });
    EXPECT_EQ(fade, kFadeFrames - 1);  // the frame that began the fade was its first step
    EXPECT_NEAR(lastAlpha, 1.0 / kFadeFrames, 1e-4);
    // The plate's exit has run and opened the menu, which took both screens away.
    EXPECT_EQ(screen->CompanyPlate, nullptr);
    EXPECT_TRUE(screen->disposed());
    EXPECT_TRUE(pre->disposed());
    EXPECT_EQ(game().childIndex(screen.get()), -1);
    EXPECT_EQ(game().childIndex(pre.get()), -1);
}

TEST_F(StartUp, AfterwardsThePlateIsReleasedAndTheSheetsStay) {
    writeAllMedia();
    game_.launch();
    ASSERT_GE(runUntil([&] { return game().ChamberBlueNautilusImages && !plateTextureLoaded(); }), 0);
    game_.wait(1);

    EXPECT_FALSE(plateTextureLoaded());
    for (const auto* plan : holderPlans())
        for (const auto& r : regionsOf(*plan)) EXPECT_NE(assets().getTexture(r), nullptr) << plan->name << " " << r;
    for (auto* h : {game().QueensBookImages.get(), game().FreighterWheelImages.get(), game().TemplePascalImages.get()}) {
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(&h->assets, game().assets.get());
        EXPECT_FALSE(h->onStage());
    }
}

// What the start-up shows in one frame.
struct Look {
    float plateScreen, plate, preloader, bar;
    int holders;
    bool operator==(const Look&) const = default;
};

// Taps all over the stage, from launch until the plate has left, leave every frame as it was.
TEST_F(StartUp, TouchesDuringStartUpChangeNothing) {
    writeAllMedia();
    const std::vector<vel::Point> spots{{400, 256}, {200, 313}, {600, 313}, {5, 5}, {795, 507}};
    auto record = [&](bool touch) {
        std::vector<Look> looks;
        game_.launch();
        bool plateSeen = false;
        for (int f = 0; f < 600 && !(plateSeen && !plateTextureLoaded()); ++f) {
            if (touch && f % 7 == 0) {
                const auto p = spots[(f / 7) % spots.size()];
                for (vel::Container* o : {static_cast<vel::Container*>(plate()), static_cast<vel::Container*>(preloader())})
                    if (o) {
                        EXPECT_FALSE(o->contains(game_.engine().stage().hitTest(p)));  // neither screen takes it
                    }
                game_.touchBegin(p);
                game_.touchEnd(p);
            }
            game_.frame();
            plateSeen = plateSeen || plateTextureLoaded();
            int n = 0;
            for (auto* h : holders()) n += h != nullptr;
            const auto* s = plate();
            looks.push_back({s ? s->alpha : -1.0f, s && s->CompanyPlate ? s->CompanyPlate->alpha : -1.0f,
                             preloader() ? preloader()->alpha : -1.0f, barWidth(), n});
        }
        game_.quit();
        return looks;
    };
    const auto still = record(false);
    const auto touched = record(true);
    ASSERT_GT(still.size(), static_cast<std::size_t>(kFadeFrames * 2 + kWaitFrames));
    EXPECT_TRUE(std::any_of(still.begin(), still.end(), [](const Look& l) { return l.bar == 410; }));
    EXPECT_TRUE(still == touched);
}

// A file that cannot be read prints one line and counts as loaded: the chain goes on to the end.
TEST_F(StartUp, MissingFilesDoNotStallTheChain) {
    vel::LogCapture log;
    game_.launch();  // over an empty media folder
    ASSERT_GE(runUntil([&] { return plate()->CompanyPlate != nullptr; }), 0);
    EXPECT_NE(plate()->CompanyPlate->texture(), nullptr);  // a stand-in
    ASSERT_GE(runUntil([&] { return barWidth() == 410; }), 0);
    ASSERT_GE(runUntil([&] { return !plateTextureLoaded(); }, kWaitFrames + kFadeFrames + 5), 0);

    std::vector<std::string> files{StartUpScreen::kPlan.files.front().path};
    for (const auto* plan : holderPlans())
        for (const auto& f : plan->files) files.push_back(f.path);
    for (const auto& f : files)
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const std::string& l) { return l.find(f) != std::string::npos; }),
                  1)
            << f;
}

}  // namespace
}  // namespace vellorin::test::startup
