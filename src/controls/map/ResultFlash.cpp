/*
 * Plays the result of a race as one timed sequence over the map. The constructor builds the parts
 * once and hides them; addNotification() adds rows, trigger() picks the pictures for the rating
 * and starts the tweens and delayed calls, and animateOut() ends the show. _ready guards the tap:
 * it turns true when the build-up is over and false again at the next trigger() or dismissal. Rows
 * serve a single showing, because the end of the dismissal discards them.
 */
#include "controls/map/ResultFlash.h"

#include "app/Config.h"
#include "display/App.h"
#include "display/controls/MirrorWindow.h"

#include <algorithm>
#include <cmath>

namespace controls::map {

namespace {

constexpr double SHADE_ALPHA = 0.45;
/// The prompt is written on a band of its own under the last row, or under the stars, since below the rows lie the
/// map's signs and crowd; the band fades in with it.
constexpr double PROMPT_BAND_FADE = 0.3;
constexpr double PROMPT_SIZE = 22;

/// Short enough that even the longest rays end on their backing.
constexpr std::array<controls::RayLayer, 4> RAY_LAYERS{{
    {"glow_ray_2", 10, 20, 0.7, 0.3},
    {"glow_ray_1", 8, 45, 0.6, 0.43},
    {"glow_ray_3", 5, 36, 0.55, 0.38},
    {"glow_ray_4", 12, 15, 0.7, 0.5},
}};
// Indexed by the level, 0 to 3, which trigger() keeps in that range by capping the stars.
constexpr std::array<double, 4> RAY_SCALE_BY_LEVEL{0.8, 0.87, 0.94, 1};

/// The level of the pose and the rays when there is no rating.
constexpr int BONUS_LEVEL = 2;
/// The container's origin is the middle of the player; the banner rests on the player's head.
constexpr double BANNER_BOTTOM = -62;
// The point of the picture that lies on the container's origin is this far to the right of its
// centre and AVATAR_RISE above it.
constexpr double AVATAR_RIGHT = 4;
constexpr double AVATAR_RISE = 20;
constexpr double BANNER_START_SCALE = 0.2;
constexpr double BANNER_TIME = 1;
constexpr double BANNER_DELAY = 1;

constexpr double STAR_START_Y = 30;
constexpr double STAR_START_SCALE = 0.2;
constexpr double STAR_TIME = 0.5;
constexpr std::array<scene::Point, 3> STAR_STARTS{{{-10, STAR_START_Y}, {0, STAR_START_Y}, {10, STAR_START_Y}}};
constexpr std::array<scene::Point, 3> STAR_PLACES{{{-55, 76}, {0, 90}, {55, 76}}};
// With STAR_TIME added, the stars land at 1.0, 2.1 and 3.2 s, so each is down before the next sets
// off.
constexpr std::array<double, 3> STAR_DELAYS{0.5, 1.6, 2.7};
// Counted from 0, so this is the fourth sound; a shorter list leaves the miss silent.
constexpr std::size_t MISS_SOUND = 3;

// The same as the third star's delay, so the first row sets off together with that star.
constexpr double ROWS_AFTER_STARS = 2.7;
constexpr double ROWS_WITHOUT_STARS = 0.7;
constexpr double ROW_STAGGER = 0.5;
constexpr double ROW_TOP = 125;
constexpr double ROW_TIME = 1;
// Counted from the start of the row's rise, so the sound comes 0.2 s before the row lands.
constexpr double ROW_SOUND_DELAY = 0.8;

/// The container rests this far above the stage's middle.
constexpr double CONTAINER_RISE = 78;
constexpr double CONTAINER_IN = 0.8;
constexpr double CONTAINER_OUT = 0.8;
constexpr double BACKGROUND_OUT = 0.5;

} // namespace

ResultFlash::ResultFlash(const zintar::display::PageAsset& page, std::vector<zintar::display::SoundAsset<>> starSounds,
                         zintar::display::SoundAsset<> resultNotificationSound, std::function<void()> completeCB)
    : _page(page),
      _starSounds(std::move(starSounds)),
      _notificationSound(std::move(resultNotificationSound)),
      _completeCB(std::move(completeCB)) {
    const double width = app::Config::stageWidth();
    const double height = app::Config::stageHeight();
    _background = add<zintar::display::TouchBG>(width, height, [this] { animateOut(); }, SHADE_ALPHA);
    _container = add<zintar::display::Sprite>();
    _container->setX(width / 2);
    _backing = _container->add<zintar::display::Image>(page["result_backing"]);
    _backing->centrePivot();
    _rays = _container->add<controls::RayBurstComplex>();
    _rays->addRayBursts(page, RAY_LAYERS);
    _banner = _container->add<zintar::display::Image>(page["result_complete"]);
    _banner->setY(BANNER_BOTTOM);
    _avatar = _container->add<zintar::display::Image>(page["result_male_2"]);
    for (auto& star : _stars) {
        star = _container->add<zintar::display::Image>(page["star_big_off"]);
        star->centrePivot();
        star->setVisible(false);
    }
    // Rows rise in front of the band, which waits at the foot of the column.
    _rows = _container->add<zintar::display::Sprite>();
    _promptBand = _container->add<zintar::display::controls::MirrorWindow>(page["result_notification"]);
    _promptBand->setTouchable(false);
    _promptBand->setPivotX(std::round(_promptBand->width() / 2));
    _promptBand->setVisible(false);
    _continue = _container->add<controls::ContinueText>();
    _continue->setFontSize(PROMPT_SIZE);
    // The band is centred by its pivot, the prompt by starting half its width to the left of the
    // origin.
    _continue->setX(-ContinueText::WIDTH / 2);
    setVisible(false);
}

void ResultFlash::addNotification(const std::string& text, const std::optional<std::string>& icon) {
    auto row = _rows->add<ResultNotification>(_page, text, icon);
    // Parked a full stage height below the container's origin, where the row stays until trigger()
    // sends it up.
    row->setY(app::Config::stageHeight());
    _notifications.push_back(std::move(row));
}

// Every part is put back to its start state before its tween is set up, since an earlier showing
// leaves the parts at their end state. A bonus race skips the stars, starts its rows 2 s earlier
// and shows its banner without a delay.
void ResultFlash::trigger(int stars, const std::string& avatar, bool isHardMode) {
    const double height = app::Config::stageHeight();
    const bool rated = stars >= 0;
    // A bonus race borrows level 2; otherwise the stars are the level, and a count above 3 is
    // taken as 3.
    const int level = rated ? std::min(stars, 3) : BONUS_LEVEL;
    // Calls left from an earlier trigger() would otherwise play their sounds in this showing or
    // set _ready before its rows have landed.
    cancelLater();

    // animateOut() fades the shade to 0 and takes its touches away, so both are restored here.
    _background->setAlpha(1);
    _background->setTouchable(true);
    _ready = false;

    _avatar->setTexture(_page[(avatar == "edith" ? "result_female_" : "result_male_") + std::to_string(level)]);
    // The size must follow the new texture first, because the pivot below is worked out from it.
    _avatar->fitToTexture();
    _avatar->setPivot(_avatar->width() / 2 + AVATAR_RIGHT, _avatar->height() / 2 - AVATAR_RISE);

    _banner->setTexture(_page[level > 0 ? "result_complete" : "result_fail"]);
    _banner->fitToTexture();
    // The pivot is the middle of the bottom edge, so the banner grows upwards and sideways from
    // the point where it rests.
    _banner->setPivot(_banner->width() / 2, _banner->height());
    _banner->setScale(BANNER_START_SCALE);
    _banner->setAlpha(0);
    tween(_bannerTween, *_banner, BANNER_TIME, scene::ease::inOut)
        .scaleTo(1)
        .fadeTo(1)
        .setDelay(rated ? BANNER_DELAY : 0);

    _rays->baseScale = RAY_SCALE_BY_LEVEL[static_cast<std::size_t>(level)];
    _rays->trigger(0);
    // It rises a little from the middle, however far down the last dismissal left it.
    _container->setPosition(app::Config::stageWidth() / 2, height / 2);

    // Lets only the first missed star sound: with a rating of 1, star 0 is earned, star 1 plays
    // the miss and star 2 flies in silently.
    bool missed = false;
    for (std::size_t k = 0; k < _stars.size(); ++k) {
        _stars[k]->setVisible(rated);
        if (rated) {
            const bool earned = stars > static_cast<int>(k);
            flyStar(k, earned, !earned && !missed, isHardMode);
            missed = missed || !earned;
        }
    }

    const double base = rated ? ROWS_AFTER_STARS : ROWS_WITHOUT_STARS;
    // Example for a rated race with two rows: they set off at 2.7 and 3.2 s, sound at 3.5 and 4.0
    // s, and the last one lands at 4.2 s, which is when the prompt appears.
    for (std::size_t i = 0; i < _notifications.size(); ++i) {
        ResultNotification& row = *_notifications[i];
        const double start = base + ROW_STAGGER * static_cast<double>(i);
        row.setY(height);
        tween(row, ROW_TIME, scene::ease::out)
            .animate(scene::property::Y, ROW_TOP + static_cast<double>(i) * row.height())
            .setDelay(start);
        later(start + ROW_SOUND_DELAY, [this] { playResultSound(); });
    }
    // The prompt waits for the last row to land: a flash that took its tap while a row still rose would be dismissed
    // with that row half way up the stage.
    const double rowsLanded =
        _notifications.empty() ? base : base + ROW_STAGGER * static_cast<double>(_notifications.size() - 1) + ROW_TIME;
    // The place after the last row, or ROW_TOP itself when there are no rows. This counts on a row
    // being as tall as the band, which uses the same picture.
    const double bandTop = ROW_TOP + _promptBand->height() * static_cast<double>(_notifications.size());
    _promptBand->setY(bandTop);
    const scene::Rect words = _continue->text().textBounds();
    // Centres the written words and not their field: words.y is the gap above them inside the
    // field. With a band 40 high and words 20 high at y 6, the prompt starts 10 - 6 = 4 below
    // bandTop.
    _continue->setY(std::round(bandTop + (_promptBand->height() - words.height) / 2 - words.y));
    later(rowsLanded, [this] {
        _promptBand->setVisible(true);
        _promptBand->setAlpha(0);
        tween(_promptBandTween, *_promptBand, PROMPT_BAND_FADE, scene::ease::out).fadeTo(1);
        _continue->show();
        _ready = true;
    });

    setVisible(true);
    setTouchable(true);
    _animatingOut = false;
    _container->setVisible(true);
    _container->setAlpha(0);
    tween(_containerTween, *_container, CONTAINER_IN, scene::ease::out)
        .fadeTo(1)
        .animate(scene::property::Y, height / 2 - CONTAINER_RISE);
}

// Clearing _ready first makes a second tap during the way out do nothing, so the completion
// callback is not started twice for one showing.
void ResultFlash::animateOut() {
    if (!_ready) {
        return;
    }
    _ready = false;
    _animatingOut = true;
    _background->setTouchable(false);
    _continue->hide();
    tween(_containerTween, *_container, CONTAINER_OUT, scene::ease::in)
        .fadeTo(0)
        .animate(scene::property::Y, app::Config::stageHeight())
        .onComplete([this] {
            setVisible(false);
            _promptBand->setVisible(false);
            discard(_notifications);
            _rays->stop();
        });
    // The shade is gone after 0.5 s and the content after 0.8 s. The callback therefore runs while
    // the content is still leaving and before the rows are discarded, though isHiding() is already
    // true.
    tween(_backgroundTween, *_background, BACKGROUND_OUT, scene::ease::in).fadeTo(0).onComplete([this] {
        if (_completeCB) {
            // The copy keeps the function alive while it runs, even if the call replaces
            // _completeCB or destroys this object.
            const std::function<void()> callback = _completeCB;
            callback();
        }
    });
}

void ResultFlash::playResultSound() {
    if (_notificationSound) {
        _notificationSound->play();
    }
}

// Puts a star back to its small, clear start and sends it to its place. The start state is set at
// once because the tween may wait up to 2.7 s before it moves anything.
void ResultFlash::flyStar(std::size_t index, bool earned, bool firstMissed, bool isHardMode) {
    zintar::display::Image& star = *_stars[index];
    star.setTexture(_page[earned ? (isHardMode ? "star_big_on_red" : "star_big_on") : "star_big_off"]);
    star.fitToTexture();
    star.centrePivot();
    star.setPosition(STAR_STARTS[index]);
    star.setScale(STAR_START_SCALE);
    star.setAlpha(0);
    const std::optional<std::size_t> sound = earned        ? std::optional(index)
                                             : firstMissed ? std::optional(MISS_SOUND)
                                                           : std::nullopt;
    tween(star, STAR_TIME, scene::ease::out)
        .moveTo(STAR_PLACES[index].x, STAR_PLACES[index].y)
        .scaleTo(1)
        .fadeTo(1)
        .setDelay(STAR_DELAYS[index])
        .onStart([this, sound] {
            if (sound) {
                playStarSound(*sound);
            }
        });
}

void ResultFlash::later(double delay, std::function<void()> function) {
    // The handle is kept so that cancelLater() can still remove the call; handles of calls that
    // have already run stay in the list until then.
    _pending.push_back(delayCall(delay, std::move(function)));
}

void ResultFlash::cancelLater() {
    // The list is taken out of _pending first, which leaves it empty for the calls that trigger()
    // adds next.
    for (const scene::AnimationPtr& call : std::exchange(_pending, {})) {
        janitor().jugglerRemove(zintar::display::App::juggler(), call);
    }
}

void ResultFlash::playStarSound(std::size_t index) {
    // An index past the end of the list or an empty entry is simply silent.
    if (index < _starSounds.size() && _starSounds[index]) {
        _starSounds[index]->play();
    }
}

} // namespace controls::map
