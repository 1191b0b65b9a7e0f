// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmtuimel.h"

#include "afsluiten.h"
#include "builtin.h"
#include "dialogen.h"
#include "eigenlijst.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frmmuziek.h"
#include "frmscores1.h"
#include "geluid.h"
#include "iconbalk.h"
#include "klasbegin.h"
#include "lezer.h"
#include "logboek.h"
#include "instellingen.h"
#include "muziekkeuze.h"
#include "omgeving.h"
#include "plaatje.h"
#include "schrijver.h"
#include "tekst.h"
#include "toeval.h"
#include "twips.h"
#include "vormhulp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const QColor kAchtergrond(0xE0, 0xE0, 0xE0);
// The play field, from 0,0 to 12000,8400 twips, with its edges: the lines two
// pixels wide below it and to its right. The form's scale fits the whole, so
// the edges are on screen whatever the size.
constexpr QSizeF kVeldMetRanden(12030, 8430);

QPushButton *maakSpelKnop(QWidget *ouder, const char *naam, const QString &tekst, QRectF plaats, QColor kleur)
{
    QPushButton *k = maakKnop(ouder, naam, tekst, plaats, kleur, arial(21.75, false));
    // Typing stays in the answer box.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// A label sized to its text grows and shrinks from its left, top corner.
void zetTekst(QLabel *l, const QString &tekst)
{
    l->setText(tekst);
    l->adjustSize();
}

WoordLijst lengteLijst(std::size_t i)
{
    return WoordLijst(QLatin1String(WoordLijst::Lengtelijsten[i].naam), WoordLijst::Lengtelijsten[i].capaciteit);
}

QString woordMetHaakjes(const QString &woord)
{
    return QStringLiteral("Het woord was ' ") + woord + QStringLiteral(" '.");
}
} // namespace

frmTuimel::frmTuimel(Omgeving &omgeving, QWidget *ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , woordLijsten{lengteLijst(0), lengteLijst(1), lengteLijst(2), lengteLijst(3)}
    , m_omg(omgeving)
{
    bouwOp();
    pasSchaalAan();
    // Where the class wants the panel to start (nothing changes without a class).
    m_omg.klas.zetInPaneel(*instellingen);
    ZetBeginstand();
}

frmTuimel::~frmTuimel() = default;

void frmTuimel::bouwOp()
{
    setObjectName(QStringLiteral("frmTuimel"));
    setWindowTitle(QStringLiteral("  TUIMEL"));
    vulAchtergrond(this, kAchtergrond);
    // Restored, the form shows just the play field with its edges, at the scale
    // at which the field fills the screen (the form opens maximised, where it
    // takes the scale its client area allows).
    {
        const Schaal s(veldSchaal(screen()));
        resize(s.px(kVeldMetRanden.width()), s.px(kVeldMetRanden.height()));
    }

    // Picture-like controls, from the bottom of the stacking order up.
    // The edges of the play field: lines two pixels wide.
    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    zetOntwerp(Line1, 0, 8400, 12000, 30);
    vulAchtergrond(Line1, Qt::white);

    Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    zetOntwerp(Line2, 12000, 0, 30, 8400);
    vulAchtergrond(Line2, palette().color(QPalette::Button));

    imgGoed = new Plaatje(this);
    imgGoed->setObjectName(QStringLiteral("imgGoed"));
    zetOntwerp(imgGoed, 3120, 8880, 480, 480);
    imgGoed->zetBeeld(ingebouwd::pad(QStringLiteral("goed.png")));
    imgGoed->hide();
    imgFout = new Plaatje(this);
    imgFout->setObjectName(QStringLiteral("imgFout"));
    zetOntwerp(imgFout, 2520, 8880, 480, 480);
    imgFout->zetBeeld(ingebouwd::pad(QStringLiteral("fout.png")));
    imgFout->hide();

    img01 = new Plaatje(this);
    img01->setObjectName(QStringLiteral("img01"));
    zetOntwerp(img01, 0, 0, 11985, 8415);
    img03 = new Plaatje(this, true);
    img03->setObjectName(QStringLiteral("img03"));
    zetOntwerp(img03, 0, 0, 11985, 8415);

    // Placed by the fall, not by the design.
    lblWoord = maakLabel(this, "lblWoord", QStringLiteral("woord"), QColor(0x00, 0x00, 0x80), arial(21.75, true));
    lblWoord->move(tw(5520), tw(840));
    lblWoord->adjustSize();
    lblWoord->hide();

    img02 = new Plaatje(this);
    img02->setObjectName(QStringLiteral("img02"));
    zetOntwerp(img02, 7920, 600, 4185, 8175);

    lblOpgave = maakLabel(this, "lblOpgave", QStringLiteral("Tik het woord in voordat het verdwijnt !"),
                          QColor(0xC0, 0x00, 0x00), arial(20.25, true));
    zetOntwerpPunt(lblOpgave, 360, 120);

    // While the word is held: how to let it fall on. Clicks go through it to the
    // field beneath, where they count as clicks on the form.
    lblWacht = maakLabel(this, "lblWacht", QStringLiteral("Klik naast het woord om verder te spelen."),
                         QColor(0x00, 0x00, 0x80), arial(12, true));
    zetOntwerp(lblWacht, 360, 2340, 2640, 600);
    lblWacht->setWordWrap(true);
    lblWacht->setAlignment(Qt::AlignCenter);
    lblWacht->setFrameStyle(QFrame::Box | QFrame::Plain);
    vulAchtergrond(lblWacht, QColor(0xFF, 0xFF, 0xC0));
    lblWacht->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblWacht->hide();

    lbl2 = maakLabel(this, "lbl2", QStringLiteral("oefening :"), QColor(0x00, 0x00, 0x80), arial(15.75, true));
    lbl2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    zetOntwerpPunt(lbl2, 1680, 6840);
    lbl2->hide();

    lblScore = maakLabel(this, "lblScore", QStringLiteral("0"), QColor(0xC0, 0x00, 0x00), arial(27.75, true));
    zetOntwerp(lblScore, 3600, 6000, 615, 615);
    lblScore->hide();
    lblMaxScore = maakLabel(this, "lblMaxScore", QStringLiteral("0"), QColor(0xC0, 0x00, 0x00),
                            arial(27.75, true));
    zetOntwerp(lblMaxScore, 3600, 6600, 735, 615);
    lblMaxScore->hide();

    lbl1 = maakLabel(this, "lbl1", QStringLiteral("je punten :"), QColor(0x00, 0x00, 0x80), arial(15.75, true));
    lbl1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    zetOntwerp(lbl1, 1680, 6240, 1695, 375);
    lbl1->hide();

    imgControle = new Plaatje(this);
    imgControle->setObjectName(QStringLiteral("imgControle"));
    zetOntwerp(imgControle, 600, 6360, 735, 735);
    imgControle->hide();

    iconBalk = new IconBalk(this);

    // Windowed controls lie above every picture-like control.
    txtAntwoord = new QLineEdit(QStringLiteral("mmmooopppmmm"), this);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    zetOntwerp(txtAntwoord, 360, 720, 3975, 555);
    txtAntwoord->setFont(arial(20.25, true));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setMaxLength(12);
    {
        QPalette p = txtAntwoord->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        p.setColor(QPalette::Text, QColor(0x00, 0x00, 0xC0));
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        txtAntwoord->setPalette(p);
    }
    txtAntwoord->installEventFilter(this);

    cmdControleer = maakSpelKnop(this, "cmdControleer", QStringLiteral("Juist ?"), QRectF(480, 1440, 1695, 735),
                             QColor(0xFF, 0xFF, 0x00));
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdWissen = maakSpelKnop(this, "cmdWissen", QStringLiteral("Wissen"), QRectF(2520, 1440, 1695, 735),
                         QColor(0x00, 0xFF, 0xFF));
    cmdWissen->hide();
    cmdWissen->setEnabled(false);
    cmdStarten = maakSpelKnop(this, "cmdStarten", QStringLiteral("Starten"), QRectF(5040, 2160, 1695, 735),
                          QColor(0xFF, 0xFF, 0x00));

    instellingen = new InstellingenPaneel(this);
    fraMuziek = new MuziekKeuze(this);

    for (int k = 1; k <= val::AantalBenen; ++k) {
        auto *t = new QTimer(this);
        t->setObjectName(k == 1 ? QStringLiteral("tmrWoord") : QStringLiteral("tmrWoord%1").arg(k));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(60);
        connect(t, &QTimer::timeout, this, [this, k] { tmrWoord_Timer(k); });
        tmrWoord[std::size_t(k - 1)] = t;
    }
    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setTimerType(Qt::PreciseTimer);
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmTuimel::tmrTitel_Timer);
    tmrTitel->start();

    connect(cmdStarten, &QPushButton::clicked, this, &frmTuimel::cmdStarten_Click);
    connect(cmdControleer, &QPushButton::clicked, this, &frmTuimel::cmdControleer_Click);
    connect(cmdWissen, &QPushButton::clicked, this, &frmTuimel::cmdWissen_Click);
    connect(instellingen->cmdInstellen, &QPushButton::clicked, this, &frmTuimel::cmdInstellen_Click);
    connect(iconBalk->imgInstellen, &IcoonKnop::clicked, this, &frmTuimel::imgInstellen_Click);
    connect(iconBalk->imgHelp, &IcoonKnop::clicked, this, &frmTuimel::imgHelp_Click);
    connect(iconBalk->imgInfo, &IcoonKnop::clicked, this, &frmTuimel::imgInfo_Click);
    connect(iconBalk->imgSluiten, &IcoonKnop::clicked, this, &frmTuimel::imgSluiten_Click);
    connect(iconBalk->imgMuziek, &IcoonKnop::clicked, this, &frmTuimel::imgMuziek_Click);
    connect(iconBalk->imgMuziek2, &IcoonKnop::clicked, this, &frmTuimel::imgMuziek2_Click);
    connect(fraMuziek, &MuziekKeuze::optMuziek_Click, this, &frmTuimel::optMuziek_Click);
    connect(fraMuziek, &MuziekKeuze::cmdMuziekKeuze_Click, this, &frmTuimel::cmdMuziekKeuze_Click);
}

void frmTuimel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    pasSchaalAan();
}

void frmTuimel::pasSchaalAan()
{
    const double f = Schaal::passend(kVeldMetRanden, size());
    if (f <= 0)
        return;
    Schaal s(f);
    const QSize veld(s.px(kVeldMetRanden.width()), s.px(kVeldMetRanden.height()));
    s = s.metOorsprong(QPoint((width() - veld.width()) / 2, (height() - veld.height()) / 2));
    if (m_uitgelegd && s.factor() == m_schaal.factor() && s.oorsprong() == m_schaal.oorsprong())
        return;
    m_uitgelegd = true;
    m_schaal = s;
    legUit(this, m_schaal);
    // The falling word is placed by the fall, in its new font.
    lblWoord->adjustSize();
    zetWoordPlaats();
    m_omg.schaal = f;
    // The icons' tips are read as the rest of the form is.
    QToolTip::setFont(geschaald(QApplication::font(), f));
    if (m_omg.help)
        m_omg.help->zetSchaal(veldOpScherm());
}

Schaal frmTuimel::veldOpScherm() const
{
    return m_schaal.metOorsprong(mapToGlobal(m_schaal.oorsprong()));
}

void frmTuimel::speel(const QByteArray &geluid)
{
    SpeelEffect(m_omg.wav, geluid, instellingen->geluidAan());
}

void frmTuimel::ZetBeginstand()
{
    TitelTekst = titel::begin();

    LochNr = m_omg.toeval.trek(11);
    img01->zetBeeld(m_omg.paden.beeld(QStringLiteral("loch%1.jpg").arg(LochNr)));
    img02->zetBeeld(m_omg.paden.beeld(QStringLiteral("monster2.gif")));

    img01->show();
    img03->wis();
    img02->hide();
    imgControle->hide();
    lbl1->hide();
    lbl2->hide();
    lblScore->hide();
    lblMaxScore->hide();

    AantalOefeningen = instellingen->aantalOefeningen();
    LetterKeuze = instellingen->letterKeuze();
    m_valtSnel = instellingen->snel();
    m_tikInterval = val::tikInterval(m_valtSnel);
    for (QTimer *t : tmrWoord)
        t->setInterval(m_tikInterval);
    // An own list is level 5: it holds words of any length, past the four
    // length levels, and its top ten is a file of its own.
    EigenKeuze = instellingen->eigenLijst();
    m_alleWoorden = instellingen->alleWoorden();
    txtNiveau = QString::number(Niveau());
    m_ronde.begin();
    m_eigenWoorden.clear();
    m_voorop.clear();
    if (const QString lijst = EigenKeuze ? EigenKeuze->naam : QString();
        topTienBestand() != m_omg.topTienPad || lijst != m_omg.topTienLijst) {
        // Another top ten from now on: the table and the hidden scores screen
        // start again from its file.
        m_omg.topTienPad = topTienBestand();
        m_omg.topTienLijst = lijst;
        scoreTabel = ScoreTabel{};
        if (m_omg.scores && !m_omg.scores->isVisible())
            delete m_omg.scores.data();
    }

    Toetsen = 0;
    WoordValt = false;
    StopTimers();

    lblWoord->hide();
    lblOpgave->hide();

    OefeningNr = 0;
    lblMaxScore->setText(QStringLiteral("0"));
    Punten = 0;
    lblScore->setText(QStringLiteral("0"));

    txtAntwoord->clear();
    txtAntwoord->hide();
    txtAntwoord->setEnabled(false);

    GeluidBoing = LaadGeluid(m_omg.paden, QStringLiteral("boing.wav"));
    GeluidGoed = LaadGeluid(m_omg.paden, QStringLiteral("goed.wav"));
    GeluidFout = LaadGeluid(m_omg.paden, QStringLiteral("fout.wav"));

    cmdStarten->setEnabled(true);
    cmdStarten->show();
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdWissen->hide();
    cmdWissen->setEnabled(false);
}

void frmTuimel::StopTimers()
{
    for (QTimer *t : tmrWoord) {
        t->stop();
        t->setInterval(m_tikInterval);
    }
    m_tikBijgesteld = false;
    m_gepauzeerdBeen = 0;
    toonWachten();
}

void frmTuimel::toonWachten()
{
    lblWacht->setVisible(WoordValt && m_gepauzeerdBeen != 0);
}

void frmTuimel::startValKlok()
{
    m_valKlok.start();
    m_valTikken = 0;
}

int frmTuimel::wachtTotVolgendeTik()
{
    if (!m_valKlok.isValid())
        return m_tikInterval;
    return val::wachtTotVolgendeTik(m_valKlok.nsecsElapsed(), m_valTikken, m_tikInterval);
}

void frmTuimel::tmrTitel_Timer()
{
    TitelTekst = titel::draai(TitelTekst);
    setWindowTitle(TitelTekst);
}

void frmTuimel::cmdStarten_Click()
{
    m_reeks = Schrijver::nieuweReeks();
    m_reeksBegin = QDateTime::currentDateTime();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    NieuweOefening();
}

void frmTuimel::NieuweOefening()
{
    img01->hide();
    WolkenNr = m_omg.toeval.trek(5);
    img03->zetBeeld(m_omg.paden.beeld(QStringLiteral("wolken%1.jpg").arg(WolkenNr)));
    img03->show();
    WoordValt = true;
    cmdControleer->show();
    cmdControleer->setEnabled(true);
    cmdWissen->show();
    cmdWissen->setEnabled(true);
    imgControle->hide();
    lblOpgave->show();
    ++OefeningNr;
    lblMaxScore->setText(QString::number(OefeningNr));
    StartKolom = m_omg.toeval.trek(7);
    woordLinks = val::StartKolommen[std::size_t(StartKolom - 1)];

    if (EigenKeuze) {
        if (!KiesEigenWoord())
            return;
    } else {
        QPointer<frmTuimel> zelf(this);
        WoordLijst &lijst = woordLijsten[std::size_t(LetterKeuze - 1)];
        lijst.LeesWoorden(m_omg.paden, m_omg.dialogen, this);
        if (!zelf)
            return;
        Woord = lijst.KiesWoord(m_omg.toeval);
    }
    // A length list's word shows its first twelve letters and the answer box
    // takes twelve; an own list's word is shown and typed whole.
    const qsizetype letters = EigenKeuze ? std::max<qsizetype>(12, Woord.size()) : 12;
    txtLetter.assign(std::size_t(letters), QString());
    for (qsizetype k = 0; k < letters && k < Woord.size(); ++k)
        txtLetter[std::size_t(k)] = QString(Woord.at(k));
    txtAntwoord->setMaxLength(int(letters));

    woordBoven = 0;
    zetTekst(lblWoord, woordRegel());
    if (EigenKeuze) {
        // A long word keeps inside the field: its width in twips, with a pixel
        // to spare for the rounding of its place.
        const double breedte = std::ceil((lblWoord->width() + 1) * 15.0 / m_schaal.factor());
        woordLinks = val::startLinks(StartKolom, breedte);
    }
    zetWoordPlaats();
    lblWoord->show();
    startBeen(1, m_tikInterval);
    startValKlok();
    m_woordKlok.start();
    Toetsen = 0;
    txtAntwoord->show();
    txtAntwoord->setEnabled(true);
    txtAntwoord->clear();
    if (isVisible())
        txtAntwoord->setFocus();
}

void frmTuimel::VolgendeOefening()
{
    WoordValt = true;
    img02->hide();
    txtAntwoord->setEnabled(true);
    NieuweOefening();
}

void frmTuimel::zetWoordPlaats()
{
    lblWoord->move(m_schaal.punt(woordLinks, woordBoven));
}

QString frmTuimel::woordRegel() const
{
    QString s;
    for (const QString &l : txtLetter)
        s += l;
    return s;
}

void frmTuimel::tmrWoord_Timer(int been)
{
    QTimer *eigen = tmrWoord[std::size_t(been - 1)];
    ++m_valTikken;
    const bool klaar = val::tik(been, woordLinks, woordBoven);
    zetWoordPlaats();
    if (!klaar) {
        // A timer started anew at a hand-over (or thrown off by a very late tick)
        // is brought back to the fall's rhythm; on it, Qt keeps it there itself.
        if (eigen->isActive()) {
            const int wacht = wachtTotVolgendeTik();
            if (m_tikBijgesteld || std::abs(eigen->remainingTime() - wacht) > 1)
                startBeen(been, wacht);
        }
        return;
    }
    if (been < val::AantalBenen) {
        eigen->stop();
        // Its first tick comes when the fall's next one is due, not a whole
        // interval after this one, which may itself have come late.
        startBeen(been + 1, wachtTotVolgendeTik());
        return;
    }

    // The word has reached the bottom.
    StopTimers();
    WoordValt = false;
    LegVast(Oordeel::TeLaat, QString());
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdWissen->hide();
    cmdWissen->setEnabled(false);
    lblWoord->hide();
    txtAntwoord->setEnabled(false);
    speel(GeluidBoing);
    img02->show();
    imgControle->zetBeeld(imgFout->bron());
    imgControle->show();
    speel(GeluidFout);
    --Punten;
    lblScore->setText(QString::number(Punten));

    QPointer<frmTuimel> zelf(this);
    m_omg.dialogen.bericht(this, QStringLiteral("OEPS !"),
                           tekst::regels({QStringLiteral("Helaas ! Niet op tijd ingetikt!"), QString(),
                                          woordMetHaakjes(Woord), QString(),
                                          QStringLiteral("Dat moet je toch beter kunnen."), QString(),
                                          QStringLiteral("Probeer de volgende oefening eens.")}),
                           Icoon::Uitroep);
    if (!zelf)
        return;
    VolgendeOefening();
}

void frmTuimel::startBeen(int been, int wacht)
{
    tmrWoord[std::size_t(been - 1)]->start(wacht);
    m_tikBijgesteld = wacht != m_tikInterval;
}

int frmTuimel::actiefBeen() const
{
    for (int k = 0; k < val::AantalBenen; ++k) {
        if (tmrWoord[std::size_t(k)]->isActive())
            return k + 1;
    }
    return 0;
}

void frmTuimel::Pauzeer()
{
    if (!WoordValt || m_gepauzeerdBeen != 0)
        return;
    const int been = actiefBeen();
    if (been == 0)
        return;
    tmrWoord[std::size_t(been - 1)]->stop();
    m_gepauzeerdBeen = been;
    toonWachten();
}

void frmTuimel::Hervat()
{
    if (!WoordValt || m_gepauzeerdBeen == 0)
        return;
    startBeen(m_gepauzeerdBeen, m_tikInterval);
    startValKlok();
    m_gepauzeerdBeen = 0;
    toonWachten();
}

bool frmTuimel::telt(const QKeyEvent &event) const
{
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString t = event.text();
    return !t.isEmpty() && t != QStringLiteral("\x7f");
}

bool frmTuimel::eventFilter(QObject *object, QEvent *event)
{
    if (object == txtAntwoord) {
        if (event->type() == QEvent::KeyPress) {
            const auto *ke = static_cast<QKeyEvent *>(event);
            if (telt(*ke))
                txtAntwoord_KeyPress(ke->text());
        } else if (event->type() == QEvent::InputMethod) {
            // A dead key or compose sequence arrives as one committed character.
            const auto *ie = static_cast<QInputMethodEvent *>(event);
            if (!ie->commitString().isEmpty())
                txtAntwoord_KeyPress(ie->commitString());
        }
    }
    return QWidget::eventFilter(object, event);
}

void frmTuimel::txtAntwoord_KeyPress(const QString &toets)
{
    if (!WoordValt)
        return;
    txtToets = toets;
    ++Toetsen;
    for (std::size_t k = 1; k <= txtLetter.size(); ++k) {
        if (txtToets == txtLetter[k - 1] && std::size_t(Toetsen) == k)
            txtLetter[k - 1] = QStringLiteral("-");
    }
    zetTekst(lblWoord, woordRegel());
}

void frmTuimel::cmdWissen_Click()
{
    txtAntwoord->clear();
    txtAntwoord->setFocus();
}

void frmTuimel::cmdControleer_Click()
{
    ControleerAntwoord();
}

void frmTuimel::ControleerAntwoord()
{
    WoordValt = false;
    StopTimers();
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdWissen->hide();
    cmdWissen->setEnabled(false);
    txtAntwoord->setEnabled(false);

    QPointer<frmTuimel> zelf(this);
    // Recorded at the verdict, before the sound and the message that may keep
    // the game waiting.
    LegVast(Woord == txtAntwoord->text() ? Oordeel::Goed : Oordeel::Fout, txtAntwoord->text());
    if (Woord == txtAntwoord->text()) {
        speel(GeluidGoed);
        imgControle->zetBeeld(imgGoed->bron());
        imgControle->show();
        Punten += EigenKeuze ? puntenVoorLengte(Woord.size(), instellingen->snel())
                             : punten(LetterKeuze, instellingen->snel());
        lblScore->setText(QString::number(Punten));
        m_omg.dialogen.bericht(this, QStringLiteral("PRIMA ZO !"),
                               tekst::regels({QStringLiteral("Je hebt het woord JUIST ingetikt."), QString(),
                                              woordMetHaakjes(Woord), QString(),
                                              QStringLiteral("Probeer de volgende oefening eens.")}),
                               Icoon::Informatie);
        if (!zelf)
            return;
        BewaarScore();
    } else {
        speel(GeluidFout);
        imgControle->zetBeeld(imgFout->bron());
        imgControle->show();
        lblScore->setText(QString::number(Punten));
        m_omg.dialogen.bericht(
            this, QStringLiteral("OEPS !"),
            tekst::regels({QStringLiteral("Helaas ! Je hebt het woord NIET JUIST ingetikt !"), QString(),
                           woordMetHaakjes(Woord), QString(), QStringLiteral("Dat moet je toch beter kunnen."),
                           QString(), QStringLiteral("Probeer de volgende oefening eens.")}),
            Icoon::Uitroep);
        if (!zelf)
            return;
    }
    img01->hide();
    ControleerReeks();
}

void frmTuimel::ControleerReeks()
{
    if (OefeningNr >= AantalOefeningen) {
        QPointer<frmTuimel> zelf(this);
        m_omg.dialogen.bericht(this, QStringLiteral("EINDE !"),
                               tekst::regels({QStringLiteral("Deze oefeningenreeks is ten einde."),
                                              QStringLiteral("Je hebt %1 oefeningen gemaakt.").arg(AantalOefeningen),
                                              QString(),
                                              QStringLiteral("Klik op 'Starten' als je nog eens wil oefenen.")}),
                               Icoon::Informatie);
        if (!zelf)
            return;
        ZetBeginstand();
    } else {
        VolgendeOefening();
    }
}

void frmTuimel::BewaarScore()
{
    {
        // Another game may be saving the same top ten: read, insert and
        // write within one turn, so neither score is lost. A top ten that
        // could not be read is never replaced by what the table holds. That
        // protects the file the write would replace: a starting table shipped
        // beside the game is read only while the player has no file of their
        // own (which no other game can make during this turn), and one that
        // cannot be read protects nothing.
        const scores::Beurt beurt(topTienBestand());
        const bool eigenBestand = topTienLeesBestand() == topTienBestand();
        const scores::Gelezen gelezen = LeesScores();
        VoegScoreIn();
        if (gelezen != scores::Gelezen::Mislukt || !eigenBestand) {
            if (gelezen == scores::Gelezen::Mislukt)
                qCWarning(lcBestanden) << "The starting table shipped with the game could not be read; the"
                                       << "player's own top ten begins without it:" << topTienBestand();
            SchrijfScores(beurt);
        } else {
            qCWarning(lcBestanden) << "Top ten not saved, since it could not be read; the file stays as it was:"
                                   << topTienBestand();
        }
    }
    LeesScores();
}

scores::Gelezen frmTuimel::LeesScores()
{
    const scores::Gelezen gelezen = scores::leesScoresBestand(topTienLeesBestand(), scoreTabel);
    m_omg.scoresScherm().toonLijst(scoreTabel);
    return gelezen;
}

void frmTuimel::VoegScoreIn()
{
    scores::voegScoreIn(scoreTabel, m_omg.SpelerNaam, Punten, Niveau());
}

void frmTuimel::SchrijfScores(const scores::Beurt &beurt)
{
    scores::schrijfScoresBestand(topTienBestand(), scoreTabel, beurt);
}

QString frmTuimel::lijstNaam() const
{
    if (EigenKeuze)
        return EigenKeuze->naam; // "mijn missers" included
    static const std::array<QString, 4> namen{QStringLiteral("7 letters"), QStringLiteral("8 letters"),
                                              QStringLiteral("9 letters"), QStringLiteral("10 tot 12 letters")};
    return namen[std::size_t(std::clamp(LetterKeuze, 1, 4) - 1)];
}

void frmTuimel::LegVast(Oordeel oordeel, const QString &antwoord)
{
    if (!m_omg.legVast)
        return;
    Oefening o;
    o.tijd = QDateTime::currentDateTime();
    o.speler = m_omg.SpelerNaam;
    o.lijst = lijstNaam();
    o.woord = Woord;
    o.antwoord = antwoord;
    o.oordeel = oordeel;
    o.duurMs = m_woordKlok.isValid() ? m_woordKlok.elapsed() : 0;
    o.toetsen = Toetsen;
    // The speed the word fell at; the box may have changed since in the open panel.
    o.snel = m_valtSnel;
    o.reeks = m_reeks;
    o.reeksBegin = m_reeksBegin;
    m_omg.legVast(o);
}

QString frmTuimel::topTienBestand() const
{
    if (!EigenKeuze)
        return m_omg.paden.scoresBestand();
    return m_omg.paden.naastScores(QStringLiteral("scores-") + eigenlijst::veiligeNaam(EigenKeuze->naam)
                                   + QStringLiteral(".dat"));
}

QString frmTuimel::topTienLeesBestand() const
{
    return m_omg.paden.scoresLeesBestand(topTienBestand());
}

QList<InstellingenPaneel::EigenLijst> frmTuimel::EigenLijsten() const
{
    using Soort = InstellingenPaneel::EigenLijst::Soort;
    QList<InstellingenPaneel::EigenLijst> lijsten;
    if (m_omg.missers && m_omg.missers(m_omg.SpelerNaam).size() >= MinMissers)
        lijsten.append({verslag::kMijnMissers, QString(), Soort::Missers, QString()});
    // The category that goes wrong most for this player, while the records say so.
    if (m_omg.oefenCategorie) {
        if (const std::optional<OefenCategorie> c = m_omg.oefenCategorie(m_omg.SpelerNaam))
            lijsten.append({oefenLijstNaam(c->categorie), QString(), Soort::Oefenen, spelling::sleutel(c->categorie)});
    }
    // This week's category, as long as the class names it.
    if (m_omg.klas.weekLijst && m_omg.klas.weekLijst->soort == Soort::Categorie)
        lijsten.append(*m_omg.klas.weekLijst);
    lijsten += eigenLijstenMetWoorden(m_omg.woordlijstMappen, m_omg.eigenWoordlijstMap);
    return lijsten;
}

bool frmTuimel::KiesEigenWoord()
{
    using Soort = InstellingenPaneel::EigenLijst::Soort;
    QStringList woorden;
    if (EigenKeuze->soort == Soort::Missers) {
        // The records change only as exercises are judged: read them once a
        // series, not at every word (in a class folder, every computer's file).
        if (!m_eigenWoorden.isEmpty())
            woorden = m_eigenWoorden;
        else if (m_omg.missers)
            woorden = m_omg.missers(m_omg.SpelerNaam);
    } else if (EigenKeuze->soort == Soort::Categorie || EigenKeuze->soort == Soort::Oefenen) {
        // Drawn once a series from every list there is: a new choice of the
        // category's words for each series.
        if (!m_eigenWoorden.isEmpty()) {
            woorden = m_eigenWoorden;
        } else if (const auto categorie = spelling::uitSleutel(EigenKeuze->sleutel)) {
            // The player's own practice: the words of the category they got
            // wrong come first, the most recently missed first. (When the
            // records name another category by now, the panel still shows
            // this one ticked: its words are played, none of them first.)
            QStringList fout;
            if (EigenKeuze->soort == Soort::Oefenen && m_omg.oefenCategorie) {
                if (const std::optional<OefenCategorie> c = m_omg.oefenCategorie(m_omg.SpelerNaam);
                    c && c->categorie == *categorie)
                    fout = c->woorden;
            }
            woorden = categorieWoorden(*categorie, {m_omg.paden, m_omg.woordlijstMappen, m_omg.eigenWoordlijstMap},
                                       m_omg.toeval, fout);
            for (const QString &w : std::as_const(woorden)) {
                if (fout.contains(w))
                    m_voorop.append(w);
            }
        }
    } else {
        eigenlijst::Inhoud inhoud;
        QString reden;
        if (eigenlijst::lees(EigenKeuze->pad, inhoud, &reden))
            woorden = inhoud.woorden;
        else
            qCWarning(lcBestanden) << "Own word list not read:" << EigenKeuze->pad << reden;
        if (inhoud.afgekapt)
            qCWarning(lcBestanden) << "Own word list longer than" << eigenlijst::MaxRegels << "lines or"
                                   << eigenlijst::MaxBytes << "bytes; the rest is not played:" << EigenKeuze->pad;
    }
    if (woorden.isEmpty() && !m_eigenWoorden.isEmpty()) {
        // Read again at every exercise, like the length lists; a list that has
        // just gone bad does not end the series.
        qCWarning(lcBestanden) << "Own word list gives no words now; the series goes on with its words of before:"
                               << EigenKeuze->naam;
        woorden = m_eigenWoorden;
    }
    m_eigenWoorden = woorden;
    if (woorden.isEmpty()) {
        Woord.clear();
        QPointer<frmTuimel> zelf(this);
        m_omg.dialogen.bericht(this, QStringLiteral("Tuimel"),
                               tekst::regels({QStringLiteral("De woordlijst '") + EigenKeuze->naam
                                                  + QStringLiteral("' heeft geen woorden die Tuimel kan gebruiken."),
                                              QStringLiteral("Kijk ze na in 'Tuimel - eigen woorden'.")}),
                               Icoon::Kritiek);
        return !zelf.isNull();
    }
    // Every word once: the series is as long as the list when it starts.
    if (m_alleWoorden && OefeningNr == 1)
        AantalOefeningen = klas::aantalOefeningen(klas::Reeks::AlleWoorden, klas::Woorden::Lijst, woorden.size());
    // What comes first is played in its order, as part of the first round.
    while (!m_voorop.isEmpty()) {
        const QString eerst = m_voorop.takeFirst();
        if (woorden.contains(eerst)) {
            Woord = eerst;
            m_ronde.neem(Woord);
            return true;
        }
    }
    Woord = m_ronde.volgende(woorden, m_omg.toeval);
    return true;
}

void frmTuimel::imgInstellen_Click()
{
    Pauzeer();
    // A list a grown-up made while the game ran is offered too.
    instellingen->zetEigenLijsten(EigenLijsten());
    instellingen->toon();
}

void frmTuimel::eigenLijstenBijgewerkt()
{
    if (instellingen->isOpen())
        instellingen->zetEigenLijsten(EigenLijsten());
}

void frmTuimel::cmdInstellen_Click()
{
    instellingen->verberg();
    ZetBeginstand();
}

void frmTuimel::imgHelp_Click()
{
    Pauzeer();
    if (!m_omg.help) {
        // Its own window, but the form's: the window manager keeps it above the form.
        m_omg.help = new frmHelp(m_omg.paden, this);
        m_omg.help->zetSchaal(veldOpScherm());
    }
    m_omg.help->show();
    m_omg.help->raise();
}

void frmTuimel::imgInfo_Click()
{
    Pauzeer();
    auto *scherm = new frmGebruik();
    scherm->zetSchaal(m_schaal.factor());
    m_omg.gebruik = scherm;
    QPointer<frmTuimel> zelf(this);
    connect(scherm, &frmGebruik::terugNaarSpel, this, [zelf] {
        if (!zelf)
            return;
        zelf->showMaximized();
        // The help screen comes back with the form and over it. (Shown again
        // after the form, so that the window manager stacks it on the form anew:
        // it forgets what a window stood on once that window was gone.)
        if (zelf->m_omg.help) {
            zelf->m_omg.help->show();
            zelf->m_omg.help->raise();
        }
    });
    scherm->showMaximized();
    // The help screen goes with the form; it scrolls on meanwhile.
    if (m_omg.help)
        m_omg.help->hide();
    hide();
}

void frmTuimel::imgSluiten_Click()
{
    QPointer<frmTuimel> zelf(this);
    const Stoppen keuze = vraagTopTien(m_omg.dialogen, this);
    if (!zelf || keuze == Stoppen::Verder)
        return;
    if (keuze == Stoppen::TopTien) {
        frmScores1 &scherm = m_omg.scoresScherm();
        scherm.zetSchaal(m_schaal.factor());
        scherm.show();
        scherm.raise();
    } else {
        m_omg.toonEinde();
        if (m_omg.scores)
            delete m_omg.scores.data();
    }
    if (m_omg.help)
        m_omg.help->close();
    // Unload: stop everything of this form; it is freed once no handler of it runs.
    StopTimers();
    tmrTitel->stop();
    WoordValt = false;
    hide();
    deleteLater();
}

void frmTuimel::imgMuziek_Click()
{
    if (m_omg.muziek)
        m_omg.muziek->MuziekAanUit();
}

void frmTuimel::imgMuziek2_Click()
{
    Pauzeer();
    iconBalk->imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void frmTuimel::optMuziek_Click(int, const QString &tag)
{
    if (m_omg.muziek)
        m_omg.muziek->txtMuziek = tag;
}

void frmTuimel::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    iconBalk->imgMuziek2->setEnabled(true);
    if (m_omg.muziek)
        m_omg.muziek->KiesMuziek();
    Hervat();
}

void frmTuimel::Form_Click()
{
    if (m_omg.help)
        m_omg.help->close();
    Hervat();
}

bool frmTuimel::isVormPlek(const QPoint &plek) const
{
    // The one rule for a click on the form. A press no control takes for itself
    // reaches the form from wherever it was made; what lies there decides.
    // Controls (greyed out or not), labels, frames, panels, the icon band and
    // the music chooser are not the form; the form's free part and the play
    // field's own pictures and lines are. (A control that lets clicks through,
    // as the line of a held word does, is not found here: what lies under it is.)
    const QWidget *w = childAt(plek);
    return w == nullptr || w == img01 || w == img02 || w == img03 || w == Line1 || w == Line2;
}

void frmTuimel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isVormPlek(event->position().toPoint()))
        Form_Click();
    QWidget::mousePressEvent(event);
}

void frmTuimel::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4, a title-bar button, the session
    // ending) asks the quit icon's question; the form goes only by its answer.
    event->ignore();
    imgSluiten_Click();
}
