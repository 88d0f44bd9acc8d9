#pragma once

#include "app/Publisher.h"
#include "controls/ContinueText.h"
#include "controls/game/Gear.h"
#include "controls/game_complete/PlayerCart.h"
#include "controls/game_complete/Sparkle.h"
#include "controls/game_complete/particles/FireworkEmitter.h"
#include "display/AnimatableScreen.h"
#include "display/SimpleTable.h"
#include "display/TouchBG.h"
#include "display/controls/MirrorWindow.h"
#include "shell/SoundProxy.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace models {
class Player;
}

namespace views {

/// The stage that slides up before and after every race. Before, it is the lineup: a cart for each player rides in
/// with the player's figure and name. After, it is the results: the carts ride up to heights by rank, each stop firing
/// a firework, the winner's cart stopping last and highest, while the table slides up and the title drops in.
class GameCompleteScreen : public zintar::display::AnimatableScreen {
public:
    static constexpr std::string_view SCREEN_INTRO = "game_complete.screen_intro";
    static constexpr std::string_view SCREEN_COMPLETE = "game_complete.screen_complete";

    static constexpr double RAIL_SPACE = 20;
    static constexpr double MAX_CART_SIZE = 106;
    static constexpr double MIN_CART_SIZE = 56;
    static constexpr double CHARACTER_SPACE = 140;
    static constexpr double GIRDER_SPACE = 70;
    static constexpr double CART_Y = 28;
    /// The slot of each player id, from the left; the local player in the middle.
    static constexpr std::array<int, 5> CHARACTER_ORDER{1002, 1003, 1001, 1004, 1005};
    static constexpr int LOCAL_PLAYER = 1001;

    static constexpr scene::EventType<> GAME_COMPLETE_CLOSE_CLICKED{"game_complete.close_clicked"};
    static constexpr scene::EventType<> GAME_INTRO_CLOSE_CLICKED{"game_intro.close_clicked"};

    using Atlases = std::map<int, std::shared_ptr<scene::TextureAtlas>>;
    using Players = std::vector<const models::Player*>;

    GameCompleteScreen();
    ~GameCompleteScreen() override;

    void dispose() override;

    /// One cart a player; nothing once the carts exist. Before the screen has loaded, the carts wait for it.
    void createCharacters(const Atlases& atlases);
    void showLineup(const Players& players);
    void showStats(const app::Standings& standings, const Players& players);
    void setTitle(const std::string& text);
    void clearStats();
    /// A cart has ended its results ride.
    void firework(double x, double y, int rank);

    void update(double deltaTime) override;

    /// The width of every cart for that many players on a stage that wide.
    static double cartWidth(double stageWidth, std::size_t players);

    bool isEndGame() const { return _isEndGame; }
    double scale() const { return _scale; }
    double delayShowComplete() const { return _delayShowComplete; }
    double delayShowResultTable() const { return _delayShowResultTable; }
    const std::vector<std::shared_ptr<controls::game_complete::PlayerCart>>& carts() const { return _carts; }
    const std::vector<std::shared_ptr<controls::game_complete::Sparkle>>& sparkles() const { return _sparkles; }
    controls::game_complete::particles::FireworkEmitter* emitter() const { return _emitter.get(); }
    zintar::display::Sprite* stage() const { return _stage.get(); }
    zintar::display::Sprite* tableContainer() const { return _tableContainer.get(); }
    zintar::display::SimpleTable* table() const { return _table.get(); }
    zintar::display::Sprite* titleBar() const { return _titleBar.get(); }
    zintar::display::TextField* titleText() const { return _titleText.get(); }
    zintar::display::TouchBG* inputArea() const { return _inputArea.get(); }
    controls::ContinueText* continueText() const { return _continueText.get(); }
    zintar::display::Image* platformBottom() const { return _platformBottom.get(); }
    /// The big gears in the corners: top left, top right, bottom left, bottom right.
    const std::array<std::shared_ptr<controls::Gear>, 4>& gears() const { return _gears; }
    zintar::display::Sprite* sparkleContainer() const { return _sparkleContainer.get(); }
    /// The two endless gear loops, none while they are not playing.
    const std::shared_ptr<app::SoundChannel>& smallGearChannel() const { return _smallGearChannel; }
    const std::shared_ptr<app::SoundChannel>& winnerGearChannel() const { return _winnerGearChannel; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    void buildStage();
    void buildTable();
    void makeCarts(const Atlases& atlases);
    void placeInSlot(controls::game_complete::PlayerCart& cart) const;
    void matchNameSizes();
    controls::game_complete::PlayerCart* findCart(int id) const;
    void animateResultsIn();
    void onInputTouched();
    /// The lineup's prompt, once its stage has come in and nothing is loading any more.
    void showPromptWhenSettled();
    void stopLoops();
    static void stop(std::shared_ptr<app::SoundChannel>& channel);

    int _playerCount = 0;
    double _scale = 1;
    bool _isEndGame = false;
    /// The lineup's prompt waits for its stage to arrive and for the loading gear to go.
    bool _promptWaiting = false;
    bool _stageArrived = false;
    double _delayShowComplete;
    double _delayShowIntro;
    double _delayShowResultTable = 0;
    double _completeIn;
    double _completeOut;
    double _completeCloseIn;
    double _completeCloseDelay;
    /// Handed over before the screen had loaded.
    std::optional<Atlases> _pendingAtlases;

    zintar::display::PageAsset _page;
    app::SoundAsset _gearIntro;
    app::SoundAsset _smallGear;
    app::SoundAsset _winnerGear;
    app::SoundAsset _winnerGearStop;
    app::SoundAsset _fireworksBg;
    std::vector<app::SoundAsset> _fireworkSounds;
    std::shared_ptr<app::SoundChannel> _gearIntroChannel;
    std::shared_ptr<app::SoundChannel> _smallGearChannel;
    std::shared_ptr<app::SoundChannel> _winnerGearChannel;

    std::shared_ptr<zintar::display::Sprite> _fireworkLayer;
    std::unique_ptr<controls::game_complete::particles::FireworkEmitter> _emitter;
    std::shared_ptr<zintar::display::Sprite> _sparkleContainer;
    std::vector<std::shared_ptr<controls::game_complete::Sparkle>> _sparkles;
    std::shared_ptr<zintar::display::Sprite> _stage;
    /// Top left, top right, bottom left, bottom right.
    std::array<std::shared_ptr<controls::Gear>, 4> _gears;
    std::shared_ptr<zintar::display::Sprite> _pillarContainer;
    std::shared_ptr<zintar::display::Sprite> _tableContainer;
    std::shared_ptr<zintar::display::controls::MirrorWindow> _bg;
    std::shared_ptr<zintar::display::SimpleTable> _table;
    std::shared_ptr<zintar::display::Image> _platformBottom;
    std::shared_ptr<zintar::display::Image> _platformTop;
    std::shared_ptr<zintar::display::Sprite> _titleBar;
    std::shared_ptr<zintar::display::TextField> _titleText;
    std::shared_ptr<zintar::display::TouchBG> _inputArea;
    std::shared_ptr<controls::ContinueText> _continueText;
    std::vector<std::shared_ptr<controls::game_complete::PlayerCart>> _carts;
    scene::TweenPtr _stageTween;
    scene::TweenPtr _tableTween;
    scene::TweenPtr _titleTween;
    scene::TweenPtr _sparkleTween;
};

} // namespace views
