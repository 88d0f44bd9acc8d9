#pragma once

#include "controls/sim/SimControlOptions.h"
#include "display/LoadableSprite.h"
#include "shell/SoundProxy.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace controls::sim {

/// The three sounds that a special bubble type may have; each may be missing.
struct BubbleSound {
    app::SoundAsset destroyedSound;
    app::SoundAsset poppedSound;
    app::SoundAsset explodedSound;
};

/// The sounds of a board view and its stereo rule: a board spans `audio.sim.pan_width` from left to right.
class BoardSounds {
public:
    /// `boardWidth` is in board coordinates.
    explicit BoardSounds(double boardWidth);

    /// Asks the owner's loader for every sound that the options and `sounds` name.
    void request(display::LoadableSprite& owner, const SimControlOptions& options);

    /// The pan of a point of the board.
    double pan(double x) const;
    /// Off the right wall or the left, for bounces.
    double rightPan() const { return _panWidth / 2; }
    double leftPan() const { return -_panWidth / 2; }

    /// At once; nothing for a sound that is missing or not loaded yet.
    static void play(const app::SoundAsset& sound, std::optional<app::SoundTransform> transform = std::nullopt);
    /// Heard `time` seconds from now.
    static void playAt(const app::SoundAsset& sound, double time,
                       std::optional<app::SoundTransform> transform = std::nullopt);
    /// One of the list, drawn at random; none for an empty list.
    static const app::SoundAsset* pick(const std::vector<app::SoundAsset>& sounds);

    const std::vector<app::SoundAsset>& pops() const { return _pops; }
    const std::vector<app::SoundAsset>& bounces() const { return _bounces; }
    const std::map<std::string, BubbleSound, std::less<>>& special() const { return _special; }
    /// None when the type has no sounds of its own.
    const BubbleSound* specialFor(std::string_view code) const;
    const app::SoundAsset& land() const { return _land; }
    const app::SoundAsset& typeChange() const { return _typeChange; }
    /// By blast radius; a radius beyond the list plays at full volume.
    double explosionVolume(int radius) const { return volumeOf(_explosionVolume, radius); }
    double lineExplosionVolume(int radius) const { return volumeOf(_lineExplosionVolume, radius); }

    void clear();

private:
    static double volumeOf(const std::vector<double>& volumes, int radius);

    double _boardWidth;
    double _panWidth;
    std::vector<app::SoundAsset> _pops;
    std::vector<app::SoundAsset> _bounces;
    std::map<std::string, BubbleSound, std::less<>> _special;
    app::SoundAsset _land;
    app::SoundAsset _typeChange;
    std::vector<double> _explosionVolume;
    std::vector<double> _lineExplosionVolume;
};

} // namespace controls::sim
