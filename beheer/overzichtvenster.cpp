// SPDX-License-Identifier: GPL-3.0-or-later
#include "overzichtvenster.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "spellingbeeld.h"
#include "tab.h"
#include "vormhulp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace beheer {

namespace {
const QString kPdfTitel = QStringLiteral("Overzicht opslaan als PDF");
const QString kDrukTitel = QStringLiteral("Overzicht afdrukken");

// Gives the whole sheet in millimetres, margins included, because the layout keeps margins of its
// own. The preview, the page count and the print dialog's range get their paper from here.
QSizeF papierVan(const QPrinter &printer)
{
    const QSizeF maat = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // A size counts as empty as soon as its width or height is zero or less; A4 then stands in, so
    // the layout has a real sheet to fill.
    return maat.isEmpty() ? QSizeF(210, 297) : maat;
}
} // namespace

// Builds the window around one set of figures, m_gegevens, and one printer, m_printer. lees()
// fills the figures; the preview, the PDF and the print then work from that same reading, so they
// show the same numbers. The preview and the print dialog share the printer, which is how paper
// chosen in the dialog reaches the preview.
OverzichtVenster::OverzichtVenster(Gedeeld &gedeeld, const QString &kind, QWidget *ouder)
    : QDialog(ouder)
    , m_gedeeld(gedeeld)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("overzichtVenster"));
    setWindowTitle(QStringLiteral("Overzicht van %1").arg(kind));
    m_gegevens.kind = kind;
    // Zero margins together with full page put the painter's origin at the paper's corner, where
    // the layout's coordinates start.
    m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    m_printer->setFullPage(true);
    m_printer->setDocName(windowTitle());
    m_printer->setCreator(QStringLiteral("Tuimel"));

    auto *kop = new QLabel(QStringLiteral("Overzicht van %1").arg(kind), this);
    kop->setObjectName(QStringLiteral("overzichtKop"));
    kop->setTextFormat(Qt::PlainText);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    m_periode = new QComboBox(this);
    m_periode->setObjectName(QStringLiteral("overzichtPeriode"));
    for (const Periode p : {Periode::DezeWeek, Periode::VierWeken, Periode::Alles})
        m_periode->addItem(periodeNaam(p), int(p));
    // Index 1 is VierWeken, the period m_gegevens starts with, so box and figures agree. The box's
    // signal is connected further down, so this sets off no reading.
    m_periode->setCurrentIndex(1);
    auto *periodeLabel = new QLabel(QStringLiteral("&Periode:"), this);
    periodeLabel->setBuddy(m_periode);

    m_voorbeeld = new QPrintPreviewWidget(m_printer.get(), this);
    m_voorbeeld->setObjectName(QStringLiteral("overzichtVoorbeeld"));
    m_voorbeeld->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_voorbeeld->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Lays out afresh at each request, from the figures and paper of that moment; updatePreview()
    // is therefore enough to show a change in either.
    connect(m_voorbeeld, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        tekenOverzicht(maakOpmaak(m_gegevens, papierVan(*printer)), *printer);
    });
    m_paginas = new QLabel(this);
    m_paginas->setObjectName(QStringLiteral("overzichtPaginas"));
    m_paginas->setTextFormat(Qt::PlainText);
    m_paginas->setWordWrap(true);

    auto *knoppen = new QDialogButtonBox(this);
    auto *pdf = knoppen->addButton(QStringLiteral("&Opslaan als PDF\u2026"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("overzichtPdf"));
    auto *druk = knoppen->addButton(QStringLiteral("&Afdrukken\u2026"), QDialogButtonBox::ActionRole);
    druk->setObjectName(QStringLiteral("overzichtAfdrukken"));
    knoppen->addButton(QStringLiteral("&Sluiten"), QDialogButtonBox::RejectRole);
    connect(pdf, &QPushButton::clicked, this, [this] { bewaarPdf(); });
    connect(druk, &QPushButton::clicked, this, [this] { drukAf(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *boven = new QHBoxLayout;
    boven->addWidget(kop, 1);
    boven->addWidget(periodeLabel);
    boven->addWidget(m_periode);
    auto *onder = new QHBoxLayout;
    onder->addWidget(m_paginas, 1);
    onder->addWidget(knoppen);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(boven);
    lay->addWidget(m_voorbeeld, 1);
    lay->addLayout(onder);

    connect(m_periode, &QComboBox::currentIndexChanged, this,
            [this] { zetPeriode(Periode(m_periode->currentData().toInt())); });

    // The window's scale and fonts; most of its screen, as a page wants height.
    if (ouder)
        neemSchaalOver(this, ouder);
    // The width is capped by the height: 1920 by 1080 available gives 972 by 972, while an upright
    // 1080 by 1920 gives 972 by 1728.
    if (const QScreen *s = ouder ? ouder->screen() : screen()) {
        const QRect r = s->availableGeometry();
        resize(std::min(r.width() * 9 / 10, r.height() * 9 / 10), r.height() * 9 / 10);
    }
    // Comes last, since it writes to the page label and refreshes the preview, which must have its
    // painting connected by then.
    lees();
    pdf->setFocus();
}

// Members are destroyed before QObject deletes the child widgets, so left to itself the preview
// would outlive m_printer. Deleting it here also takes it off the parent's list, so it is not
// deleted twice.
OverzichtVenster::~OverzichtVenster()
{
    // The preview paints on the printer: it goes first.
    delete m_voorbeeld;
}

void OverzichtVenster::zetPeriode(Periode periode)
{
    // The date is invalid until the figures have been read, so the same period is skipped only
    // when there is something to show.
    if (periode == m_gegevens.periode && m_gegevens.vandaag.isValid())
        return;
    // Must be set before the box moves. Going from VierWeken to Alles in code, the box's signal
    // calls this again with Alles, the check above returns, and the figures are read once.
    m_gegevens.periode = periode;
    const int i = m_periode->findData(int(periode));
    if (i != m_periode->currentIndex())
        m_periode->setCurrentIndex(i); // comes back here with the period already set
    lees();
}

void OverzichtVenster::lees()
{
    // The child and period go in from the old figures and come back in the new ones; the
    // assignment happens only after the reading is complete.
    m_gegevens = leesOverzicht(m_gedeeld.verslag.lezer(), m_gegevens.kind, m_gegevens.periode, m_gedeeld.nu());
    // This layout serves only to count the pages; the preview makes its own.
    const qsizetype n = maakOpmaak(m_gegevens, papierVan(*m_printer)).paginas.size();
    m_paginas->setText(n == 1 ? QStringLiteral("1 pagina") : QStringLiteral("%1 pagina's").arg(n));
    m_paginas->setToolTip(QString());
    m_voorbeeld->updatePreview();
}

// False both when no file is chosen and when writing fails, but only a failure is reported. The
// printer's paper plays no part here.
bool OverzichtVenster::bewaarPdf()
{
    const QString pad = m_gedeeld.dialogen.bewaarBestand(this, kPdfTitel, overzichtBestandsnaam(m_gegevens),
                                                         QStringLiteral("PDF-bestanden (*.pdf)"));
    if (pad.isEmpty())
        return false;
    QString reden;
    if (!bewaarOverzichtPdf(m_gegevens, pad, &reden)) {
        // Both texts go into one arg() call, so a "%2" within the path is left as it is.
        m_gedeeld.dialogen.meld(this, kPdfTitel,
                                QStringLiteral("%1 is niet geschreven: %2.").arg(QDir::toNativeSeparators(pad), reden), true);
        return false;
    }
    // Here the name, the whole path in the window's status bar.
    m_paginas->setText(QStringLiteral("Bewaard als %1").arg(QFileInfo(pad).fileName()));
    m_paginas->setToolTip(tipTekst(QDir::toNativeSeparators(pad)));
    emit gemeld(QStringLiteral("Overzicht van %1 bewaard als %2").arg(m_gegevens.kind, QDir::toNativeSeparators(pad)));
    return true;
}

// The dialog works on m_printer itself, so what is chosen there is still set the next time.
bool OverzichtVenster::drukAf()
{
    QPrintDialog vraag(m_printer.get(), this);
    vraag.setWindowTitle(kDrukTitel);
    vraag.setMinMax(1, int(maakOpmaak(m_gegevens, papierVan(*m_printer)).paginas.size()));
    neemSchaalOver(&vraag, this);
    if (vraag.exec() != QDialog::Accepted)
        return false;
    // Another paper chosen: the preview follows it.
    m_voorbeeld->updatePreview();
    return drukAf(*m_printer);
}

// Prints without asking, on a printer that is already set up. It uses the figures as last read, so
// the paper matches the period on screen.
bool OverzichtVenster::drukAf(QPrinter &printer)
{
    QString reden;
    if (!drukOverzicht(m_gegevens, printer, &reden)) {
        m_gedeeld.dialogen.meld(this, kDrukTitel, QStringLiteral("Het overzicht is niet afgedrukt: %1.").arg(reden), true);
        return false;
    }
    // An output file name is set only when the printer writes to a file; the message then says
    // where.
    const QString gedaan = printer.outputFileName().isEmpty()
                               ? QStringLiteral("Overzicht van %1 afgedrukt").arg(m_gegevens.kind)
                               : QStringLiteral("Overzicht van %1 afgedrukt naar %2")
                                     .arg(m_gegevens.kind, QDir::toNativeSeparators(printer.outputFileName()));
    m_paginas->setText(QStringLiteral("Afgedrukt"));
    m_paginas->setToolTip(QString());
    emit gemeld(gedaan);
    return true;
}

} // namespace beheer
