/*
 * Tracks the live bubbles, their chains and those on their way out. Adding a bubble merges chains
 * at once, whereas removal moves it to a list of leavers and leaves chain sizes stale until
 * `fixChainSizes` floods the grid again. `rmPoppedBubbles` later destroys the leavers. The floods
 * share the `visited` marks and one result list, so each use must be over before the next begins.
 */
#include "simulation/board/Board.h"

#include "simulation/config/SimConfig.h"

namespace simulation {

Board::Board(const SimConfig& config) : _grid(config.cols, config.rows, config.bubbleRadius) {
    for (auto* list : {&_bubbles, &_popped, &_dropped, &_shifted, &_teleported, &_flooded, &_collFlagged}) {
        list->reserve(BubbleFactory::EXPECTED_BUBBLES);
    }
}

void Board::reset() {
    // Goes first because it writes to the flagged bubbles, which must still exist.
    clearCollFlags();
    clearLeavers();
    _bubbles.clear();
    _factory.reset();
    _grid.reset();
}

Bubble* Board::findInGrid(int id) const {
    const auto found = std::ranges::find(_bubbles, id, &Bubble::id);
    return found != _bubbles.end() && (*found)->inPlay ? *found : nullptr;
}

Bubble& Board::createBubble(const BubbleType& type) {
    return *_bubbles.emplace_back(&_factory.create(type));
}

Bubble& Board::createInGrid(const BubbleType& type, GridPos cell) {
    Bubble& bubble = createBubble(type);
    addBubbleToGrid(bubble, cell);
    return bubble;
}

// The bubble must already be in `_bubbles`, since `mergeChains` updates it through that list.
void Board::addBubbleToGrid(Bubble& bubble, GridPos cell) {
    bubble.inPlay = true;
    bubble.setState(Bubble::STATE_IDLE);
    _grid.addBubble(bubble, cell);
    _grid.forEachNeighbour(cell, [&](const Bubble& neighbour) {
        // Comparing ids keeps a chain from being counted twice. If two neighbours belong to one
        // chain of 3, the first merge makes 4 and the second neighbour is skipped.
        if (neighbour.type == bubble.type && neighbour.chainId != bubble.chainId) {
            mergeChains(bubble, neighbour);
        }
    });
}

// Removal can split a chain: a row of 5 that loses its middle becomes two chains of 2. Each takes
// the id of its earliest member, as the list is in creation order.
void Board::fixChainSizes() {
    clearVisited();
    for (Bubble* first : _bubbles) {
        if (!first->inPlay || first->visited) {
            continue;
        }
        const auto chain = flood(*first, [first](const Bubble& next) { return next.type == first->type; });
        for (Bubble* member : chain) {
            member->chainId = first->id;
            member->chainSize = static_cast<int>(chain.size());
        }
    }
}

void Board::rmPoppedBubbles() {
    if (_popped.empty() && _dropped.empty() && _shifted.empty() && _teleported.empty()) {
        return;
    }
    // The pointers are dropped before the bubbles are destroyed, because the predicate reads each
    // bubble.
    std::erase_if(_bubbles, [](const Bubble* bubble) { return bubble->hasLeftBoard(); });
    for (const auto* list : {&_popped, &_dropped, &_shifted, &_teleported}) {
        for (const Bubble* bubble : *list) {
            _factory.destroy(*bubble);
        }
    }
    clearLeavers();
}

void Board::clearCollFlags() {
    for (Bubble* bubble : _collFlagged) {
        bubble->collFlags = 0;
        bubble->collListed = false;
    }
    _collFlagged.clear();
}

bool Board::allHanging() {
    if (_hangingChecked != _grid.changeCount()) {
        clearVisited();
        for (Bubble* top : _grid.getRow(0)) {
            if (top != nullptr && !top->visited) {
                flood(*top);
            }
        }
        // Whatever the floods from the top row did not reach is loose. An empty grid counts as
        // hanging.
        _allHanging =
            std::ranges::none_of(_bubbles, [](const Bubble* bubble) { return bubble->inPlay && !bubble->visited; });
        _hangingChecked = _grid.changeCount();
    }
    return _allHanging;
}

void Board::clearVisited() {
    for (Bubble* bubble : _bubbles) {
        bubble->visited = false;
    }
}

void Board::mergeChains(const Bubble& added, const Bubble& neighbour) {
    // Copied before the loop, which rewrites both bubbles as it passes them.
    const int absorbedId = added.chainId;
    const int keptId = neighbour.chainId;
    const int size = added.chainSize + neighbour.chainSize;
    for (Bubble* bubble : _bubbles) {
        if (bubble->chainId == absorbedId || bubble->chainId == keptId) {
            bubble->chainId = keptId;
            bubble->chainSize = size;
        }
    }
}

void Board::retire(Bubble& bubble, Bubble::State state, std::vector<Bubble*>& list) {
    // A bubble that is not in the grid just changes state and joins the list. Retire it once only,
    // or `rmPoppedBubbles` would destroy it twice.
    if (bubble.inPlay) {
        bubble.inPlay = false;
        _grid.rmBubble(bubble);
    }
    bubble.setState(state);
    list.push_back(&bubble);
}

void Board::clearLeavers() {
    for (auto* list : {&_popped, &_dropped, &_shifted, &_teleported}) {
        list->clear();
    }
}

} // namespace simulation
