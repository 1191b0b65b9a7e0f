// SPDX-License-Identifier: GPL-3.0-or-later
#include "klastab.h"

#include "dialogen.h"
#include "eigenlijst.h"
#include "gedeeld.h"
#include "namen.h"
#include "spelwoorden.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

namespace {
using klas::Instellingen;
using Soort = klas::WeekLijst::Soort;

// Edits what the game starts with for a class, and the class's names. Three layers decide a
// setting: the class, this computer, the game itself. m_lagen holds the layers as read or last
// saved, m_klas the class's layer as edited. A change in a widget goes through zet() into m_klas,
// and toonWaarden() then shows the outcome of all layers in the widgets again; m_vullen keeps that
// from counting as a new change. bewaar() writes the parts that differ, and magDoor() asks about
// them before the user moves on.
constexpr int kSoortRol = Qt::UserRole;
// Kind and key together identify an entry of the week list box; the key alone could belong both to
// an own list and to a category.
constexpr int kSleutelRol = Qt::UserRole + 1;

const QList<std::pair<klas::Reeks, QString>> &reeksen()
{
    // Made once and kept, so the reference handed out stays valid.
    static const QList<std::pair<klas::Reeks, QString>> lijst{
        {klas::Reeks::Tien, QStringLiteral("10")},
        {klas::Reeks::Twintig, QStringLiteral("20")},
        {klas::Reeks::Dertig, QStringLiteral("30")},
        {klas::Reeks::AlleWoorden, QStringLiteral("alle woorden \u00e9\u00e9n keer")},
    };
    return lijst;
}

bool heeft(const Instellingen &i, KlasTab::Rij rij)
{
    // Having a value is not the same as being on: music set to off by the class counts as set.
    // There is no default branch, so a compiler can warn when a row is added and forgotten here.
    switch (rij) {
    case KlasTab::Muziek: return i.muziek.has_value();
    case KlasTab::Geluid: return i.geluid.has_value();
    case KlasTab::Oefeningen: return i.reeks.has_value();
    case KlasTab::Snel: return i.snel.has_value();
    case KlasTab::WeekLijst: return i.weekLijst.has_value();
    case KlasTab::AantalRijen: break;
    }
    return false;
}

void wis(Instellingen &i, KlasTab::Rij rij)
{
    // Emptying the value, instead of setting it to off, is what lets the computer's or the game's
    // own value through again.
    switch (rij) {
    case KlasTab::Muziek: i.muziek.reset(); break;
    case KlasTab::Geluid: i.geluid.reset(); break;
    case KlasTab::Oefeningen: i.reeks.reset(); break;
    case KlasTab::Snel: i.snel.reset(); break;
    case KlasTab::WeekLijst: i.weekLijst.reset(); break;
    case KlasTab::AantalRijen: break;
    }
}

// The tuimel.conf of this computer that decides a row, for whoever looks for it.
QString beslissendBestand(const klas::Plaatsen &plaatsen, KlasTab::Rij rij)
{
    // Each file is read on its own, as if it were the only one, because a joint reading does not
    // tell where a value came from. The first that sets the row is returned: if only the second of
    // two files has it, that is the second.
    for (const QString &conf : plaatsen.confBestanden) {
        klas::Plaatsen een;
        een.confBestanden = {conf};
        if (heeft(klas::lees(een).computer, rij))
            return conf;
    }
    return {};
}
} // namespace

// Works out the places for the class's files once; the widgets wait for the first getoond().
KlasTab::KlasTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "klasTab", ouder)
    , m_plaatsen(klas::Plaatsen::uit(gedeeld.opslag.bron()))
{
}

QString KlasTab::herkomstTekst(Herkomst herkomst)
{
    switch (herkomst) {
    case Herkomst::Klas: return QStringLiteral("van de klas");
    case Herkomst::Computer: return QStringLiteral("van deze computer (tuimel.conf)");
    case Herkomst::Spel: return QStringLiteral("zoals het spel begint");
    }
    return {};
}

KlasTab::Herkomst KlasTab::herkomst(Rij rij) const
{
    // Looks at the edited layer and not at the saved one, so the origin shown follows a choice at
    // once. The order is that of toonWaarden(): class before computer before game.
    if (heeft(m_klas, rij))
        return Herkomst::Klas;
    if (heeft(m_lagen.computer, rij))
        return Herkomst::Computer;
    return Herkomst::Spel;
}

void KlasTab::bouw()
{
    // The other methods test this before they touch a widget, as the pointers mean nothing until
    // this method has run.
    m_gebouwd = true;
    m_uitleg = maakTekst(this, "klasUitleg");

    m_instellingenVak = new QGroupBox(QStringLiteral("Waarmee het spel begint"), this);
    m_instellingenVak->setObjectName(QStringLiteral("instellingenVak"));
    auto *rooster = new QGridLayout(m_instellingenVak);
    const auto aanUit = [this](const char *naam) {
        auto *c = new QCheckBox(QStringLiteral("aan"), this);
        c->setObjectName(QLatin1String(naam));
        return c;
    };
    m_muziek = aanUit("muziekKeuze");
    m_geluid = aanUit("geluidKeuze");
    m_snel = aanUit("snelKeuze");
    m_oefeningen = new QComboBox(this);
    m_oefeningen->setObjectName(QStringLiteral("oefeningenKeuze"));
    for (const auto &[reeks, tekst] : reeksen())
        m_oefeningen->addItem(tekst, int(reeks));
    // The enum's value serves as row number here, so AlleWoorden must stand in reeksen() at the
    // position equal to its value. The other uses of this box go by the item's data and do not
    // depend on the order.
    m_oefeningen->setItemData(int(klas::Reeks::AlleWoorden),
                              QStringLiteral("Voor een eigen lijst, mijn missers of een spellingcategorie: elk woord "
                                             "\u00e9\u00e9n keer, door elkaar. De gewone lijsten houden 10."),
                              Qt::ToolTipRole);
    m_weekLijst = new QComboBox(this);
    m_weekLijst->setObjectName(QStringLiteral("weekLijstKeuze"));
    m_weekLijst->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // This array and the three below are indexed by Rij, as Rij(r) in the loop shows: a new row
    // needs an entry in each, at the same position as in the enum.
    const std::array<std::pair<const char *, QString>, AantalRijen> namen{{
        {"muziekLabel", QStringLiteral("&Muziek bij het begin:")},
        {"geluidLabel", QStringLiteral("&Geluiden:")},
        {"oefeningenLabel", QStringLiteral("Hoeveel &oefeningen:")},
        {"snelLabel", QStringLiteral("&Sneller laten vallen:")},
        {"weekLijstLabel", QStringLiteral("&Lijst van deze week:")},
    }};
    const std::array<QWidget *, AantalRijen> keuzes{m_muziek, m_geluid, m_oefeningen, m_snel, m_weekLijst};
    static constexpr std::array<const char *, AantalRijen> herkomstNamen{
        "muziekHerkomst", "geluidHerkomst", "oefeningenHerkomst", "snelHerkomst", "weekLijstHerkomst"};
    static constexpr std::array<const char *, AantalRijen> wisNamen{"muziekWis", "geluidWis", "oefeningenWis",
                                                                     "snelWis", "weekLijstWis"};
    for (int r = 0; r < AantalRijen; ++r) {
        QLabel *label = maakTekst(this, namen[r].first, namen[r].second);
        label->setTextFormat(Qt::AutoText);
        label->setWordWrap(false);
        // The letter marked with & in the label moves the focus to its buddy, the widget beside
        // it.
        label->setBuddy(keuzes[r]);
        m_herkomst[r] = maakTekst(this, herkomstNamen[r]);
        m_herkomst[r]->setWordWrap(false);
        m_wis[r] = new QPushButton(QStringLiteral("Wissen"), this);
        m_wis[r]->setObjectName(QLatin1String(wisNamen[r]));
        m_wis[r]->setToolTip(QStringLiteral("De klas stelt dit niet meer in: dan beslist deze computer (tuimel.conf), "
                                            "of het spel zelf."));
        // r is captured by value: the click comes long after the loop has ended.
        connect(m_wis[r], &QPushButton::clicked, this, [this, r] { zet(Rij(r), false); });
        rooster->addWidget(label, r, 0);
        rooster->addWidget(keuzes[r], r, 1, Qt::AlignLeft);
        rooster->addWidget(m_herkomst[r], r, 2);
        rooster->addWidget(m_wis[r], r, 3);
    }
    rooster->setColumnStretch(2, 1);
    // One handler serves the three boxes; the captured pointer tells which row was changed.
    for (QCheckBox *c : {m_muziek, m_geluid, m_snel}) {
        connect(c, &QCheckBox::toggled, this, [this, c] {
            zet(c == m_muziek ? Muziek : c == m_geluid ? Geluid : Snel, true);
        });
    }
    // Connected after the items were added: the first item in an empty box changes the current
    // index, and that would have set a class value nobody chose.
    connect(m_oefeningen, &QComboBox::currentIndexChanged, this, [this] { zet(Oefeningen, true); });
    connect(m_weekLijst, &QComboBox::currentIndexChanged, this, [this] { zet(WeekLijst, true); });

    m_namenVak = new QGroupBox(QStringLiteral("Namen van de klas"), this);
    m_namenVak->setObjectName(QStringLiteral("namenGroep"));
    m_namen = new QPlainTextEdit(this);
    m_namen->setObjectName(QStringLiteral("namenVak"));
    m_namen->setPlaceholderText(QStringLiteral("Typ of plak de namen: \u00e9\u00e9n per regel, of met komma's, "
                                               "puntkomma's of tabs ertussen."));
    m_namen->setTabChangesFocus(true);
    connect(m_namen, &QPlainTextEdit::textChanged, this, &KlasTab::werkNamenBij);
    // Also fires when undo brings the text back to its saved state, so the status and the save
    // button follow that too.
    connect(m_namen, &QPlainTextEdit::modificationChanged, this, &KlasTab::werkStatusBij);
    m_weggelaten = maakTabel(this, "weggelatenTabel", {QStringLiteral("Weggelaten"), QStringLiteral("Waarom")});
    // A long piece left out wraps rather than push its reason out of view.
    m_weggelaten->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_weggelaten->setWordWrap(true);
    m_namenTelling = maakTekst(this, "namenTelling");
    auto *namenLay = new QGridLayout(m_namenVak);
    namenLay->addWidget(m_namen, 0, 0);
    namenLay->addWidget(m_weggelaten, 0, 1);
    namenLay->addWidget(m_namenTelling, 1, 0, 1, 2);
    namenLay->setColumnStretch(0, 2);
    namenLay->setColumnStretch(1, 3);

    m_status = maakTekst(this, "klasStatus");
    m_bewaarKnop = new QPushButton(QStringLiteral("B&ewaren"), this);
    m_bewaarKnop->setObjectName(QStringLiteral("klasBewaarKnop"));
    connect(m_bewaarKnop, &QPushButton::clicked, this, [this] { bewaar(); });
    // Ctrl+S saves what this tab shows while it has the focus.
    m_bewaarActie = new QAction(QStringLiteral("Bewaren"), this);
    m_bewaarActie->setShortcut(QKeySequence::Save);
    m_bewaarActie->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_bewaarActie, &QAction::triggered, this, [this] { bewaar(); });
    addAction(m_bewaarActie);

    auto *onder = new QHBoxLayout;
    onder->addWidget(m_status, 1);
    onder->addWidget(m_bewaarKnop, 0, Qt::AlignTop);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(m_uitleg);
    lay->addWidget(m_instellingenVak);
    lay->addWidget(m_namenVak, 1);
    lay->addLayout(onder);
    zetKopLetters();
}

void KlasTab::getoond()
{
    // Only the first showing reads the files. Later ones keep m_klas and the typed names, so edits
    // not yet saved survive a visit to another tab.
    if (!m_gebouwd) {
        bouw();
        leesOpnieuw();
        return;
    }
    // Lists made or removed in the lists tab since: offered as they are now.
    vulWeekLijsten();
    toonWaarden();
}

void KlasTab::leesOpnieuw()
{
    // Reading again replaces the edited settings and the typed names by what is stored, so unsaved
    // changes are lost here. Before the first showing there is nothing to refresh, as getoond()
    // will read.
    if (!m_gebouwd)
        return;
    m_lagen = klas::lees(m_plaatsen);
    // Editing starts from a copy, and the difference between the two is what heeftWijzigingen()
    // looks for.
    m_klas = m_lagen.klas;
    const QString plek = QDir::toNativeSeparators(m_plaatsen.map);
    // Three situations: a class folder that cannot be used as a path, where nothing can be saved;
    // a class folder; and none, where the settings hold for this user on this computer.
    if (m_plaatsen.map.isEmpty()) {
        m_uitleg->setText(QStringLiteral("De klasmap in tuimel.conf is geen volledig pad (%1): hier kan niets voor de "
                                         "klas bewaard worden.")
                              .arg(QDir::toNativeSeparators(m_gedeeld.opslag.bron().klasMap)));
    } else if (m_plaatsen.inKlasmap) {
        QString tekst = QStringLiteral("Elke computer van de klas begint zo. Een kind kan het tijdens het spelen nog "
                                       "veranderen, voor dat spel.\nBewaard in de klasmap %1.")
                            .arg(plek);
        if (!m_gedeeld.opslag.klasGebruikt())
            tekst += QStringLiteral("\nDe klasmap is nu niet te gebruiken: %1.").arg(m_gedeeld.opslag.klasProbleem());
        m_uitleg->setText(tekst);
    } else {
        m_uitleg->setText(QStringLiteral("Er is geen klasmap: dit geldt voor deze gebruiker op deze computer. Een kind "
                                         "kan het tijdens het spelen nog veranderen, voor dat spel.\nBewaard in %1.")
                              .arg(plek));
    }
    // Nothing can be saved: nothing to change either.
    m_instellingenVak->setEnabled(!m_plaatsen.map.isEmpty());
    m_namenVak->setEnabled(!m_plaatsen.map.isEmpty());
    // The list must be filled before toonWaarden() looks for the chosen entry in it.
    vulWeekLijsten();
    toonWaarden();
    {
        // Filling in the names is not an edit: the flag holds back the status update while the
        // text changes, and the document is marked unmodified before the status is worked out
        // below.
        m_vullen = true;
        m_namen->setPlainText(klas::leesNamen(m_plaatsen).join(QLatin1Char('\n')));
        m_namen->document()->setModified(false);
        m_vullen = false;
    }
    werkNamenBij();
    werkStatusBij();
}

void KlasTab::vulWeekLijsten()
{
    // Clearing the box and adding its first item both change the current index; without the flag,
    // zet() would store that as the class's choice. The selection is lost here, so toonWaarden()
    // has to follow.
    m_vullen = true;
    m_weekLijst->clear();
    const auto voegToe = [this](const QString &tekst, Soort soort, const QString &sleutel, const QString &uitleg = {}) {
        m_weekLijst->addItem(tekst);
        const int i = m_weekLijst->count() - 1;
        m_weekLijst->setItemData(i, int(soort), kSoortRol);
        m_weekLijst->setItemData(i, sleutel, kSleutelRol);
        if (!uitleg.isEmpty())
            m_weekLijst->setItemData(i, uitleg, Qt::ToolTipRole);
    };
    voegToe(QStringLiteral("geen lijst"), Soort::Geen, QString(),
            QStringLiteral("In het spel staat bij 'eigen woorden ?' niets aangevinkt."));
    QStringList eigen;
    // The words of each usable list are kept as well, because the categories further down are
    // counted over them.
    QList<QStringList> woorden;
    for (const eigenlijst::Lijst &l :
         eigenlijst::zoek(m_gedeeld.opslag.woordlijstMappen(), m_gedeeld.opslag.eigenWoordlijstMap())) {
        eigenlijst::Inhoud inhoud;
        // The game offers only a list with a word it can play.
        if (!eigenlijst::lees(l.pad, inhoud) || inhoud.woorden.isEmpty())
            continue;
        eigen << l.naam;
        woorden << inhoud.woorden;
    }
    // A separator comes only when something follows it. It is an item with an index of its own but
    // without a kind, which toonWaarden() relies on.
    if (!eigen.isEmpty())
        m_weekLijst->insertSeparator(m_weekLijst->count());
    for (const QString &naam : eigen)
        voegToe(QStringLiteral("%1 (eigen lijst)").arg(naam), Soort::Eigen, naam);
    // A category's list draws from the game's words and the own lists, as the game does.
    const QList<CategorieAantal> categorieen = categorieAantallen(spelWoorden(m_gedeeld.paden) + woorden);
    if (!categorieen.isEmpty())
        m_weekLijst->insertSeparator(m_weekLijst->count());
    for (const CategorieAantal &c : categorieen) {
        voegToe(spelling::lijstNaam(c.categorie), Soort::Categorie, spelling::sleutel(c.categorie),
                QStringLiteral("%1 (%2 in de woorden van het spel en de eigen lijsten)")
                    .arg(spelling::uitleg(c.categorie), woordenTekst(c.woorden)));
    }
    m_vullen = false;
}

void KlasTab::toonWaarden()
{
    m_vullen = true;
    // The class's values go over the computer's, and beginstand() makes a full set of the result.
    // If the class says nothing about music and the computer says off, the box is unchecked and
    // the origin names the computer.
    const klas::Beginstand stand = klas::beginstand(m_klas.over(m_lagen.computer));
    m_muziek->setChecked(stand.muziek);
    m_geluid->setChecked(stand.geluid);
    m_snel->setChecked(stand.snel);
    m_oefeningen->setCurrentIndex(m_oefeningen->findData(int(stand.reeks)));
    int week = -1;
    for (int i = 0; i < m_weekLijst->count(); ++i) {
        const QVariant soort = m_weekLijst->itemData(i, kSoortRol);
        // The validity test skips the separators: they carry no kind, and toInt() would make 0 of
        // that, which could pass for a real one.
        if (soort.isValid() && soort.toInt() == int(stand.weekLijst.soort)
            && m_weekLijst->itemData(i, kSleutelRol).toString() == stand.weekLijst.sleutel)
            week = i;
    }
    // -1 means that no entry has both the kind and the key.
    if (week < 0) {
        // A list the game cannot play (gone, empty, no such category): shown, so
        // the teacher sees it and chooses another.
        m_weekLijst->addItem(QStringLiteral("%1 (niet gevonden: het spel vinkt niets aan)").arg(stand.weekLijst.sleutel));
        week = m_weekLijst->count() - 1;
        // The added entry carries the same kind and key, so gekozenWeekLijst() gives back the
        // stored choice unchanged, and a next call finds this entry instead of adding another.
        m_weekLijst->setItemData(week, int(stand.weekLijst.soort), kSoortRol);
        m_weekLijst->setItemData(week, stand.weekLijst.sleutel, kSleutelRol);
    }
    m_weekLijst->setCurrentIndex(week);
    for (int r = 0; r < AantalRijen; ++r) {
        const Herkomst h = herkomst(Rij(r));
        m_herkomst[r]->setText(herkomstTekst(h));
        m_herkomst[r]->setToolTip(h == Herkomst::Computer
                                      ? tipTekst(QDir::toNativeSeparators(beslissendBestand(m_plaatsen, Rij(r))))
                                      : QString());
        // Only a value of the class can be cleared here; the computer's is in its tuimel.conf and
        // the game's is fixed.
        m_wis[r]->setEnabled(h == Herkomst::Klas);
    }
    m_vullen = false;
    werkStatusBij();
}

klas::WeekLijst KlasTab::gekozenWeekLijst() const
{
    const int i = m_weekLijst->currentIndex();
    // Read from the roles and not from the text shown, which has additions such as "(eigen
    // lijst)".
    return {Soort(m_weekLijst->itemData(i, kSoortRol).toInt()), m_weekLijst->itemData(i, kSleutelRol).toString()};
}

void KlasTab::zet(Rij rij, bool klasWaarde)
{
    // toonWaarden() sets the widgets, and they then send the same signals as for a click. Without
    // this test, a value that came from the computer or the game would be stored as one of the
    // class.
    if (m_vullen)
        return;
    if (!klasWaarde) {
        wis(m_klas, rij);
    } else {
        // Only the row that was touched is stored; the others stay unset and keep following the
        // computer or the game.
        switch (rij) {
        case Muziek: m_klas.muziek = m_muziek->isChecked(); break;
        case Geluid: m_klas.geluid = m_geluid->isChecked(); break;
        case Oefeningen: m_klas.reeks = klas::Reeks(m_oefeningen->currentData().toInt()); break;
        case Snel: m_klas.snel = m_snel->isChecked(); break;
        case WeekLijst: m_klas.weekLijst = gekozenWeekLijst(); break;
        case AantalRijen: break;
        }
    }
    // Shows the effect on value, origin and button. After clearing a class value of 30 where the
    // computer has 20, the box goes to 20 and the origin to this computer.
    toonWaarden();
}

QStringList KlasTab::namen() const
{
    // Gives the names as they would be saved, without the pieces left out; empty as long as the
    // tab has not been built.
    return m_namen ? klas::namenUit(m_namen->toPlainText()).namen : QStringList();
}

void KlasTab::werkNamenBij()
{
    const klas::Namen n = klas::namenUit(m_namen->toPlainText());
    // The whole table is made anew at each change of the text: surplus rows go, and every
    // remaining row gets new cells.
    m_weggelaten->setRowCount(int(n.weggelaten.size()));
    for (int i = 0; i < n.weggelaten.size(); ++i) {
        m_weggelaten->setItem(i, 0, cel(n.weggelaten[i].tekst));
        m_weggelaten->setItem(i, 1, cel(n.weggelaten[i].reden));
    }
    const QString aantal = n.namen.size() == 1 ? QStringLiteral("1 naam") : QStringLiteral("%1 namen").arg(n.namen.size());
    m_namenTelling->setText(n.weggelaten.isEmpty()
                                ? aantal
                                : QStringLiteral("%1, %2 weggelaten (rechts staat waarom)").arg(aantal).arg(n.weggelaten.size()));
    // During the filling by leesOpnieuw() the status waits, as that method updates it at the end.
    if (!m_vullen)
        werkStatusBij();
}

bool KlasTab::heeftWijzigingen() const
{
    // Compares contents, not clicks. With music unset by the class, switching it on and off again
    // still leaves a change, because it is now set to off; only clearing it returns to the stored
    // state. Testing m_gebouwd first keeps m_namen from being used before it exists.
    return m_gebouwd && (m_klas != m_lagen.klas || m_namen->document()->isModified());
}

void KlasTab::werkStatusBij()
{
    if (!m_gebouwd)
        return;
    const bool veranderd = heeftWijzigingen();
    // Without a usable place for the files the button stays off, even when something has changed.
    m_bewaarKnop->setEnabled(veranderd && !m_plaatsen.map.isEmpty());
    m_status->setText(veranderd ? QStringLiteral("Veranderd, nog niet bewaard.") : QString());
}

bool KlasTab::bewaar()
{
    if (!m_gebouwd || m_plaatsen.map.isEmpty())
        return false;
    QString reden;
    // Settings and names are two separate writes, each done only when that part has changed. If
    // the settings fail, the names are not tried.
    if (m_klas != m_lagen.klas) {
        if (!klas::bewaar(m_plaatsen, m_klas, &reden)) {
            meld(vensterTitel(), QStringLiteral("De instellingen van de klas zijn niet bewaard: %1.\nWat u koos, staat "
                                                "nog in het venster.")
                                     .arg(reden));
            return false;
        }
        // Noted straight away, so that if the names fail below, a next attempt writes only the
        // names.
        m_lagen.klas = m_klas;
    }
    if (m_namen->document()->isModified()) {
        if (!klas::bewaarNamen(m_plaatsen, namen(), &reden)) {
            meld(vensterTitel(),
                 QStringLiteral("De namen van de klas zijn niet bewaard: %1.\nDe namen staan nog in het venster.").arg(reden));
            // The settings may have been saved just before, so the status is worked out again; the
            // names still count as changed.
            werkStatusBij();
            return false;
        }
        // The text stays as typed, with any pieces that were left out; only its mark as changed is
        // removed.
        m_namen->document()->setModified(false);
    }
    werkStatusBij();
    emit gemeld(QStringLiteral("De instellingen en namen van de klas zijn bewaard"));
    return true;
}

bool KlasTab::magDoor()
{
    // True means that the caller may go on; without changes there is no question.
    if (!heeftWijzigingen())
        return true;
    switch (m_gedeeld.dialogen.bewaren(window(), vensterTitel(),
                                       QStringLiteral("De instellingen of de namen van de klas zijn veranderd.\nWilt u "
                                                      "de veranderingen bewaren?"))) {
    // A save that fails gives false, so the user stays on the tab with the edits still there.
    case Dialogen::Bewaren::Bewaren: return bewaar();
    // The edits are not undone here: they remain in the widgets and in m_klas until leesOpnieuw()
    // replaces them.
    case Dialogen::Bewaren::NietBewaren: return true;
    case Dialogen::Bewaren::Annuleren: return false;
    }
    return false;
}

} // namespace beheer
