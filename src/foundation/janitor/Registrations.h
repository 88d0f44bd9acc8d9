#pragma once

#include "foundation/events/ListenerTable.h"

namespace zintar::janitor {

/// The listeners that one owner has placed with sources that may die before it.
class Registrations {
public:
    using Table = std::shared_ptr<events::ListenerTable>;

    void add(const Table& table, const events::Key& key, events::Listener listener);
    void remove(const Table& table, const events::Key& key, const events::ListenerId& id);
    void removeAll(const Table& table, const events::Key& key);

    /// Takes every listener back, newest first.
    void undo();
    /// Leaves every listener where it is.
    void forget() { _records.clear(); }

private:
    struct Record {
        std::weak_ptr<events::ListenerTable> table;
        events::Key key;
        events::ListenerId id;

        bool isFor(const Table& other, const events::Key& otherKey) const {
            return key == otherKey && table.lock() == other;
        }
    };

    std::vector<Record> _records;
};

} // namespace zintar::janitor
