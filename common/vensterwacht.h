// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches for one of the program's windows being destroyed outright by another
// X client (not closed through the window manager, which asks the window
// first). Qt goes on as if the window were there, so the program would run on
// unseen with its tune playing; the watch says so once, and the game ends.

#include <QAbstractNativeEventFilter>
#include <functional>

class VensterWacht final : public QAbstractNativeEventFilter {
public:
    // `bijVerlies` runs once, from the event loop, after such a window went.
    explicit VensterWacht(std::function<void()> bijVerlies);
    ~VensterWacht() override;
    VensterWacht(const VensterWacht &) = delete;
    VensterWacht &operator=(const VensterWacht &) = delete;

    bool nativeEventFilter(const QByteArray &soort, void *bericht, qintptr *resultaat) override;

private:
    std::function<void()> m_bijVerlies;
    bool m_gemeld = false;
};
