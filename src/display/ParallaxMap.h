#pragma once

#include "display/LoadableSprite.h"
#include "display/ParallaxDescription.h"
#include "display/ParallaxSprite.h"

#include <map>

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

private:
    struct Axis {
        double target = 0;
        /// Map units per second.
        double motion = 0;
    };

    void buildLayers();
    std::shared_ptr<ParallaxSprite> makeLayer(const ParallaxLayerDescription& entry);
    scene::TexturePtr findPicture(const std::string& name) const;

    void aim(Axis& axis, double target, double shown) const;
    void scroll(double deltaTime);
    void pursue(Axis& axis, double& current, double deltaTime, double low, double high) const;
    void placeLayer(ParallaxSprite& layer, scene::Point scroll, bool moved, double deltaTime);

    ParallaxDescription _description;
    double _parallaxWidth;
    double _parallaxHeight;
    double _speed;
    int _mode = 0;

    std::vector<PageAsset> _pages;
    std::vector<std::shared_ptr<ParallaxSprite>> _layers;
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
