// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An export of the records, off the window's thread. The work itself (the CSV
// of every exercise, or any other format streamed the same way) runs on a
// thread of its own, says how far it is and looks at a flag to stop; the
// window's thread only hears how far it got and how it ended, and answers the
// whole time. A dialog shows it: a progress bar and "Stoppen".

#include "export.h"

#include <QObject>
#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace beheer {

// Writes the export to `pad` (whole, or nothing there), reporting through
// `voortgang` and stopping when `stop` is set. Runs on the export's thread:
// it may touch nothing of the window.
using ExportWerk = std::function<verslag::ExportUitslag(const QString &pad, const verslag::ExportVoortgang &voortgang,
                                                       const std::atomic<bool> *stop)>;

class ExportTaak : public QObject {
    Q_OBJECT
public:
    ExportTaak(ExportWerk werk, QString pad, QObject *ouder = nullptr);
    // Stops a running export and waits for its thread.
    ~ExportTaak() override;

    const QString &pad() const { return m_pad; }
    void start();
    // Asks the work to stop; klaar() follows once it has.
    void stop();
    bool gestopt() const { return m_stop.load(); }
    // From start() until klaar() was sent.
    bool bezig() const { return m_bezig; }
    // Until the thread has ended (klaar() is then on its way to the window's thread).
    void wacht();

signals:
    // `totaal` as counted at the start; 0 before it is known.
    void voortgang(qint64 gedaan, qint64 totaal);
    void klaar(const verslag::ExportUitslag &uitslag);

private:
    void meldVoortgang();

    ExportWerk m_werk;
    QString m_pad;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_gedaan{0};
    std::atomic<qint64> m_totaal{0};
    // A report of progress waits in the window's queue: the next one joins it.
    std::atomic<bool> m_gemeld{false};
    std::thread m_draad;
    bool m_bezig = false;
};

// The export's progress over the window, not modal: the window can be used
// meanwhile. "Stoppen" (or closing it) stops the export.
class ExportDialoog : public QProgressDialog {
    Q_OBJECT
public:
    ExportDialoog(ExportTaak &taak, const QString &titel, QWidget *ouder);

private:
    void toon(qint64 gedaan, qint64 totaal);

    ExportTaak &m_taak;
    QString m_naam;
};

} // namespace beheer
