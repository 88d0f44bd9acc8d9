/*
 * Keeps a record of each listener an owner adds, so that it can be taken out again singly, by key
 * or all at once. Removal goes by the records: a listener that was put into a table by other means
 * has none and is left alone. Tables are held weakly, so a record does not keep its table alive.
 */
#include "foundation/janitor/Registrations.h"

#include <algorithm>

namespace zintar::janitor {

void Registrations::add(const Table& table, const events::Key& key, events::Listener listener) {
    const events::ListenerId id = listener.id;
    if (table->has(key, id)) {
        return;
    }
    // A listener taken out of the table directly leaves its record behind; dropping that here
    // prevents a duplicate.
    std::erase_if(_records, [&](const Record& record) {
        return record.table.expired() || (record.id == id && record.isFor(table, key));
    });
    _records.push_back({table, key, id});
    table->add(key, std::move(listener));
}

void Registrations::remove(const Table& table, const events::Key& key, const events::ListenerId& id) {
    if (std::erase_if(_records, [&](const Record& record) { return record.id == id && record.isFor(table, key); })) {
        table->remove(key, id);
    }
}

void Registrations::removeAll(const Table& table, const events::Key& key) {
    // Walks a copy, because remove erases from _records.
    for (const Record& record : std::vector(_records)) {
        if (record.isFor(table, key)) {
            remove(table, key, record.id);
        }
    }
}

void Registrations::undo() {
    while (!_records.empty()) {
        const Record record = std::move(_records.back());
        _records.pop_back();
        if (const Table table = record.table.lock()) {
            table->remove(record.key, record.id);
        }
    }
}

} // namespace zintar::janitor
