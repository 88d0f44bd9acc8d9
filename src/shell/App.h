#pragma once

#include "display/App.h"
#include "foundation/sound/LatencyFixer.h"
#include "shell/Context.h"

#include <functional>
#include <memory>
#include <optional>

namespace app {

/// The game's display root: it sets the toolkit up from the configuration, and owns the one context.
class App : public zintar::display::App {
public:
    using ContextFactory = std::function<std::unique_ptr<Context>(App&)>;

    explicit App(ContextFactory makeContext) : _makeContext(std::move(makeContext)) {}

    /// None while there is no root.
    static App* instance() { return dynamic_cast<App*>(zintar::display::App::instance()); }

    void update(double deltaTime) override;
    void dispose() override;

    /// None until it has been built, start signal included.
    Context* context() const { return _context.get(); }
    zintar::sound::LatencyFixer& soundLatencyFixer() { return _soundLatencyFixer.value(); }

protected:
    void onInitialized() override;

private:
    void setUpSound();
    void setUpLoading();

    ContextFactory _makeContext;
    std::optional<zintar::sound::LatencyFixer> _soundLatencyFixer;
    std::unique_ptr<Context> _context;
};

} // namespace app
