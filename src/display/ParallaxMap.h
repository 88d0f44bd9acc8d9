#pragma once

#include "display/LoadableSprite.h"
#include "display/ParallaxDescription.h"
#include "display/ParallaxSprite.h"

#include <map>
#include <optional>

namespace zintar::display {

/// A scrolling backdrop whose layers move at their own speeds. It centres on a target, else drifts, else follows its
/// targets at a constant speed. Its owner calls update every frame, or update(0) to show a change at once.
class ParallaxMap : public LoadableSprite {
public:
    /// The view's size and the `speed` of targeted motion are in map units.
    explicit ParallaxMap(ParallaxDescription map, double stageWidth = 800, double stageHeight = 600, double speed = 0);
    explicit ParallaxMap(const config::ConfigNode& map, double stageWidth = 800, double stageHeight = 600,
                         double speed = 0)
        : ParallaxMap(ParallaxDescription::read(map), stageWidth, stageHeight, speed) {}

    void dispose() override;
    void update(double deltaTime);

    /// Rebuilds the layers, which disposes the containers and detaches what was put in them. A mode below 0 keeps the
    /// load from building any.
    void setMode(int mode);
    /// None for a name that the current layers lack.
    ParallaxSprite* getContainer(std::string_view name) const;
    bool hasContainer(std::string_view name) const { return _containers.contains(name); }

    // These scroll at once, and may leave the range until the next update.
    void setX(double position);
    void setY(double position);

    // These start targeted motion.
    void targetX(double position);
    void targetY(double position);
    void moveX(double change);
    void moveY(double change);

    /// Centres on `position` above the base height, unless drifting.
    void reset(double position);
    void drifting(bool isDrifting, double baseHeight = 0);

    double parallaxWidth() const { return _parallaxWidth; }
    double parallaxHeight() const { return _parallaxHeight; }
    /// Keeps the view's height on the screen as it is.
    void setScaleY(double scale) override;

    /// A map that lets its pictures go gives its pages up, keeping its scroll and its layers' drift. Held again, it
    /// asks for the pages that its scroll wants: needsLoading() is true until they are in, and the layers that they
    /// hold are built as they arrive.
    void holdPictures(bool hold);
    /// Whether the page is in, and its layers built.
    bool hasPage(std::size_t index) const;

    // The scroll. What is shown is held within -max_x..0 and 0..max_y.
    double currentX = 0;
    double currentY = 0;
    /// Scales targets, moves and the speed of targeted motion.
    double targetMultiplier = 1;
    /// Lets targeted motion carry the scroll beyond its range.
    bool allowPositionOverflow = false;
    double driftMaxX = 50;
    double driftMaxY = 50;
    double driftSpeedX = 10;
    double driftSpeedY = 8;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void onLaterLoadComplete() override;

private:
    struct Axis {
        double target = 0;
        /// Map units per second.
        double motion = 0;
    };

    struct Page {
        PageAsset asset;
        /// Its layers are built.
        bool built = false;
    };

    struct Found {
        scene::TexturePtr picture;
        std::size_t page = 0;
    };

    void buildLayers();
    void buildLayer(std::size_t index);
    std::size_t slotFor(std::size_t index) const;
    std::shared_ptr<ParallaxSprite> makeLayer(const ParallaxLayerDescription& entry, const scene::TexturePtr& picture);
    /// None while a page that may hold it is still to come.
    std::optional<Found> findPicture(const std::string& name) const;

    std::string pagePath(std::size_t index) const;
    double pageFromY(std::size_t index) const;
    /// The highest that the scroll stands or is heading, in map units.
    double highestScroll() const;
    bool wantsPage(std::size_t index, double margin) const;
    /// Asks for the pages that the scroll is nearing and gives up those that it has left well behind.
    void refreshPages();
    void dropLayersOf(std::size_t page);
    void placeLayers(double deltaTime);
    void keepDrifting(std::size_t index, scene::Point scroll, double deltaTime);

    void aim(Axis& axis, double target, double shown) const;
    void scroll(double deltaTime);
    void pursue(Axis& axis, double& current, double deltaTime, double low, double high) const;
    void placeLayer(ParallaxSprite& layer, scene::Point scroll, bool backmost, bool moved, double deltaTime);

    ParallaxDescription _description;
    double _parallaxWidth;
    double _parallaxHeight;
    double _speed;
    int _mode = 0;

    std::vector<Page> _pages;
    bool _holdsPictures = true;
    /// One for each layer of the description, none where it is not built.
    std::vector<std::shared_ptr<ParallaxSprite>> _layers;
    /// The page of each picture layer that is built.
    std::vector<std::size_t> _layerPages;
    /// The drift of the layers that went with their pages, for when they come back.
    std::vector<double> _keptDrift;
    std::map<std::string, ParallaxSprite*, std::less<>> _containers;
    scene::NodePtr _background;
    /// Where the layers were last placed for; none once they have been rebuilt.
    std::optional<scene::Point> _applied;

    Axis _alongX;
    Axis _alongY;
    double _baseHeight = 0;
    bool _drifting = false;
    bool _centering = false;
};

} // namespace zintar::display
