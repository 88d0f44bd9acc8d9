/*
 * Builds single steps on setPage, which has to cope with -1 and with one past the last page.
 */
#pragma once

namespace zintar::display::controls {

/// Anything with pages.
class IPaginated {
public:
    virtual ~IPaginated() = default;

    virtual int page() const = 0;
    virtual void setPage(int page) = 0;

    void nextPage() { setPage(page() + 1); }
    void prevPage() { setPage(page() - 1); }
};

} // namespace zintar::display::controls
