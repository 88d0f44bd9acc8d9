#pragma once

#include "contexts/ContextComponent.h"
#include "contexts/MusicAsset.h"

#include <array>

namespace contexts {

/// Plays all the music, from four slots that fade in and out on the flow's signals.
class MusicComponent : public ContextComponent {
public:
    enum Slot { MUSIC_UI, MUSIC_GAME_INTRO, MUSIC_TUTORIAL, MUSIC_GAME, SLOT_COUNT };

    void dispose() override;

    const MusicAsset& slot(Slot slot) const { return _music[slot]; }

protected:
    void onInit() override;

private:
    void registerSlot(Slot slot, std::string_view key, HandlerName load, HandlerName start, HandlerName stop,
                      double fadeInSeconds);
    void request(Slot slot, const std::string& file);

    void handlerLoadGameMusic();
    void handlerStartGameMusic();
    void handlerStopGameMusic();
    void handlerPauseGameMusic();
    void handlerUnpauseGameMusic();

    void onActivated();
    void onDeactivated();

    std::array<MusicAsset, SLOT_COUNT> _music;
    /// Where the race music stood when the race was paused.
    std::optional<double> _gameMusicTime;
};

} // namespace contexts
