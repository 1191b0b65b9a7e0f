// SPDX-License-Identifier: GPL-3.0-or-later
#include "wachtwoorddeur.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "twips.h"
#include "vormhulp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace beheer {

namespace {
// Guards the window with a password typed into a dialog. doorDeDeur reads how the password is set
// and either opens, refuses with a message, or runs WachtwoordVenster. There probeer starts a
// thread that checks the attempt, and nagekeken receives the outcome back on the dialog's own
// thread: it accepts, or records a mistake that starts a wait. m_nakijker is non-null exactly
// while a check is under way, and werkBij derives the message and the button from that, the wait
// and the number of mistakes.
QString seconden(qint64 ms)
{
    // Rounds up, so a wait that is not over never reads as 0: 1 ms gives 1, 1000 gives 1 and 1001
    // gives 2.
    const qint64 s = (ms + 999) / 1000;
    return s == 1 ? QStringLiteral("1 seconde") : QStringLiteral("%1 seconden").arg(s);
}
} // namespace

// Counts from this call. The timer is shared because a std::function may be copied, and every copy
// must go on from the same start.
Klok monotoneKlok()
{
    auto start = std::make_shared<QElapsedTimer>();
    start->start();
    return [start] { return start->elapsed(); };
}

WachtwoordVenster::WachtwoordVenster(klas::wachtwoord::Hash hash, Klok klok, QWidget *ouder)
    : QDialog(ouder)
    , m_hash(std::move(hash))
    , m_klok(std::move(klok))
{
    setObjectName(QStringLiteral("wachtwoordVenster"));
    setWindowTitle(vensterTitel());
    auto *uitleg = new QLabel(QStringLiteral("Dit venster is voor de leerkracht: het toont de oefeningen en de "
                                             "woordlijsten van de hele klas."),
                              this);
    uitleg->setObjectName(QStringLiteral("wachtwoordUitleg"));
    uitleg->setWordWrap(true);
    auto *vraag = new QLabel(QStringLiteral("&Wachtwoord van de leerkracht:"), this);
    vraag->setObjectName(QStringLiteral("wachtwoordVraag"));
    m_invoer = new QLineEdit(this);
    m_invoer->setObjectName(QStringLiteral("wachtwoordInvoer"));
    // Never shown; a password line edit lets nothing be copied out of it either.
    m_invoer->setEchoMode(QLineEdit::Password);
    m_invoer->setMaxLength(int(klas::wachtwoord::MaxLengte));
    vraag->setBuddy(m_invoer);
    m_melding = new QLabel(this);
    m_melding->setObjectName(QStringLiteral("wachtwoordMelding"));
    m_melding->setTextFormat(Qt::PlainText);
    m_melding->setWordWrap(true);
    auto *knoppen = new QDialogButtonBox(this);
    m_openen = knoppen->addButton(QStringLiteral("Openen"), QDialogButtonBox::AcceptRole);
    m_openen->setObjectName(QStringLiteral("openenKnop"));
    m_openen->setDefault(true);
    QPushButton *annuleren = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    annuleren->setObjectName(QStringLiteral("annulerenKnop"));
    // Openen leads to probeer, not to accept(): only nagekeken closes the dialog as accepted.
    connect(knoppen, &QDialogButtonBox::accepted, this, &WachtwoordVenster::probeer);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_invoer, &QLineEdit::textChanged, this, &WachtwoordVenster::werkBij);
    m_tik = new QTimer(this);
    // Refreshes the countdown five times a second; it runs only after a wrong password, until the
    // wait is over.
    m_tik->setInterval(200);
    connect(m_tik, &QTimer::timeout, this, &WachtwoordVenster::werkBij);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(uitleg);
    lay->addWidget(vraag);
    lay->addWidget(m_invoer);
    lay->addWidget(m_melding);
    lay->addWidget(knoppen);

    // At the scale the window itself will take on this screen.
    const double factor = veldSchaal(screen());
    legUit(this, Schaal(factor));
    setFont(geschaald(QApplication::font(this), factor));
    schaalKnopIconen(this);
    // Measured after setFont, so the width of 48 letters follows the scaled font.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) * 48);
    werkBij();
}

// Cancelling during a check leaves the thread running, and a QThread must not be destroyed before
// it has ended. Closing can therefore take as long as the rest of the check.
WachtwoordVenster::~WachtwoordVenster()
{
    if (m_nakijker) {
        m_nakijker->wait();
        delete m_nakijker;
    }
}

qint64 WachtwoordVenster::wacht() const
{
    return m_vertraging.wacht(m_klok());
}

// Does nothing during a check, during a wait or with an empty box, so there is at most one thread
// at a time, however the call came about.
void WachtwoordVenster::probeer()
{
    if (bezig() || wacht() > 0 || m_invoer->text().isEmpty())
        return;
    // The attempt leaves the box at once; only the check holds it, and only
    // for as long as the check takes.
    const QString poging = m_invoer->text();
    m_invoer->clear();
    m_uitkomst = std::make_shared<bool>(false);
    // The thread gets its own copies and a shared place for the outcome, and touches no member of
    // the dialog.
    m_nakijker = QThread::create([hash = m_hash, poging, uitkomst = m_uitkomst] {
        *uitkomst = klas::wachtwoord::klopt(hash, poging);
    });
    // Connected before start(), so that even a very quick check is not missed. With the dialog as
    // context, the call runs on its thread and lapses if the dialog is gone.
    connect(m_nakijker, &QThread::finished, this, [this] { nagekeken(*m_uitkomst); });
    m_nakijker->start();
    // Clearing the box already ran werkBij, but before the thread existed; this call shows that a
    // check is under way.
    werkBij();
}

void WachtwoordVenster::nagekeken(bool goed)
{
    // finished is sent just before the thread really ends, so wait for that before deleting it.
    m_nakijker->wait();
    delete m_nakijker;
    m_nakijker = nullptr;
    if (goed) {
        accept();
        return;
    }
    // The mistake is recorded before werkBij, which then finds the new wait; if there is none, it
    // stops the timer started here.
    m_vertraging.fout(m_klok());
    m_tik->start();
    m_invoer->setFocus();
    werkBij();
}

void WachtwoordVenster::werkBij()
{
    // Read once, so that the message, the timer and the button agree on the same moment.
    const qint64 nog = wacht();
    if (bezig()) {
        m_melding->setText(QStringLiteral("Het wachtwoord wordt nagekeken\u2026"));
    } else if (nog > 0) {
        m_melding->setText(QStringLiteral("Dat wachtwoord klopt niet. Over %1 kunt u het opnieuw proberen.").arg(seconden(nog)));
    } else if (fouten() > 0) {
        m_melding->setText(QStringLiteral("Dat wachtwoord klopt niet. Probeer het opnieuw."));
    } else {
        m_melding->clear();
    }
    if (nog == 0)
        m_tik->stop();
    // The box stays enabled, with the focus, while the dialog checks or
    // waits: disabled, it would hand the focus to Annuleren, and an Enter
    // pressed meanwhile would end the program.
    m_openen->setEnabled(!bezig() && nog == 0 && !m_invoer->text().isEmpty());
}

bool doorDeDeur(const Opslag::Bron &bron, Dialogen &dialogen, const WachtwoordBron &wachtwoord)
{
    using klas::wachtwoord::Deur;
    const klas::wachtwoord::Toegang toegang = klas::wachtwoord::lees(wachtwoord.bestanden, wachtwoord.isVertrouwd);
    switch (klas::wachtwoord::deur(!bron.klasMap.isEmpty(), toegang)) {
    case Deur::Open:
        return true;
    case Deur::Dicht:
        // Has no parent, since the window does not exist yet. Both texts go into one arg() call,
        // so a percent sign with a digit in the reason is not taken for a place to fill.
        dialogen.meld(nullptr, vensterTitel(),
                      QStringLiteral("%1 blijft dicht: %2.\n\nDe beheerder van de computers maakt een nieuwe regel met "
                                     "'tuimel-beheer --wachtwoord' en zet die in de plaats van de oude.")
                          .arg(vensterTitel(), toegang.reden),
                      true);
        return false;
    case Deur::Wachtwoord: {
        WachtwoordVenster venster(toegang.hash, wachtwoord.klok);
        return dialogen.voerUit(venster) == QDialog::Accepted;
    }
    }
    // An answer outside the three cases keeps the window shut.
    return false;
}

} // namespace beheer
