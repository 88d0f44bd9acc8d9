/*
 * Lays the configured credits out on one tall layer and scrolls that layer instead of the separate
 * lines. Loading walks the entries with a running y, where a gap only advances it and a line adds
 * a text field and advances it by the field's height and the spacing. The layer starts below the
 * stage, and update lifts it and sends it back to the bottom once it has passed the top. Decorated
 * lines gain a border, which update must also advance. The fades act on the whole screen, not on
 * the layer.
 */
#include "views/shell/CreditsScreen.h"

#include "app/Config.h"
#include "scene/BitmapFont.h"

namespace views {

namespace display = zintar::display;

namespace {

// The length of an entry is what tells its kind, so a new kind needs a length of its own.
constexpr int GAP_ENTRY = 1;
constexpr int LINE_ENTRY = 3;

constexpr controls::SelectionBorder::Settings DECORATION{.count = 20,
                                                         .borderScale = 1.8,
                                                         .minScale = 0.24,
                                                         .maxScale = 0.73,
                                                         .marchSpeed = 0.17,
                                                         .alpha = 0.72,
                                                         .rotationSpeed = 0.3,
                                                         .rotationSpeedVariance = 0.13,
                                                         .scaleSpeed = 0.3,
                                                         .scaleSpeedVariance = 0,
                                                         .scaleFrequency = 58.9,
                                                         .r = 1,
                                                         .g = 1,
                                                         .b = 0.3};
constexpr int DECORATION_DROP = 30;
constexpr double CHEER_WIDTH = 100;
constexpr double CHEER_ROTATION = 5.49778;
constexpr scene::Colour WOW_COLOUR = 0xFFAAAA;
constexpr scene::Colour AMAZING_COLOUR = 0xAAAAFF;
constexpr double WOW_OFFSET_X = -30;
constexpr double WOW_OFFSET_Y = 10;
constexpr double AMAZING_OFFSET_X = 220;
constexpr double AMAZING_OFFSET_Y = 30;

/// A font that is not registered reads as the built-in one, so that a slip in the list still shows its line.
std::string fontNameAt(const app::ConfigNode& fonts, int index) {
    const app::ConfigNode name = fonts.at(static_cast<std::size_t>(index));
    // The text is asked for only once the node is known to be text, so a missing or wrongly typed
    // name also ends at the default font.
    if (name.isText() && scene::BitmapFont::find(name.text())) {
        return name.text();
    }
    return std::string(scene::TextField::DEFAULT_FONT);
}

} // namespace

void CreditsScreen::onLoaderInitialized() {
    _uiAsset = requestPage(app::Config::at("textures.ui").text());
}

void CreditsScreen::onLoadComplete() {
    const app::ConfigNode credits = app::Config::at("credits").required();
    _spacing = credits["spacing"].number();
    _scrollSpeed = credits["scroll_speed"].number();
    _scrollLayer = make<display::Sprite>();
    _texts.clear();

    int y = 0;
    for (const app::ConfigNode& entry : credits["credits"].items()) {
        if (entry.size() == GAP_ENTRY) {
            y += entry.at(0).integer();
        } else if (entry.size() == LINE_ENTRY) {
            y = addLine(entry, credits["fonts"], y);
        } else {
            entry.fail("a credit is [gap] or [size, font, text]");
        }
    }
    // The layer joins the screen only after its lines are in place.
    janitor().addChild(*this, _scrollLayer);
    // Puts the top of the layer at the bottom edge of the stage, so the first line scrolls in from
    // below.
    _scrollLayer->setY(app::Config::stageHeight());
}

int CreditsScreen::addLine(const app::ConfigNode& entry, const app::ConfigNode& fonts, int y) {
    const int size = entry.at(0).integer();
    const std::string fontName = fontNameAt(fonts, entry.at(1).integer());
    const auto font = scene::BitmapFont::find(fontName);
    // Scales the font's line height to the size asked for, then drops any fraction: size 64 in a
    // font of size 32 with a line height of 40 gives 80.
    const int height = static_cast<int>(size / font->size() * font->lineHeight());
    const auto field =
        addTo<display::TextField>(*_scrollLayer, app::Config::stageWidth(), height, entry.at(2).text(), fontName, size);
    field->setY(y);
    _texts.push_back(field);
    // The next line's top: y 100, a field 40 high and a spacing of 5 give 145. The running y is
    // whole, so a fraction in the spacing is lost at each line.
    return static_cast<int>(y + field->height() + _spacing);
}

// Moves only this field. Lines below it move down only if the caller places them from the y that
// is returned, so 145 in means 175 out and the next line must start there.
int CreditsScreen::decorate(const std::shared_ptr<display::TextField>& field, int y) {
    // A field is taken out of one list before it joins the other, so texts() no longer offers it
    // as a plain line.
    std::erase(_texts, field);
    _decorated.push_back(field);

    const double textWidth = field->textBounds().width;
    const auto border = addTo<controls::SelectionBorder>(*_scrollLayer, textWidth, field->height());
    // The field spans the stage but the border is only as wide as the text, so it is centred
    // within the field: a field of 400 with text of 100 puts it at 150.
    border->setX(field->width() / 2 - textWidth / 2);
    border->setup(DECORATION, _uiAsset["particle_star"], 1, 0);
    _borders.push_back(border);

    y += DECORATION_DROP;
    field->setY(field->y() + DECORATION_DROP);
    // Must follow the field's own move, since the border copies the y that results from it.
    border->setY(field->y());

    const auto cheer = [&](const char* text, scene::Colour colour, double x, double cheerY) {
        const auto label = addTo<display::TextField>(*_scrollLayer, CHEER_WIDTH, field->height(), text,
                                                     field->fontName(), field->fontSize(), colour);
        label->setPosition(x, cheerY);
        label->centrePivot();
        label->setRotation(CHEER_ROTATION);
    };
    cheer("WOW!", WOW_COLOUR, border->x() + WOW_OFFSET_X, field->y() + WOW_OFFSET_Y);
    cheer("AMAZING!", AMAZING_COLOUR, border->x() + border->selWidth + AMAZING_OFFSET_X,
          field->y() + field->height() + AMAZING_OFFSET_Y);
    return y;
}

void CreditsScreen::update(double deltaTime) {
    // The layer does not exist until loading completes, so there is nothing to move before then.
    if (!_scrollLayer) {
        return;
    }
    for (const auto& border : _borders) {
        border->update(deltaTime);
    }
    _scrollLayer->setY(_scrollLayer->y() - _scrollSpeed * deltaTime);
    // The height is that of the lines themselves, from the top of the first to the bottom of the last.
    const scene::Rect content = _scrollLayer->bounds();
    // Waits until the last line has left the top, then keeps the overshoot so that the rhythm
    // holds. With content 1000 high and a stage of 600, a y of -1003 becomes 597, which is 3 above
    // the bottom edge.
    if (_scrollLayer->y() + content.height < 0) {
        _scrollLayer->setY(_scrollLayer->y() + content.height + app::Config::stageHeight());
    }
}

void CreditsScreen::doAnimateIn() {
    setAlpha(0);
    tween(_fadeTween, *this, FADE_SECONDS, scene::ease::out).fadeTo(1);
}

void CreditsScreen::doAnimateOut() {
    tween(_fadeTween, *this, FADE_SECONDS, scene::ease::in).fadeTo(0);
    // Reports the end by a delay of the same length as the fade, so the two durations must stay
    // equal or the screen could be finished while still visible.
    delayCall(FADE_SECONDS, [this] { animationFinished(); });
}

} // namespace views
