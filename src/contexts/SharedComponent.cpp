/*
 * Sets up the base that the other components use and applies the saved sound settings. onInit adds
 * the layers, loads the texts and makes each shown screen play its entrance if it has one.
 * handlerStartup runs later, by signal, to request the precached assets and bring the sound proxy
 * in line with the profile.
 */
#include "contexts/SharedComponent.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "display/AnimatableScreen.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/user_profile/SharedModule.h"
#include "shell/App.h"
#include "shell/SoundProxy.h"

namespace contexts {

using app::Publisher;
using app::SoundProxy;

namespace {

void animateIn(zintar::display::Screen& screen) {
    // The cast gives null for a screen that has no entrance, and such a screen is left alone.
    if (auto* animatable = dynamic_cast<zintar::display::AnimatableScreen*>(&screen)) {
        animatable->animateIn();
    }
}

bool differs(double savedVolume, bool isOn) {
    // On counts as exactly 1 and off as 0: a saved 0 while sound is on differs, a saved 1 does
    // not.
    return savedVolume != (isOn ? 1 : 0);
}

} // namespace

void SharedComponent::onInit() {
    for (const auto layer : {LAYER_BACKDROP, LAYER_BASE, LAYER_OVERLAY, LAYER_OPTIONS, LAYER_MESSAGE, LAYER_CREDITS}) {
        context().addLayer(layer);
    }
    zintar::localization::Locale::initialize(app::Config::at("localization"));
    janitor().addEventListener(context().screenManager(), zintar::display::ScreenManager::SCREEN_SHOWN, animateIn);
    registerHandler(HANDLER_STARTUP, &SharedComponent::handlerStartup);
}

void SharedComponent::handlerStartup() {
    // Never released: these stay loaded for the whole run.
    for (const std::string& uri : app::Config::at("precache_list").texts()) {
        context().getApp().assetManager().requestAsset(uri, false);
    }

    const models::SharedModule& saved = models::Models::sharedModule();
    // The proxy is flipped, not set, so it may be touched only when the two disagree.
    if (differs(saved.soundVolume(), SoundProxy::isSoundOn())) {
        Publisher::send_p(Publisher::SOUND_TOGGLED, SoundProxy::toggleSound());
    }
    if (differs(saved.musicVolume(), SoundProxy::isMusicOn())) {
        Publisher::send_p(Publisher::MUSIC_TOGGLED, SoundProxy::toggleMusic());
    }
}

} // namespace contexts
