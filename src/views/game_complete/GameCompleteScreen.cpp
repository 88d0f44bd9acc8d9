/*
 * Drives the stage that slides up before and after a race: it builds the scenery once loading
 * completes, fills it for one of two modes, and animates it in and out. createCharacters supplies
 * the carts; showLineup or showStats then sets them riding and leaves the mode in _isEndGame.
 * doAnimateIn branches on that flag and uses the ride time that showStats stored, so one of the
 * two must run before it. While the screen is up, update advances the carts and fireworks, turns
 * the gears and decides when the lineup's prompt may appear. The flag and the table are cleared
 * once doAnimateOut has carried the stage away.
 */
#include "views/game_complete/GameCompleteScreen.h"

#include "app/Config.h"
#include "display/App.h"
#include "foundation/localization/Locale.h"
#include "models/Player.h"
#include "models/player_stats/PlayerStats.h"
#include "platform/Host.h"
#include "scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace views {

namespace display = zintar::display;
using controls::game_complete::PlayerCart;
using controls::game_complete::Sparkle;
using zintar::localization::Locale;

namespace {

constexpr int TEXT_RANK_HEADER = 1101;
constexpr int TEXT_HEIGHT_HEADER = 1102;
constexpr int TEXT_BUBBLES_HEADER = 1103;
// First of TITLE_COUNT consecutive text ids, one a placing: third place has rank 2 and takes 1202.
constexpr int TEXT_FIRST_PLACE = 1200;
constexpr int TITLE_COUNT = 5;

constexpr double BIG_GEAR_DIAMETER = 106.96;
/// The big gears' hubs, from the stage's sides and from the platforms' inner edges.
constexpr double GEAR_INSET_X = 34;
constexpr double GEAR_INSET_Y = 4;
/// Room that the table keeps from the stage's sides in portrait.
constexpr double TABLE_SIDE_ROOM = 38;
constexpr int TABLE_FONT_SIZE = 23;
constexpr std::size_t NAME_COLUMN = 1;
/// Placing, name, climb and bubbles: the longest names of the cast fit theirs whole, clear of the climbs, and four
/// figures of bubbles fit theirs.
constexpr std::array<int, 4> TABLE_COLUMNS{20, 145, 48, 72};
/// Small enough for every header to fit its column whole, and to stand apart from its neighbour's.
constexpr int TABLE_HEADER_FONT_SIZE = 17;
/// The table's rows start this far below the top of its panel.
constexpr double TABLE_TOP = 14;
/// The girders stand under the table, this far up behind it, at these shares of its width.
constexpr double GIRDER_OVERLAP = 30;
constexpr std::array<double, 2> GIRDER_AT{0.2, 0.8};
constexpr double TITLE_Y = -3;
constexpr double TITLE_DROP_TIME = 1;
constexpr double TITLE_SIDE = 30;
constexpr double TITLE_TEXT_Y = 9;
constexpr double TITLE_TEXT_HEIGHT = 34;
constexpr double TITLE_FONT_SIZE = 28;
/// The continue prompt is written on the boards of the bottom platform, below its brass edge, where nothing else
/// stands: its middle this far above the stage's bottom edge, in a size that the boards have room for.
constexpr double CONTINUE_RISE = 15;
constexpr double CONTINUE_SIZE = 24;
/// On the brown boards a paler prompt would read grey.
constexpr double CONTINUE_LOWEST_ALPHA = 0.8;

/// Below the screen, where the stage comes from and goes.
constexpr double OFF_STAGE = 100;
// Stage area for one sparkle: a stage of 800 by 600 gets 480000 / 8000 = 60 of them.
constexpr double SPARKLE_AREA = 8000;
constexpr double SPARKLE_PHASE = 2;
constexpr double SPARKLE_FADE_IN = 4;
constexpr double SPARKLE_FADE_OUT = 2;

// The rides, from the bottom edge of the stage; speeds in seconds per point.
constexpr double LINEUP_START_RISE = 30;
constexpr double LINEUP_END_RISE = 160;
constexpr double LINEUP_SPEED = 0.014;
constexpr double LINEUP_SPEED_STEP = 0.006;
constexpr int LINEUP_SPEEDS = 5;
constexpr double RESULTS_START_RISE = 180;
// Time grows with distance, so the higher a cart ends, the later it stops: a ride of 228 points
// takes about 5 seconds, one of 118 about 2.6. That is what makes the winner the last to arrive.
constexpr double RESULTS_SPEED = 0.022;
constexpr double LINEUP_CLOSE_SPREAD = 0.5;

/// Wider slots make carts of the widest size; narrower ones lose this much to the gaps.
constexpr double CART_GAP = 10;
constexpr double SLOT_FOR_GAPS = 66;
/// The carts are scaled down when five of them with this much room each would not fit.
constexpr double CART_ROOM = 18;
constexpr double SLOTS = 5;

// Indexed by rank from 0; showStats falls back to "neutral" for ranks past the end.
constexpr std::array<const char*, 5> EMOTION_BY_RANK{"happy3", "happy2", "happy1", "angry1", "angry2"};

// The key is copied into a std::string because a string_view cannot be joined to one with +.
double gameTiming(std::string_view key) {
    return app::Config::at("animation.screen.game." + std::string(key)).number();
}

/// A climb with its sign, so that a field that came down reads as a loss: "+3", "0", "−2".
std::string signedClimb(int rows) {
    if (rows > 0) {
        return "+" + std::to_string(rows);
    }
    // Widened before the sign is turned, because the lowest int has no positive counterpart and
    // negating it as an int would overflow.
    return rows < 0 ? "−" + std::to_string(-static_cast<long long>(rows)) : "0";
}

// Returns null when no player has the id, and callers must check for it. The list itself must hold
// no null pointers, since each entry is dereferenced.
const models::Player* findPlayer(const GameCompleteScreen::Players& players, int id) {
    const auto found = std::find_if(players.begin(), players.end(), [id](const auto* p) { return p->id() == id; });
    return found == players.end() ? nullptr : *found;
}

} // namespace

// The timings are read once, here, so the configuration has to be in place before the screen is
// constructed. The results wait for three timings added together, the lineup for a single one.
GameCompleteScreen::GameCompleteScreen()
    : _delayShowComplete(gameTiming("gameCompleteDelay") + gameTiming("railOutDelay") + gameTiming("railInOut")),
      _delayShowIntro(gameTiming("gameIntroDelay")),
      _completeIn(gameTiming("completeIn")),
      _completeOut(gameTiming("completeOut")),
      _completeCloseIn(gameTiming("completeCloseIn")),
      _completeCloseDelay(gameTiming("completeCloseDelay")) {
    setForcedSize(app::Config::stageWidth(), app::Config::stageHeight());
}

// Repeats the stops made by dispose, for a screen destroyed without it. After dispose the channels
// are already empty and this does nothing.
GameCompleteScreen::~GameCompleteScreen() {
    stopLoops();
    stop(_gearIntroChannel);
}

void GameCompleteScreen::dispose() {
    if (disposed()) {
        return;
    }
    // However the screen goes, nothing of it goes on sounding.
    stopLoops();
    stop(_gearIntroChannel);
    // The emitter is made in onLoadComplete, so a screen disposed of earlier has none.
    if (_emitter) {
        _emitter->dispose();
    }
    _pendingAtlases.reset();
    AnimatableScreen::dispose();
}

// Empties the caller's pointer before stopping the sound, so the member never refers to a stopped
// channel. An empty channel is ignored, which lets callers stop without asking whether anything
// plays.
void GameCompleteScreen::stop(std::shared_ptr<app::SoundChannel>& channel) {
    if (const std::shared_ptr<app::SoundChannel> playing = std::move(channel)) {
        playing->stop();
    }
}

// Covers only the two endless loops. The gear intro is a separate channel, and callers that want
// it silent stop it themselves.
void GameCompleteScreen::stopLoops() {
    stop(_smallGearChannel);
    stop(_winnerGearChannel);
}

void GameCompleteScreen::onLoaderInitialized() {
    _page = requestPage(app::Config::at("textures.sim").text());
    const zintar::config::ConfigNode sounds = app::Config::at("sounds");
    _gearIntro = requestSound<app::SoundProxy>(sounds["end_gear_intro"].text());
    _smallGear = requestSound<app::SoundProxy>(sounds["end_gear_small"].text());
    _winnerGear = requestSound<app::SoundProxy>(sounds["end_gear_small_winner"].text());
    _winnerGearStop = requestSound<app::SoundProxy>(sounds["end_gear_small_winner_stop"].text());
    _fireworksBg = requestSound<app::SoundProxy>(sounds["fireworks_bg"].text());
    const std::string prefix = sounds["firework_prefix"].text();
    const int count = sounds["firework_count"].integer();
    // The files are numbered from 1 but land in the vector from index 0, so rank 0 plays the file
    // numbered 1.
    for (int k = 1; k <= count; ++k) {
        _fireworkSounds.push_back(requestSound<app::SoundProxy>(prefix + std::to_string(k) + ".mp3"));
    }
}

// Children added later are drawn over earlier ones: fireworks at the back, then sparkles, the
// stage, the touch area and the prompt. The carts come last because makeCarts needs the pillar
// container that buildStage creates.
void GameCompleteScreen::onLoadComplete() {
    const double width = app::Config::stageWidth();
    const double height = app::Config::stageHeight();

    _fireworkLayer = add<display::Sprite>();
    _emitter = std::make_unique<controls::game_complete::particles::FireworkEmitter>(*_fireworkLayer, _page);

    _sparkleContainer = add<display::Sprite>();
    const int sparkleCount = static_cast<int>(height * width / SPARKLE_AREA);
    for (int i = 0; i < sparkleCount; ++i) {
        _sparkles.push_back(_sparkleContainer->add<Sparkle>(_page));
    }

    buildStage();

    _inputArea = add<display::TouchBG>(width, height, [this] { onInputTouched(); });
    _inputArea->setVisible(false);

    _continueText = add<controls::ContinueText>();
    _continueText->setFontSize(CONTINUE_SIZE);
    _continueText->setLowestAlpha(CONTINUE_LOWEST_ALPHA);
    _continueText->setPosition(std::round((width - controls::ContinueText::WIDTH) / 2),
                               std::round(height - CONTINUE_RISE - controls::ContinueText::HEIGHT / 2));

    if (_pendingAtlases) {
        // Moving the map out leaves the optional still engaged, so it is reset explicitly.
        const Atlases atlases = std::move(*_pendingAtlases);
        _pendingAtlases.reset();
        makeCarts(atlases);
    }
}

// The order of the children matters: both platforms are added after the gears, carts and table and
// so cover them, which lets carts and table rise from behind the bottom platform. The title bar
// comes last and lies over everything else on the stage.
void GameCompleteScreen::buildStage() {
    const double width = app::Config::stageWidth();
    const double height = app::Config::stageHeight();
    _stage = add<display::Sprite>();
    _stage->setTouchable(true);

    const scene::TexturePtr platform = _page["complete_platform_bottom"];
    const double platformHeight = platform->height();
    const scene::TexturePtr gear = _page["gear_big"];
    // Same order as _gears. The mirroring below and the rotation in update pick gears by index, so
    // a change of order here has to be made there too.
    const std::array<scene::Point, 4> hubs{{
        {GEAR_INSET_X, platformHeight + GEAR_INSET_Y},
        {width - GEAR_INSET_X, platformHeight + GEAR_INSET_Y},
        {GEAR_INSET_X, height - platformHeight - GEAR_INSET_Y},
        {width - GEAR_INSET_X, height - platformHeight - GEAR_INSET_Y},
    }};
    for (std::size_t i = 0; i < _gears.size(); ++i) {
        _gears[i] = _stage->add<controls::Gear>(gear, BIG_GEAR_DIAMETER);
        _gears[i]->setPosition(hubs[i].x, hubs[i].y);
    }
    // The lower pair is the upper one's mirror image, so it turns the other way as the stage travels.
    _gears[2]->setScaleY(-1);
    _gears[3]->setScaleY(-1);

    _pillarContainer = _stage->add<display::Sprite>();
    _pillarContainer->setForcedSize(width, height);
    _pillarContainer->setMask();

    buildTable();

    _platformBottom = _stage->add<display::Image>(platform);
    _platformBottom->resize(width, platformHeight);
    _platformBottom->setY(height - platformHeight);
    _platformTop = _stage->add<display::Image>(platform);
    _platformTop->resize(width, platformHeight);
    _platformTop->setScaleY(-1);
    // Flipped about its top edge, the image extends upwards from its y, so this y makes it fill
    // the strip from 0 to platformHeight.
    _platformTop->setY(platformHeight);

    _titleBar = _stage->add<display::Sprite>();
    const auto bar = _titleBar->add<display::Image>(_page["complete_title"]);
    _titleText =
        _titleBar->add<display::TextField>(bar->width() - 2 * TITLE_SIDE, TITLE_TEXT_HEIGHT, "", TITLE_FONT_SIZE);
    _titleText->setAutoScale(true);
    _titleText->setPosition(TITLE_SIDE, TITLE_TEXT_Y);
    _titleBar->setX(std::round((width - bar->width()) / 2));
    _titleBar->setY(TITLE_Y);
    _titleBar->setVisible(false);
}

void GameCompleteScreen::buildTable() {
    const double width = app::Config::stageWidth();
    _tableContainer = _stage->add<display::Sprite>();
    _tableContainer->setTouchable(true);
    const scene::TexturePtr half = _page["stat_bg"];
    const scene::TexturePtr girder = _page["stat_girder"];
    // The panel is the half texture and its mirror image sharing one point. The width is worked
    // out by hand because the girders must be added before the panel to stand behind it. A half of
    // 150 gives 299, and girders 20 wide then go to x = 50 and x = 229.
    const double bgWidth = 2 * half->width() - 1;
    for (const double share : GIRDER_AT) {
        auto post = _tableContainer->add<display::Image>(girder);
        post->setPosition(std::round(bgWidth * share - girder->width() / 2), half->height() - GIRDER_OVERLAP);
    }
    _bg = _tableContainer->add<display::controls::MirrorWindow>(half);
    // Fixes the size to the panel alone, so the girders hanging below do not count in the table
    // height that showStats and animateResultsIn use.
    _tableContainer->setForcedSize(_bg->width(), _bg->height());
    // Width here is unscaled. On a portrait stage of 320 a panel of 299 exceeds the 282 allowed
    // and is scaled by about 0.943, which leaves 19 points on either side.
    if (app::Config::isPortraitMode() && _tableContainer->width() > width - TABLE_SIDE_ROOM) {
        _tableContainer->setScale((width - TABLE_SIDE_ROOM) / _tableContainer->width());
    }
    _tableContainer->setX(std::round((width - _tableContainer->width() * _tableContainer->scaleX()) / 2));
    _tableContainer->setY(app::Config::stageHeight());
    _tableContainer->setVisible(false);
}

// With five players, a stage of 800 gives slots of 152 and carts of the full 106; a stage of 570
// gives slots of 106, not above the maximum, and carts of 96; a stage of 360 gives slots of 64 and
// carts of 56, the minimum.
double GameCompleteScreen::cartWidth(double stageWidth, std::size_t players) {
    const double slot = (stageWidth - 2 * RAIL_SPACE) / static_cast<double>(players);
    if (slot > MAX_CART_SIZE) {
        return MAX_CART_SIZE;
    }
    return slot > SLOT_FOR_GAPS ? slot - CART_GAP : MIN_CART_SIZE;
}

// Carts are made once and reused for every lineup and result. Before loading, a later call
// replaces the atlases handed over by an earlier one.
void GameCompleteScreen::createCharacters(const Atlases& atlases) {
    if (!_carts.empty() || atlases.empty()) {
        return;
    }
    if (!isLoaded()) {
        _pendingAtlases = atlases;
        return;
    }
    makeCarts(atlases);
}

void GameCompleteScreen::makeCarts(const Atlases& atlases) {
    const double width = app::Config::stageWidth();
    // The qualified name is needed: inside its own initialiser, a plain cartWidth would mean this
    // local variable and not the function.
    const double cartWidth = GameCompleteScreen::cartWidth(width, atlases.size());
    for (const auto& [id, atlas] : atlases) {
        if (!atlas) {
            continue;
        }
        auto cart = make<PlayerCart>(_page, *atlas, id, cartWidth);
        cart->setY(CART_Y);
        // Index 0 puts each new cart behind those already there. The map runs through ids in
        // ascending order, so the lowest id starts out in front.
        janitor().addChildAt(*_pillarContainer, cart, 0);
        // Always measured for five carts, however many there are. On a stage of 320 with carts of
        // 56 this is 320 / (74 * 5), about 0.86; on a stage of 570 with carts of 96 it is exactly
        // 1 and nothing is scaled. All carts share one width, so _scale holds for each of them.
        const double fit = width / ((cartWidth + CART_ROOM) * SLOTS);
        if (fit < 1) {
            _scale = fit;
            cart->setScale(fit);
            cart->setTextureSmoothing(true);
        }
        _carts.push_back(std::move(cart));
    }
    // Counts the carts actually made, so an entry without an atlas takes no part in the spacing.
    _playerCount = static_cast<int>(_carts.size());
}

// Centres the cart in the slot of its id, using its width as scaled. On a stage of 570 with five
// carts of 96, the slot is 106 and the local player, at index 2, gets x = 20 + 212 + 5 = 237. An
// id outside CHARACTER_ORDER takes the first slot.
void GameCompleteScreen::placeInSlot(PlayerCart& cart) const {
    const auto found = std::find(CHARACTER_ORDER.begin(), CHARACTER_ORDER.end(), cart.id());
    const auto index = static_cast<double>(found == CHARACTER_ORDER.end() ? 0 : found - CHARACTER_ORDER.begin());
    // At least one slot, so the division never meets a zero.
    const double slot = (app::Config::stageWidth() - 2 * RAIL_SPACE) / std::max(_playerCount, 1);
    const double shown = cart.cartWidth() * cart.scaleX();
    cart.setX(RAIL_SPACE + slot * index + std::floor((slot - shown) / 2));
}

// The pointer is borrowed from _carts; null means that the id has no cart.
PlayerCart* GameCompleteScreen::findCart(int id) const {
    const auto found = std::find_if(_carts.begin(), _carts.end(), [id](const auto& cart) { return cart->id() == id; });
    return found == _carts.end() ? nullptr : found->get();
}

// Does nothing before loading has completed; the call is not remembered, unlike createCharacters.
// The call to clearStats also puts _isEndGame back to false, which is what selects the lineup in
// doAnimateIn.
void GameCompleteScreen::showLineup(const Players& players) {
    if (!isLoaded()) {
        return;
    }
    clearStats();
    // Shifts the speeds so that they fall to different carts each time. Neighbours differ by one
    // step, so five carts never share a speed: with r = 7 the steps are 2, 3, 4, 0 and 1.
    const int r = static_cast<int>(platform::random() * 10);
    const double height = app::Config::stageHeight();
    for (std::size_t i = 0; i < _carts.size(); ++i) {
        PlayerCart& cart = *_carts[i];
        if (const models::Player* player = findPlayer(players, cart.id())) {
            cart.setName(player->name());
        }
        const double speed = LINEUP_SPEED + LINEUP_SPEED_STEP * static_cast<double>((r + i) % LINEUP_SPEEDS);
        // Positions go to the cart in its own unscaled units, hence the division by _scale. CART_Y
        // is taken off the end because the cart itself already sits that far down.
        cart.move((height - LINEUP_START_RISE) / _scale, (height - LINEUP_END_RISE - CART_Y) / _scale, speed);
        placeInSlot(cart);
    }
    matchNameSizes();
    _inputArea->setVisible(true);
}

// Has to run after the last setName, since it reads the size each name ended up with. The first
// loop must finish before the second starts, or early carts would get a size that a longer name
// later undercuts.
void GameCompleteScreen::matchNameSizes() {
    // Names side by side read as one row only in one size: that of the longest.
    double size = PlayerCart::NAME_SIZE;
    for (const auto& cart : _carts) {
        size = std::min(size, cart->nameSize());
    }
    for (const auto& cart : _carts) {
        cart->setNameSize(size);
    }
}

// Expects the standings best first, since the index of a standing is its rank. It sets off the
// rides and builds the table, while the table's own entrance is left to doAnimateIn.
void GameCompleteScreen::showStats(const app::Standings& standings, const Players& players) {
    if (!isLoaded()) {
        return;
    }
    clearStats();
    // Must follow clearStats, which resets the flag.
    _isEndGame = true;
    const double height = app::Config::stageHeight();
    const double platformHeight = _platformTop->height();
    const double tableHeight = _tableContainer->height() * _tableContainer->scaleY();
    // The height shared out between the first and the last rank. With a stage of 600, a table of
    // 200, a platform of 80 and scale 1 it is 110, so five carts stand 27.5 apart. Their endY runs
    // from 192 to 302; with CART_Y added the last comes to 330, exactly where animateResultsIn
    // rests the table's top.
    const double span = height - tableHeight - platformHeight - CHARACTER_SPACE * _scale - GIRDER_SPACE;
    // With a single cart there is no step between ranks.
    const double step = _playerCount > 1 ? span / (_playerCount - 1) : 0;

    _table = _tableContainer->add<display::SimpleTable>(TABLE_FONT_SIZE,
                                                        std::vector<int>(TABLE_COLUMNS.begin(), TABLE_COLUMNS.end()));
    _table->setHeaderFontSize(TABLE_HEADER_FONT_SIZE);
    // The columns add up to 285, so on a panel of 299 the table starts at x = 7.
    const int tableWidth = std::accumulate(TABLE_COLUMNS.begin(), TABLE_COLUMNS.end(), 0);
    _table->setPosition(std::round((_bg->width() - tableWidth) / 2), TABLE_TOP);
    _table->addRow(nullptr, {Locale::text(TEXT_RANK_HEADER), "", Locale::text(TEXT_HEIGHT_HEADER),
                             Locale::text(TEXT_BUBBLES_HEADER)});

    // A placing is the standing's own, also when a standing before it has no cart.
    for (std::size_t place = 0; place < standings.size(); ++place) {
        const models::PlayerStats* standing = standings[place];
        PlayerCart* cart = findCart(standing->id());
        if (!cart) {
            continue;
        }
        const int r = static_cast<int>(place);
        cart->setRank(r);
        cart->setEmotion(static_cast<std::size_t>(r) < EMOTION_BY_RANK.size() ? EMOTION_BY_RANK[r] : "neutral");
        const double endY = platformHeight - CART_Y + CHARACTER_SPACE * _scale + r * step;
        // The rides wait for the same delay as the stage's tween in doAnimateIn, so carts and
        // stage set off together.
        cart->move((height - RESULTS_START_RISE) / _scale, endY / _scale, RESULTS_SPEED, _delayShowComplete,
                   [this](double x, double y, int rank) { firework(x, y, rank); });
        if (standing->id() == LOCAL_PLAYER) {
            if (r < TITLE_COUNT) {
                setTitle(Locale::text(TEXT_FIRST_PLACE + r));
            }
            cart->addRay(_page);
            // The light shines from behind every cart, not over the rivals beside it.
            _pillarContainer->setChildIndex(*cart, 0);
            // Read after move, which sets up the ride. Table and title wait for the local player's
            // own cart, whatever its rank, and not for the winner's.
            _delayShowResultTable = cart->time();
        }
        placeInSlot(*cart);
        // A cart whose player is not in the list still rides to its place, but its name is left as
        // it was and the table gets no row for it.
        if (const models::Player* player = findPlayer(players, standing->id())) {
            cart->setName(player->name());
            _table->addRow(nullptr, {std::to_string(r + 1), player->name(), signedClimb(standing->currentScore()),
                                     std::to_string(standing->bubbleCount())});
        }
    }
    matchNameSizes();
    // Done once all rows are in, so that every name takes part.
    _table->matchColumn(NAME_COLUMN);
    // Taps are shut out until the title drops in; animateResultsIn opens the area again.
    _inputArea->setVisible(false);
}

// Without effect before loading, when there is no text field yet.
void GameCompleteScreen::setTitle(const std::string& text) {
    if (_titleText) {
        _titleText->setText(text);
    }
}

void GameCompleteScreen::clearStats() {
    discard(_table);
    _isEndGame = false;
}

// Called by each cart at the end of its results ride, with a position relative to the stage. The
// firework layer is the stage's sibling, so the stage's y is added; x needs nothing, as the stage
// moves only vertically.
void GameCompleteScreen::firework(double x, double y, int rank) {
    _emitter->burst(x, _stage->y() + y);
    if (!_fireworkSounds.empty()) {
        // Clamped at both ends: a negative rank plays the first sound, and with three sounds rank
        // 4 plays the third. The check for an empty list above keeps size() - 1 from wrapping
        // round.
        const std::size_t number = std::min<std::size_t>(std::max(rank, 0), _fireworkSounds.size() - 1);
        if (_fireworkSounds[number]) {
            _fireworkSounds[number]->play();
        }
    }
    // The closing sound belongs to a loop that is really playing. As stop empties the channel, a
    // second call for the winner stays silent.
    if (rank < 1 && _winnerGearChannel) {
        stop(_winnerGearChannel);
        if (_winnerGearStop) {
            _winnerGearStop->play();
        }
    }
    // Once the runner-up has stopped, only the winner's cart still moves, and that has its own
    // loop. Rank 0 is included so that the loop also ends when there is no second cart.
    if (rank < 2) {
        stop(_smallGearChannel);
    }
}

// Before loading there is no stage, gear or emitter to work on, hence the early return.
void GameCompleteScreen::update(double deltaTime) {
    if (!isLoaded() || disposed()) {
        return;
    }
    for (std::size_t i = 0; i < _carts.size(); ++i) {
        _carts[i]->update(deltaTime);
    }
    // The gears are driven by the stage's position and not by elapsed time, so they stand still
    // whenever it does. Left and right get opposite signs.
    const double y = _stage->y();
    _gears[0]->positionalRotation(y);
    _gears[2]->positionalRotation(y);
    _gears[1]->positionalRotation(-y);
    _gears[3]->positionalRotation(-y);
    _emitter->update(deltaTime);
    showPromptWhenSettled();
}

void GameCompleteScreen::showPromptWhenSettled() {
    // "Tap to continue" under a turning "Loading" gear would say two things at once.
    display::App* app = display::App::instance();
    // Polled every frame because the stage's arrival and the end of loading can come in either
    // order. Without an app instance the loading check is skipped.
    if (!_promptWaiting || !_stageArrived || (app && app->assetManager().getLoadPercent() < 1)) {
        return;
    }
    // Cleared first, so the prompt is shown once for each entrance.
    _promptWaiting = false;
    _continueText->show();
}

// Only announces the tap; closing the screen is up to whoever listens. The event tells which of
// the two modes was on.
void GameCompleteScreen::onInputTouched() {
    dispatchEvent(_isEndGame ? GAME_COMPLETE_CLOSE_CLICKED : GAME_INTRO_CLOSE_CLICKED);
}

void GameCompleteScreen::doAnimateIn() {
    if (!isLoaded()) {
        // Reported at once, so that a caller waiting for the animation is not held up by a screen
        // with nothing to show.
        animationFinished();
        return;
    }
    const double height = app::Config::stageHeight();
    _stage->setY(height + OFF_STAGE);
    _tableContainer->setY(height);
    _tableContainer->setVisible(false);
    _sparkleContainer->setAlpha(0);

    // Copied so that the callbacks, which run later, keep to the mode that this entrance began
    // with.
    const bool results = _isEndGame;
    const double delay = results ? _delayShowComplete : _delayShowIntro;
    _stageArrived = false;
    _promptWaiting = false;
    tween(_stageTween, *_stage, _completeIn, scene::ease::out)
        .animate(scene::property::Y, 0)
        .setDelay(delay)
        .onStart([this, results, delay] {
            if (_gearIntro) {
                _gearIntroChannel = _gearIntro->play();
            }
            if (results && delay > 0) {
                // Overwriting a channel would lose the only handle here on an endless loop, so old
                // loops are stopped before new ones start.
                stopLoops();
                if (_smallGear) {
                    _smallGearChannel = _smallGear->play(0, app::SoundProxy::FOREVER);
                }
                if (_winnerGear) {
                    _winnerGearChannel = _winnerGear->play(0, app::SoundProxy::FOREVER);
                }
            }
        })
        .onComplete([this, results] {
            if (results && _fireworksBg) {
                _fireworksBg->play();
            }
            // Lets the prompt through in showPromptWhenSettled, if one is waiting.
            _stageArrived = true;
            animationFinished();
        });

    if (results) {
        animateResultsIn();
        return;
    }
    // In the lineup the title rides up in place with the stage, and the prompt waits for update.
    // The results return above and never set _promptWaiting, since they show their prompt as the
    // title drops.
    _titleBar->setY(TITLE_Y);
    _titleBar->setVisible(true);
    _promptWaiting = true;
}

void GameCompleteScreen::animateResultsIn() {
    const double height = app::Config::stageHeight();
    const double d = _delayShowComplete;
    // The carts' delay plus the local cart's riding time: with a delay of 2 and a ride of 5, table
    // and title start at 7 seconds.
    const double shown = d + _delayShowResultTable;
    const double tableHeight = _tableContainer->height() * _tableContainer->scaleY();

    tween(_tableTween, *_tableContainer, _completeCloseIn, scene::ease::out)
        .animate(scene::property::Y, height - tableHeight - GIRDER_SPACE)
        .setDelay(shown)
        .onStart([this] { _tableContainer->setVisible(true); });

    tween(_sparkleTween, *_sparkleContainer, SPARKLE_FADE_IN, scene::ease::in).fadeTo(1).setDelay(d);
    if (!_sparkles.empty()) {
        // Spreads the first appearances evenly. With d = 2, a close delay of 4 and 60 sparkles,
        // they start 0.1 apart, from 2 seconds to 7.9.
        const double spacing = (_completeCloseDelay + d) / static_cast<double>(_sparkles.size());
        for (std::size_t i = 0; i < _sparkles.size(); ++i) {
            _sparkles[i]->sparkleIn(d + spacing * static_cast<double>(i), SPARKLE_PHASE);
        }
    }

    _titleBar->setVisible(false);
    // Starts just above the stage's top edge, from where the tween drops it to TITLE_Y.
    _titleBar->setY(-_titleBar->height());
    tween(_titleTween, *_titleBar, TITLE_DROP_TIME, scene::ease::out)
        .animate(scene::property::Y, TITLE_Y)
        .setDelay(shown)
        .onStart([this] {
            _titleBar->setVisible(true);
            _inputArea->setVisible(true);
            _continueText->show();
        });
}

void GameCompleteScreen::doAnimateOut() {
    if (!isLoaded()) {
        animationFinished();
        return;
    }
    const double height = app::Config::stageHeight();
    _promptWaiting = false;
    _continueText->hide();
    _inputArea->setVisible(false);
    stopLoops();
    // The entrance may still be waiting or running, and its tween would pull the stage back
    // towards 0 while this one takes it away.
    if (_stageTween) {
        janitor().jugglerRemove(display::App::juggler(), _stageTween);
    }
    const double away = height + OFF_STAGE;
    // The time shrinks with the distance left, so an interrupted entrance leaves at the usual
    // pace: with away at 700, a stage at 350 takes half of _completeOut.
    tween(_stageTween, *_stage, _completeOut * (away - _stage->y()) / away, scene::ease::in)
        .animate(scene::property::Y, away)
        .onComplete([this] {
            stop(_gearIntroChannel);
            // Left until the stage is out of sight, so the table does not vanish while it slides.
            // The end is reported last, after all clearing up, so a listener finds the screen
            // ready for the next show.
            clearStats();
            for (const auto& sparkle : _sparkles) {
                sparkle->stop();
            }
            animationFinished();
        });
    tween(_sparkleTween, *_sparkleContainer, SPARKLE_FADE_OUT).fadeTo(0);

    // Still the mode of the closing show, because clearStats runs only when the tween completes.
    // The farewell below is for the lineup alone.
    if (_isEndGame) {
        return;
    }
    for (const auto& cart : _carts) {
        cart->setEmotion("happy3");
        PlayerCart* target = cart.get();
        // A random delay for each cart keeps the figures from moving in unison.
        delayCall(platform::random() * LINEUP_CLOSE_SPREAD, [target] { target->emote(); });
    }
}

} // namespace views
