#include "screens/hud/GoBackButton.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin {

GoBackButton::GoBackButton(vel::AssetManager& a, Game& g) : assets(a), game(g) {
    name = "GoBackButton";
    auto id = std::make_shared<vel::ListenerId>();
    *id = on(vel::EventType::AddedToStage, [this, id](vel::Event& e) {
        if (e.target() != this) return;
        off(*id);
        // The tag is set from the moment the arrow is queued: a button built while it is still on its
        // way queues it again, which the loader shares with the first request, so both wait for it.
        if (!game.CheckAsset("goback") || !assets.getTexture(kTexture)) assets.enqueue(kPath);
        game.TrackAssets("goback");
        assets.loadQueue(
            [this](double p) {
                if (p < 1.0 || disposed()) return;
                SourceImage = vel::make<vel::Image>(assets.textureOrPlaceholder(kTexture));
                SourceImage->name = "goBackArrow";
                const vel::Point at = GamePlayHandler::hudPlan().picture(kTexture)->pos;
                SourceImage->x = at.x;
                SourceImage->y = at.y;
                addChild(SourceImage);
            },
            lifeToken());
    });
}

}  // namespace vellorin
