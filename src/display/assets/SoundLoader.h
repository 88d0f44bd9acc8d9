#pragma once

#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/Sound.h"

#include <concepts>

namespace zintar::assets {

/// Loads "sound:" assets as sound::Sound.
class SoundLoader : public AssetLoader {
public:
    SoundLoader();

    /// The class of every sound that is requested from now on.
    template <std::derived_from<sound::Sound> SoundClass>
    static void setSoundClass() {
        _makeSound = &make<SoundClass>;
    }

    void dispose() override;

protected:
    void onBeginLoad() override;

private:
    template <class SoundClass>
    static std::shared_ptr<sound::Sound> make() {
        return std::make_shared<SoundClass>();
    }

    void onFetched();
    void onDecoded(std::shared_ptr<platform::Sound> samples, const std::string& error);

    static inline std::shared_ptr<sound::Sound> (*_makeSound)() = &make<sound::Sound>;

    std::shared_ptr<sound::Sound> _sound = _makeSound();
    std::shared_ptr<void> _decoding;
};

} // namespace zintar::assets
