/*
 * Works out the outcome of a bubble's arrival by flagging bubbles in stages: those destroyed
 * beforehand, then explosions, then matching chains, then whatever is left without a hold. The
 * order matters, because each stage passes over bubbles that an earlier one flagged, and the last
 * treats them as gone. Explosions and Matching share nothing but the flags on the board's bubbles,
 * and the final tally reads those flags. The flags of an earlier analysis are wiped at the start,
 * so they must be used before the next one runs.
 */
#include "simulation/board/CollisionAnalysis.h"

#include "foundation/util/CRC32.h"
#include "simulation/board/Board.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>
#include <array>

namespace simulation {

namespace {

bool isUnflagged(const Bubble& bubble) {
    return bubble.collFlags == 0;
}

// Types are compared by address, so each type must exist as one shared object.
bool lists(const std::vector<const BubbleType*>& types, const BubbleType* type) {
    return std::ranges::find(types, type) != types.end();
}

/// Flags the bubbles that an impact blows up.
class Explosions {
public:
    Explosions(const SimConfig& config, Board& board) : _radius(config.bubbleRadius), _board(board) {}

    void run(const Impact& impact) {
        explodeOnContact(impact);
        // Stops at once if nothing went off on contact. A depth of 0 still lets the contact
        // explosions happen, but they set off no others.
        for (int round = 0; _anyExploded && round < impact.explosionDepth; ++round) {
            chainReaction();
        }
    }

private:
    static int contactRadius(const Bubble* bubble) {
        // A positive radius reaches in a circle and a negative one along the row; 0 stands for no
        // explosion, also when there is no hittee.
        return bubble != nullptr && bubble->type->explodesOnContact ? bubble->type->explosionRadius : 0;
    }

    void explodeOnContact(const Impact& impact) {
        const int hitteeRadius = contactRadius(impact.hittee);
        const int hitterRadius = contactRadius(&impact.hitter);
        if (hitteeRadius > 0) {
            flagExplosion(*impact.hittee);
        }
        if (hitterRadius > 0) {
            // The hittee's explosion may just have flagged the hitter as a victim; it goes off
            // itself, so it becomes a centre instead.
            _board.setCollFlags(impact.hitter, impact.hitter.collFlags & ~CF_EXPLODED);
            flagExplosion(impact.hitter);
        }
        // Only one row explodes: that of the longer reach, and the hittee's on a tie.
        if (hitterRadius < std::min(hitteeRadius, 0)) {
            flagLineExplosion(impact.hitter, impact.cell);
        } else if (hitteeRadius < 0) {
            flagLineExplosion(*impact.hittee, impact.hittee->gridPos);
        }
    }

    void chainReaction() {
        for (Bubble* bubble : _board.bubbles()) {
            // A bubble flagged earlier in this same pass can go off in it too, if it comes later
            // in the list, so one round may reach further than one explosion.
            if ((bubble->collFlags & (CF_EXPLODED | CF_LINE_EXPLODED)) == 0 || !bubble->type->explodesOnExplosion) {
                continue;
            }
            if (bubble->type->explosionRadius > 0) {
                // Wiping the victim flags leaves only the centre flag that follows. The bubble
                // then no longer passes the test above and cannot go off twice.
                _board.setCollFlags(*bubble, 0);
                // A row explosion happens at most once per impact, counting the one on contact;
                // later candidates simply stay victims.
                flagExplosion(*bubble);
            } else if (bubble->type->explosionRadius < 0 && !_rowExploded) {
                _board.setCollFlags(*bubble, 0);
                flagLineExplosion(*bubble, bubble->gridPos);
            }
        }
    }

    void flagExplosion(Bubble& centre) {
        _anyExploded = true;
        _board.setCollFlags(centre, centre.collFlags | CF_EXPLOSION_CENTER);
        const auto& victims = centre.type->explosionTypes;
        // Centres of touching bubbles lie two bubble radii apart. An explosion radius of 1 gives
        // 1.5 * 2 = 3 bubble radii, which takes in the touching bubbles with some margin for
        // rounding.
        const double reach = (centre.type->explosionRadius + 0.5) * 2 * _radius;
        for (Bubble* bubble : _board.bubbles()) {
            if (bubble->inPlay && isUnflagged(*bubble) && bubble->pos.distSquared(centre.pos) < reach * reach &&
                (victims.empty() || lists(victims, bubble->type))) {
                _board.setCollFlags(*bubble, CF_EXPLODED);
            }
        }
    }

    void flagLineExplosion(Bubble& centre, GridPos cell) {
        _anyExploded = true;
        _rowExploded = true;
        _board.setCollFlags(centre, (centre.collFlags & ~CF_EXPLODED) | CF_LINE_EXPLOSION_CENTER);
        for (Bubble* bubble : _board.grid().getRow(cell.row)) {
            // A radius of -3 reaches three columns to either side: -3 >= -3 holds, -4 >= -3 does
            // not. The cell is passed in because an imagined hitter is not in the grid.
            if (bubble != nullptr && isUnflagged(*bubble) && bubble->col() != cell.col &&
                -std::abs(bubble->col() - cell.col) >= centre.type->explosionRadius) {
                _board.setCollFlags(*bubble, CF_LINE_EXPLODED);
            }
        }
    }

    double _radius;
    Board& _board;
    bool _anyExploded = false;
    bool _rowExploded = false;
};

/// Applies the chameleon rule, adds up the chains that an impact joins, and flags them when they are enough to pop.
class Matching {
public:
    Matching(const Impact& impact, Board& board, CollisionResult& result)
        : _impact(impact), _board(board), _result(result), _type(impact.hitter.type) {}

    void run(int matchSize) {
        applyChameleonRule();
        // A hitter that is already popped or exploded joins no chain, and its neighbours are not
        // looked at.
        if (isUnflagged(_impact.hitter)) {
            countChain(_impact.hitter);
            _board.grid().forEachNeighbour(_impact.cell, [this](const Bubble& neighbour) { examine(neighbour); });
        }
        if (_hitteeJoins) {
            countHitteeNeighbours();
        }
        // A hitter with a chain size of 1 beside a matching chain of 2 makes 3, enough for a match
        // size of 3.
        if (_result.chainSize >= matchSize) {
            // A chain that has been followed is flagged, which stops the later floods as well as their marks would.
            _board.clearVisited();
            popAround(_impact.hitter, _impact.cell);
            if (_hitteeJoins) {
                popAround(*_impact.hittee, _impact.hittee->gridPos);
            }
        }
        // The hash covers the joined chains if they hold more than one bubble, otherwise the
        // chains that did not match. A CRC depends on order, so the neighbours must be visited in
        // a fixed order.
        _result.chainHash = static_cast<std::int32_t>((_result.chainSize > 1 ? _chainCRC : _unmatchedCRC).getValue());
    }

private:
    static constexpr int CONVERTED_HITTEE = -1;
    static constexpr std::size_t REMEMBERED_CHAINS = 3;

    void applyChameleonRule() {
        if (_impact.hittee == nullptr) {
            return;
        }
        const BubbleType* hitterType = _impact.hitter.type;
        const BubbleType* hitteeType = _impact.hittee->type;
        if (lists(hitterType->chameleon, hitteeType)) {
            _type = _result.newHitterType = hitteeType;
        }
        if (lists(hitteeType->chameleon, hitterType)) {
            _result.newHitteeType = hitterType;
            // If hitter A and hittee B each list the other, the hitter matches as B while the
            // hittee turns into A. The hittee then converts but does not join.
            _hitteeConverts = hitterType != hitteeType;
            _hitteeJoins = _hitteeConverts && hitterType == _type;
        }
    }

    void examine(const Bubble& neighbour) {
        if (!isUnflagged(neighbour)) {
            return;
        }
        // The hittee's chain belongs to the type it is giving up, so it counts as a single bubble
        // under an id of its own, or not at all if it does not join.
        if (&neighbour == _impact.hittee && _hitteeConverts) {
            if (_hitteeJoins) {
                count(CONVERTED_HITTEE, 1);
            }
        } else if (neighbour.type == _type) {
            countChain(neighbour);
        } else {
            _unmatchedCRC.crcInt(neighbour.chainId);
            _result.unmatchedChainSize = std::max(_result.unmatchedChainSize, neighbour.chainSize);
        }
    }

    void countHitteeNeighbours() {
        _board.grid().forEachNeighbour(_impact.hittee->gridPos, [this](const Bubble& neighbour) {
            // A real hitter is in the grid and turns up among these neighbours, though it has been
            // dealt with already.
            if (&neighbour != &_impact.hitter && neighbour.type == _type) {
                countChain(neighbour);
            }
        });
    }

    void countChain(const Bubble& member) {
        // Two neighbours may belong to the same chain, whose whole size must be added only once.
        const auto counted = std::span(_countedChains).first(_countedCount);
        if (std::ranges::find(counted, member.chainId) != counted.end()) {
            return;
        }
        if (_countedCount < REMEMBERED_CHAINS) {
            _countedChains[_countedCount++] = member.chainId;
        }
        count(member.chainId, member.chainSize);
    }

    void count(int chainId, int size) {
        _chainCRC.crcInt(chainId);
        _result.chainSize += size;
        ++_result.matchingNeighbours;
    }

    void popAround(Bubble& bubble, GridPos cell) {
        // The bubble is flagged directly, since its stored type may still be the old one and an
        // imagined hitter is not in the grid; a search by type could miss it.
        if (isUnflagged(bubble)) {
            _board.setCollFlags(bubble, CF_POPPED);
        }
        _board.grid().forEachNeighbour(cell, [this](Bubble& neighbour) {
            if (neighbour.type == _type) {
                popChain(neighbour);
            }
        });
    }

    /// The start pops even if it has exploded, but the chain is not followed through exploded bubbles.
    void popChain(Bubble& start) {
        const auto continuesChain = [this](const Bubble& next) { return isUnflagged(next) && next.type == _type; };
        for (Bubble* member : _board.flood(start, continuesChain)) {
            _board.setCollFlags(*member, member->collFlags | CF_POPPED);
        }
    }

    const Impact& _impact;
    Board& _board;
    CollisionResult& _result;
    /// The type that the hitter matches as.
    const BubbleType* _type;
    bool _hitteeConverts = false;
    bool _hitteeJoins = false;
    std::array<int, REMEMBERED_CHAINS> _countedChains{};
    std::size_t _countedCount = 0;
    zintar::util::CRC32 _chainCRC;
    zintar::util::CRC32 _unmatchedCRC;
};

} // namespace

CollisionResult calculateCollisionResults(const Impact& impact, const SimConfig& config, Board& board) {
    clearCollFlags(board);
    for (const Bubble* bubble : impact.destroyed) {
        // Each listed bubble must still stand in its cell. Flagged this early, it takes no part in
        // explosions or chains and holds nothing up.
        board.setCollFlags(*board.grid().at(bubble->gridPos), CF_POPPED);
    }
    if (impact.hitter.type->destroyedOnContact) {
        board.setCollFlags(impact.hitter, CF_POPPED);
    }

    CollisionResult result;
    Explosions(config, board).run(impact);
    Matching(impact, board, result).run(config.matchSize);
    flagUnconnectedDropped(board, nullptr);

    for (const Bubble* bubble : board.collFlagged()) {
        // Any flag besides the dropped one counts as popped, and once only: a bubble that exploded
        // and popped has 16 + 1 = 17 and adds 1.
        result.popped += (bubble->collFlags & ~CF_DROPPED) != 0 ? 1 : 0;
        result.dropped += bubble->collFlags == CF_DROPPED ? 1 : 0;
    }
    return result;
}

void clearCollFlags(Board& board) {
    board.clearCollFlags();
}

void flagUnconnectedDropped(Board& board, Bubble* spare) {
    // Most trial shots leave the grid whole, and then nothing drops that did not hang loose before.
    const auto flagged = [](const Bubble* bubble) { return bubble->inPlay && !isUnflagged(*bubble); };
    if (std::ranges::none_of(board.collFlagged(), flagged) && board.allHanging()) {
        return;
    }
    // The chain searches leave marks behind, which would pass here for bubbles that are held.
    board.clearVisited();
    if (spare != nullptr) {
        board.flood(*spare);
    }
    for (Bubble* top : board.grid().getRow(0)) {
        // A flagged bubble in the top row is about to go, so it cannot hold up what hangs from it.
        if (top != nullptr && !top->visited && isUnflagged(*top)) {
            board.flood(*top, [](const Bubble& next) { return isUnflagged(next); });
        }
    }
    for (Bubble* bubble : board.bubbles()) {
        if (bubble->inPlay && !bubble->visited && isUnflagged(*bubble)) {
            board.setCollFlags(*bubble, CF_DROPPED);
        }
    }
}

} // namespace simulation
