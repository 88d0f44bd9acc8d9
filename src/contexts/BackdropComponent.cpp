/*
 * Ties the backdrop's signals to its one screen. onInit registers the screen type and a handler
 * for each request; load, show and hide then go through the context, while climb, drift and intro
 * are passed on to the screen's mediator. Show and hide each answer with a signal of their own.
 */
#include "contexts/BackdropComponent.h"

#include "mediators/shell/BackdropScreenMediator.h"
#include "views/shell/BackdropScreen.h"

namespace contexts {

using mediators::BackdropScreenMediator;

void BackdropComponent::onInit() {
    // Has to come before any load or show, since the context throws when asked to create a screen
    // of an unregistered type.
    context().registerScreenType<views::BackdropScreen, BackdropScreenMediator>(SCREEN, LAYER_BACKDROP);
    registerHandler(HANDLER_LOAD_BACKDROP, &BackdropComponent::handlerLoadBackdrop);
    registerHandler(HANDLER_SHOW_BACKDROP, &BackdropComponent::handlerShowBackdrop);
    registerHandler(HANDLER_HIDE_BACKDROP, &BackdropComponent::handlerHideBackdrop);
    registerHandler(HANDLER_BACKDROP_CLIMB, &BackdropComponent::handlerBackdropClimb);
    registerHandler(HANDLER_BACKDROP_DRIFT, &BackdropComponent::handlerBackdropDrift);
    registerHandler(HANDLER_BACKDROP_INTRO, &BackdropComponent::handlerBackdropIntro);
}

void BackdropComponent::handlerLoadBackdrop() {
    context().loadScreen(SCREEN);
}

void BackdropComponent::handlerShowBackdrop() {
    // Null until the screen has been created, so a first show without a load skips this step and
    // showScreen creates the screen.
    if (auto* backdrop = dynamic_cast<views::BackdropScreen*>(context().getScreen(SCREEN))) {
        backdrop->holdPictures();
    }
    context().showScreen(SCREEN);
    context().sendSignal(SIGNAL_BACKDROP_SHOWN);
}

// The true argument overrides memory.remove_screens_on_hide for this screen.
void BackdropComponent::handlerHideBackdrop() {
    // Never removed: the pages and the scroll stay for the next show.
    context().hideScreen(SCREEN, {}, true);
    context().sendSignal(SIGNAL_BACKDROP_HIDDEN);
}

void BackdropComponent::handlerBackdropClimb() {
    context().callMediatorFunction(SCREEN, &BackdropScreenMediator::backgroundClimb);
}

void BackdropComponent::handlerBackdropDrift() {
    context().callMediatorFunction(SCREEN, &BackdropScreenMediator::backgroundDrift);
}

void BackdropComponent::handlerBackdropIntro() {
    context().callMediatorFunction(SCREEN, &BackdropScreenMediator::backgroundIntro);
}

} // namespace contexts
