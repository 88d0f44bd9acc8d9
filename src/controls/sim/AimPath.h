#pragma once

#include "controls/sim/AimLine.h"
#include "display/Sprite.h"
#include "foundation/config/ConfigNode.h"
#include "scene/TextureAtlas.h"
#include "simulation/paths/LinePath.h"

#include <memory>
#include <string>
#include <vector>

namespace controls::sim {

/// A predicted path drawn as straight lines, one to each run between wall bounces, up to a cap.
class AimPath : public display::Sprite {
public:
    static constexpr int NO_OVERRIDE = -1;
    static constexpr double NO_LIMIT = -1;

    AimPath(std::shared_ptr<scene::TextureAtlas> page, std::string textureName, scene::Smoothing smoothing);

    /// The cap, the scroll speed, the fade and the texture of a guide's block.
    void readConfig(const zintar::config::ConfigNode& block);
    void setTexture(const std::string& name);
    /// Lays the lines along the path and shows every line in use.
    void sync(const simulation::LinePath& path);
    void update(double delta);
    /// Cuts the first line short and hides the rest while the value is below the first line's length.
    void setMaxLength(double length);
    void setMaxLinesOverride(int count) { _maxLinesOverride = count; }
    void clearMaxLinesOverride() { _maxLinesOverride = NO_OVERRIDE; }

    int linesInUse() const { return _inUse; }
    AimLine& line(int index) { return *_lines.at(index); }
    const AimLine& line(int index) const { return *_lines.at(index); }
    double fullLength(int index) const { return _lengths.at(index); }
    int maxLines() const { return _maxLines; }
    const std::string& textureName() const { return _textureName; }

private:
    AimLine& lineAt(int index);

    std::shared_ptr<scene::TextureAtlas> _page;
    std::string _textureName;
    scene::Smoothing _smoothing;
    int _maxLines = 1;
    int _maxLinesOverride = NO_OVERRIDE;
    /// Texture heights a second.
    double _speed = 0;
    double _fadeOut = 0;
    double _phase = 0;
    std::vector<std::shared_ptr<AimLine>> _lines;
    int _inUse = 0;
    std::vector<double> _lengths;
    double _lastMaxLength = NO_LIMIT;
};

} // namespace controls::sim
