// SPDX-License-Identifier: GPL-3.0-or-later
#include "vensterwacht.h"

#include "logboek.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstring>

namespace {
// The X protocol's DestroyNotify as xcb hands it over: its type in the first
// byte, the window at byte 8. Written out here rather than taken from xcb's
// headers, which the game does not otherwise need. One sent by another client
// (the type's top bit set) says nothing about the window and is passed by.
constexpr quint8 kDestroyNotify = 17;
constexpr int kVensterOp = 8;
} // namespace

VensterWacht::VensterWacht(std::function<void()> bijVerlies)
    : m_bijVerlies(std::move(bijVerlies))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

VensterWacht::~VensterWacht()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool VensterWacht::nativeEventFilter(const QByteArray &soort, void *bericht, qintptr *)
{
    if (m_gemeld || soort != "xcb_generic_event_t" || !bericht)
        return false;
    const auto *bytes = static_cast<const unsigned char *>(bericht);
    if (bytes[0] != kDestroyNotify)
        return false;
    quint32 id = 0;
    std::memcpy(&id, bytes + kVensterOp, sizeof id);
    // A window Qt destroyed itself has no native window any more by the time
    // the notice comes; one that still has it was taken from under Qt.
    for (QWindow *venster : QGuiApplication::allWindows()) {
        if (!venster->handle() || quint32(venster->winId()) != id)
            continue;
        m_gemeld = true;
        qCWarning(lcScherm) << "Window" << venster->title() << "was destroyed by another program: the game ends";
        // Not from within the platform's event handling.
        QTimer::singleShot(0, [this] { m_bijVerlies(); });
        break;
    }
    return false;
}
