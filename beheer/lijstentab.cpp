// SPDX-License-Identifier: GPL-3.0-or-later
#include "lijstentab.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "lijstmaker.h"
#include "markering.h"
#include "spelwoorden.h"
#include "toeval.h"
#include "vormhulp.h"
#include "woordenvak.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace beheer {

namespace {
// A list file larger than this is shown in part and not changed here: saving
// what the box holds would cut off the rest.
constexpr qint64 kMaxTonen = 16 * eigenlijst::MaxBytes;

// The files not shown as lists that the tab names; the rest are counted.
constexpr qsizetype kMaxGenoemd = 3;

// Makes two spellings of one folder compare equal: seen from /home/x, "a/../b/" becomes /home/x/b.
// Symbolic links are not followed, so a folder reached through a link counts as another one.
QString schoon(const QString &pad)
{
    return QDir::cleanPath(QDir(pad).absolutePath());
}

// A file name as the window can show it: an invisible character becomes "?",
// a very long name loses its middle.
QString leesbareNaam(const QString &naam)
{
    QString uit;
    // Goes by whole code points, not UTF-16 units, so a character stored as a surrogate pair is
    // judged once and gives at most one "?".
    for (const uint code : naam.toUcs4()) {
        const char32_t c = code;
        uit += eigenlijst::isOnzichtbaar(c) ? QStringLiteral("?") : QString::fromUcs4(&c, 1);
    }
    // A name of 60 characters keeps its first 19 and last 20 with an ellipsis between them, 40 in
    // all, so the extension at the end stays in view.
    constexpr qsizetype kLang = 40;
    if (uit.size() > kLang)
        uit = uit.left(kLang / 2 - 1) + QChar(0x2026) + uit.right(kLang / 2);
    return uit;
}
} // namespace

Plek plekVan(const eigenlijst::Lijst &lijst, const Opslag &opslag)
{
    // The user's own folder comes first, then the class folder's when there is one.
    const QString map = schoon(lijst.map);
    const QStringList mappen = opslag.woordlijstMappen();
    if (map == schoon(mappen.value(0)))
        return Plek::Eigen;
    // The second folder is the class's only while a class folder is in use. Without one, whatever
    // folder stands there counts as Iedereen, and openItem() then opens its lists read-only.
    if (opslag.klasGebruikt() && map == schoon(mappen.value(1)))
        return Plek::Klas;
    return Plek::Iedereen;
}

// The short form fits the narrow column of the tree, the long one the heading above the text. For
// the user's own lists both are the same.
QString plekTekst(Plek plek, bool lang)
{
    switch (plek) {
    case Plek::Eigen: return QStringLiteral("mijn lijsten");
    case Plek::Klas: return lang ? QStringLiteral("klasmap, voor de hele klas") : QStringLiteral("klasmap");
    case Plek::Iedereen: return lang ? QStringLiteral("voor iedereen op deze computer") : QStringLiteral("voor iedereen");
    }
    return {};
}

// The order matters. maakActies() hooks its actions to the tree and the text box that bouw()
// makes, and laadLijsten() ends, with no list open yet, in toonOpen() and werkStatusBij(), which
// use both the widgets and the actions.
LijstenTab::LijstenTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "lijstenTab", ouder)
{
    bouw();
    maakActies();
    laadLijsten();
    if (!m_lijsten.isEmpty())
        kiesLijst(m_lijsten.first().naam);
    else
        toonOpen();
}

// Builds the tree of lists with its buttons on the left and the open list with its heading, notice
// and status on the right. The buttons call the same methods as the actions of maakActies(), so a
// change of behaviour belongs in those methods.
void LijstenTab::bouw()
{
    m_boom = new QTreeWidget(this);
    m_boom->setObjectName(QStringLiteral("lijstenBoom"));
    m_boom->setHeaderLabels({QStringLiteral("Lijst"), QStringLiteral("Waar"), QStringLiteral("Woorden")});
    m_boom->setRootIsDecorated(false);
    m_boom->setAllColumnsShowFocus(true);
    m_boom->header()->setStretchLastSection(false);
    m_boom->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_boom->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_boom->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // m_wissel is set while the tab itself moves the selection or refills the tree; without that
    // check each such change would open a list and might ask about unsaved text. The current item
    // is null when the tree is emptied.
    connect(m_boom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *nu, QTreeWidgetItem *) {
        if (!m_wissel && nu)
            openItem(nu);
    });
    m_mapMelding = maakTekst(this, "mapMelding");
    m_mapMelding->hide();

    const auto knop = [this](const char *naam, const QString &tekst) {
        auto *k = new QPushButton(tekst, this);
        k->setObjectName(QLatin1String(naam));
        return k;
    };
    QPushButton *nieuw = knop("nieuwKnop", QStringLiteral("Nieuw\u2026"));
    QPushButton *importeren = knop("importeerKnop", QStringLiteral("Importeren\u2026"));
    QPushButton *maken = knop("makenUitSpelKnop", QStringLiteral("Uit de woorden van het spel\u2026"));
    m_hernoemKnop = knop("hernoemKnop", QStringLiteral("Naam wijzigen\u2026"));
    m_verwijderKnop = knop("verwijderKnop", QStringLiteral("Verwijderen\u2026"));
    connect(nieuw, &QPushButton::clicked, this, [this] { nieuweLijst(); });
    connect(importeren, &QPushButton::clicked, this, [this] { importeer(); });
    connect(maken, &QPushButton::clicked, this, [this] { maakUitSpel(); });
    connect(m_hernoemKnop, &QPushButton::clicked, this, [this] { hernoemLijst(); });
    connect(m_verwijderKnop, &QPushButton::clicked, this, [this] { verwijderLijst(); });

    auto *links = new QVBoxLayout;
    links->addWidget(m_boom, 1);
    links->addWidget(m_mapMelding);
    auto *knoppen = new QGridLayout;
    knoppen->addWidget(nieuw, 0, 0);
    knoppen->addWidget(importeren, 0, 1);
    knoppen->addWidget(m_hernoemKnop, 1, 0);
    knoppen->addWidget(m_verwijderKnop, 1, 1);
    knoppen->addWidget(maken, 2, 0, 1, 2);
    links->addLayout(knoppen);

    m_kop = maakTekst(this, "lijstKop");
    QFont vet = m_kop->font();
    vet.setBold(true);
    m_kop->setFont(vet);
    m_alleenLezen = maakTekst(this, "alleenLezen");
    m_kopieer = knop("kopieerKnop", QStringLiteral("Kopi\u00ebren naar mijn lijsten\u2026"));
    connect(m_kopieer, &QPushButton::clicked, this, [this] { kopieerNaarEigen(); });
    m_vak = new WoordenVak(this);
    m_vak->setObjectName(QStringLiteral("woordenVak"));
    connect(m_vak, &WoordenVak::nagekeken, this, &LijstenTab::werkStatusBij);
    // The status also gives the reason for the mark on the cursor's line, so it has to follow the
    // cursor and not just the text.
    connect(m_vak, &QPlainTextEdit::cursorPositionChanged, this, &LijstenTab::werkStatusBij);
    connect(m_vak, &QPlainTextEdit::modificationChanged, this, [this] { werkStatusBij(); });
    m_status = maakTekst(this, "statusRegel");
    m_bewaarKnop = knop("bewaarKnop", QStringLiteral("Bewaren"));
    connect(m_bewaarKnop, &QPushButton::clicked, this, [this] { bewaar(); });

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(m_kop);
    auto *alleen = new QHBoxLayout;
    alleen->addWidget(m_alleenLezen, 1);
    alleen->addWidget(m_kopieer, 0, Qt::AlignTop);
    rechts->addLayout(alleen);
    rechts->addWidget(m_vak, 1);
    auto *onder = new QHBoxLayout;
    onder->addWidget(m_status, 1);
    onder->addWidget(m_bewaarKnop, 0, Qt::AlignTop);
    rechts->addLayout(onder);

    auto *lay = new QHBoxLayout(this);
    lay->addLayout(links, 4);
    lay->addLayout(rechts, 7);
}

// Makes the actions and decides where each shortcut works. An action's shortcut counts in the
// widgets the action was added to, which is why saving is added to the tab and deleting to the
// tree.
void LijstenTab::maakActies()
{
    const auto actie = [this](const QString &tekst, auto doe, const QKeySequence &toets = {}) {
        auto *a = new QAction(tekst, this);
        if (!toets.isEmpty())
            a->setShortcut(toets);
        connect(a, &QAction::triggered, this, doe);
        return a;
    };
    Acties &a = m_acties;
    a.nieuw = actie(QStringLiteral("&Nieuwe lijst\u2026"), [this] { nieuweLijst(); }, QKeySequence::New);
    a.importeer = actie(QStringLiteral("Lijst &importeren\u2026"), [this] { importeer(); }, QKeySequence::Open);
    a.maak = actie(QStringLiteral("Lijst &maken uit de woorden van het spel\u2026"), [this] { maakUitSpel(); });
    a.bewaar = actie(QStringLiteral("&Bewaren"), [this] { bewaar(); }, QKeySequence::Save);
    // Ctrl+S saves the list where this tab has the focus; another tab may save its own.
    a.bewaar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a.bewaar);
    a.kopieer = actie(QStringLiteral("&Kopi\u00ebren naar mijn lijsten\u2026"), [this] { kopieerNaarEigen(); });
    a.ongedaan = actie(QStringLiteral("&Ongedaan maken"), [this] { m_vak->undo(); }, QKeySequence::Undo);
    a.opnieuw = actie(QStringLiteral("&Herhalen"), [this] { m_vak->redo(); }, QKeySequence::Redo);
    a.knip = actie(QStringLiteral("K&nippen"), [this] { m_vak->cut(); }, QKeySequence::Cut);
    a.kopie = actie(QStringLiteral("&Kopi\u00ebren"), [this] { m_vak->copy(); }, QKeySequence::Copy);
    a.plak = actie(QStringLiteral("&Plakken"), [this] { m_vak->paste(); }, QKeySequence::Paste);
    a.hernoem = actie(QStringLiteral("Naam &wijzigen\u2026"), [this] { hernoemLijst(); }, Qt::Key_F2);
    a.verwijder = actie(QStringLiteral("Lijst &verwijderen\u2026"), [this] { verwijderLijst(); }, QKeySequence::Delete);
    // Delete removes a list only where the list of lists has the focus; in the
    // text box it deletes a character, as everywhere.
    a.verwijder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_boom->addAction(a.verwijder);
    // The text box's own shortcuts do the typing work; the menu items show them.
    for (QAction *t : {a.ongedaan, a.opnieuw, a.knip, a.kopie, a.plak})
        t->setShortcutContext(Qt::WidgetShortcut);
    // The box reports a change in what can be undone, redone or copied, not how things stand at
    // the start. The four actions are therefore switched off by hand until its first signal.
    a.ongedaan->setEnabled(false);
    a.opnieuw->setEnabled(false);
    a.knip->setEnabled(false);
    a.kopie->setEnabled(false);
    connect(m_vak, &QPlainTextEdit::undoAvailable, a.ongedaan, &QAction::setEnabled);
    connect(m_vak, &QPlainTextEdit::redoAvailable, a.opnieuw, &QAction::setEnabled);
    connect(m_vak, &QPlainTextEdit::copyAvailable, a.kopie, &QAction::setEnabled);
    // The signal tells that there is a selection, which is enough for copying. Cutting also
    // changes the text, so it stays off in a list that is read-only here.
    connect(m_vak, &QPlainTextEdit::copyAvailable, this,
            [this](bool ja) { m_acties.knip->setEnabled(ja && !m_vak->isReadOnly()); });
}

void LijstenTab::changeEvent(QEvent *e)
{
    Tab::changeEvent(e);
    // The heading is the tab's text in bold, at the window's scale.
    if (e->type() == QEvent::FontChange) {
        // Taken from the tab's new font each time, because a font set on the heading itself would
        // keep its old size. Setting it on the child sends no font change to this tab, so this
        // does not repeat itself.
        QFont vet = font();
        vet.setBold(true);
        m_kop->setFont(vet);
    }
}

// --- Word lists -----------------------------------------------------------------

void LijstenTab::laadLijsten()
{
    // The open list is found back by name, since the rows are made anew and pointers to the old
    // ones are gone after the clear.
    const QString open = m_open ? m_open->lijst.naam : QString();
    QList<eigenlijst::GeenLijst> geenLijst;
    m_lijsten = eigenlijst::zoek(m_gedeeld.opslag.woordlijstMappen(), m_gedeeld.opslag.eigenWoordlijstMap(), &geenLijst);
    // Emptying and refilling the tree changes its current item. Until the flag is lowered, the
    // handler in bouw() leaves the open list and its text alone.
    m_wissel = true;
    m_boom->clear();
    QTreeWidgetItem *terug = nullptr;
    for (const eigenlijst::Lijst &l : m_lijsten) {
        eigenlijst::Inhoud inhoud;
        QString reden;
        // Each file is read here for its word count. One that cannot be read keeps its row, with
        // "?" as the count and the reason as tooltip, so it can still be selected, renamed or
        // deleted where the folder allows it.
        const bool gelezen = eigenlijst::lees(l.pad, inhoud, &reden);
        auto *item = new QTreeWidgetItem(m_boom, {l.naam, plekTekst(plekVan(l, m_gedeeld.opslag), false),
                                                  gelezen ? QString::number(inhoud.woorden.size()) : QStringLiteral("?")});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, tipTekst(QDir::toNativeSeparators(l.pad)));
        item->setToolTip(1, tipTekst(QDir::toNativeSeparators(l.map)));
        item->setToolTip(2, gelezen ? QStringLiteral("%1 die het spel speelt").arg(woordenTekst(int(inhoud.woorden.size())))
                                    : tipTekst(reden));
        // kiesLijst(), openItem() and the next reload recognise a row by this value, not by the
        // text in its column.
        item->setData(0, Qt::UserRole, l.naam);
        if (l.naam == open)
            terug = item;
    }
    // Puts the selection back without opening the list again, so unsaved text in the box and its
    // undo history survive a reload.
    if (terug)
        m_boom->setCurrentItem(terug);
    m_wissel = false;
    // The open list has no row any more, for instance because its file was removed elsewhere. It
    // is let go here, and toonOpen() at the end empties the box, including text that was not
    // saved. A caller that renames a list must therefore update m_open before reloading.
    if (m_open && !terug)
        m_open.reset();

    // A folder of lists that is a file holds none: said, so the grown-up knows where they went.
    QStringList problemen;
    for (const QString &map : m_gedeeld.opslag.woordlijstMappen()) {
        // A folder that does not exist is no problem and gives no message; there are simply no
        // lists in it yet.
        const QFileInfo f(map);
        if (f.exists() && !f.isDir())
            problemen << QStringLiteral("De lijstenmap %1 is een bestand, geen map: daar kunnen geen lijsten staan.")
                             .arg(QDir::toNativeSeparators(map));
    }
    // A file whose name the window cannot show as a list's is no list; it is
    // named (readably) with the reason, so the grown-up knows where it went.
    if (!geenLijst.isEmpty()) {
        problemen << (geenLijst.size() == 1
                          ? QStringLiteral("Dit bestand is geen lijst, want de naam kan dat niet zijn (geef het een "
                                           "andere naam om het als lijst te gebruiken):")
                          : QStringLiteral("Deze bestanden zijn geen lijst, want hun naam kan dat niet zijn (geef ze "
                                           "een andere naam om ze als lijst te gebruiken):"));
        // Where each lies is in the tooltip, with every one of them.
        QStringList tip;
        // With five such files the first three get a line of their own, followed by one saying
        // that there are 2 others, while the tooltip names all five with their folders.
        for (qsizetype i = 0; i < geenLijst.size(); ++i) {
            const eigenlijst::GeenLijst &g = geenLijst[i];
            if (i < kMaxGenoemd)
                problemen << QStringLiteral("\u2022 %1: %2").arg(leesbareNaam(g.bestand), g.reden);
            tip << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(QDir(g.map).filePath(leesbareNaam(g.bestand))),
                                                g.reden);
        }
        if (geenLijst.size() > kMaxGenoemd)
            problemen << QStringLiteral("\u2022 en nog %1 andere").arg(geenLijst.size() - kMaxGenoemd);
        m_mapMelding->setToolTip(tipTekst(tip.join(QLatin1Char('\n'))));
    } else {
        m_mapMelding->setToolTip(QString());
    }
    m_mapMelding->setText(problemen.join(QLatin1Char('\n')));
    m_mapMelding->setVisible(!problemen.isEmpty());
    // With a list still open the box is left as it is. Calling this regardless would read the file
    // again and replace what the user was typing.
    if (!m_open)
        toonOpen();
}

// Opens a list by name for the tab's own methods. True means the list is open afterwards, also
// when it already was; false means there is no row with that name or the user chose to stay with
// the unsaved text.
bool LijstenTab::kiesLijst(const QString &naam)
{
    for (int i = 0; i < m_boom->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_boom->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() != naam)
            continue;
        if (m_open && m_open->lijst.naam == naam)
            return true;
        // Asked before the selection moves, so after a refusal the tree needs no putting back.
        if (!magDoor())
            return false;
        // The handler must not react to this selection: it would open the list through the path
        // that asks the user. The call below does the opening instead.
        m_wissel = true;
        m_boom->setCurrentItem(item);
        m_wissel = false;
        // The second argument says the question about unsaved changes has been dealt with. After
        // "do not save" the text is still marked as changed, so openItem() would otherwise ask a
        // second time.
        openItem(item, true);
        return true;
    }
    return false;
}

// Opens the list of a row. A click comes here with the selection already moved and the question
// still to be asked; kiesLijst() has asked it and passes `gevraagd` as true.
void LijstenTab::openItem(QTreeWidgetItem *item, bool gevraagd)
{
    const QString naam = item->data(0, Qt::UserRole).toString();
    // Selecting the row of the open list changes nothing. Going on would reload the file over the
    // text in the box.
    if (m_open && m_open->lijst.naam == naam)
        return;
    if (!gevraagd && !magDoor()) {
        // Back to the list that stays open.
        m_wissel = true;
        for (int i = 0; i < m_boom->topLevelItemCount(); ++i) {
            if (m_open && m_boom->topLevelItem(i)->data(0, Qt::UserRole).toString() == m_open->lijst.naam)
                m_boom->setCurrentItem(m_boom->topLevelItem(i));
        }
        m_wissel = false;
        return;
    }
    const auto l = std::find_if(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &x) { return x.naam == naam; });
    if (l == m_lijsten.cend())
        return;
    // Whether a list may be changed follows from its folder. The state of the file is left empty
    // here and filled in by toonOpen(), once the bytes have been read.
    m_open = Open{*l, {}, plekVan(*l, m_gedeeld.opslag) != Plek::Iedereen};
    toonOpen();
}

// Brings the box, the heading and the notice in line with m_open, reading the file anew. Whatever
// stood in the box is replaced, so callers settle unsaved changes first or have let go of the
// list.
void LijstenTab::toonOpen()
{
    QString tekst;
    QString leesFout;
    if (m_open) {
        QByteArray bytes;
        QString reden;
        // What the window shows is the whole file, as it was typed; the game's
        // reading limits are marks on the lines beyond them.
        if (eigenlijst::leesBestand(m_open->lijst.pad, kMaxTonen, bytes, &reden)) {
            tekst = eigenlijst::decodeer(bytes);
            // A save checks the file is still what was shown. (A file too
            // large to show whole is never saved over.)
            m_open->stand = eigenlijst::standVan(bytes);
        } else {
            leesFout = reden;
        }
    }
    m_vak->zetTekst(tekst);
    // Filling the box is not an edit by the user. Left marked as changed, a list just opened would
    // make magDoor() ask whether to save it.
    m_vak->document()->setModified(false);
    // The read above takes no more than kMaxTonen bytes and does not tell whether more followed,
    // so the size is asked of the file itself.
    const bool teGroot = m_open && QFileInfo(m_open->lijst.pad).size() > kMaxTonen;
    // All four must hold: a list is open, its folder allows changes, it was read, and it is shown
    // whole. Everything that saves goes by the box's read-only state set from this.
    const bool schrijfbaar = m_open && m_open->schrijfbaar && leesFout.isEmpty() && !teGroot;
    m_vak->setReadOnly(!schrijfbaar);
    m_vak->setEnabled(m_open.has_value());
    if (!m_open) {
        m_kop->setText(m_lijsten.isEmpty() ? QStringLiteral("Nog geen lijsten. Maak er een met \"Nieuw\u2026\".")
                                           : QStringLiteral("Kies een lijst."));
        m_kop->setToolTip(QString());
        m_alleenLezen->hide();
        m_kopieer->hide();
    } else {
        werkKopBij();
        // One notice is shown, the most pressing first: a file that cannot be read, then one that
        // is too large, then a folder that is read-only here. A large file in a shared folder thus
        // gets the message about its size.
        if (!leesFout.isEmpty()) {
            m_alleenLezen->setText(QStringLiteral("Deze lijst kan niet gelezen worden: %1.").arg(leesFout));
        } else if (teGroot) {
            m_alleenLezen->setText(QStringLiteral("Dit bestand is te groot om hier te veranderen (%1 KB); hier staat "
                                                  "het begin. Het spel speelt alleen de hele regels van het begin: "
                                                  "hoogstens %2 regels en %3 KB.")
                                       .arg(QFileInfo(m_open->lijst.pad).size() / 1024)
                                       .arg(eigenlijst::MaxRegels)
                                       .arg(eigenlijst::MaxBytes / 1024));
        } else if (!m_open->schrijfbaar) {
            m_alleenLezen->setText(QStringLiteral("Deze lijst is voor iedereen op deze computer en kan hier niet "
                                                  "veranderd worden. Maak er een kopie van om haar aan te passen."));
        }
        m_alleenLezen->setVisible(!schrijfbaar);
        // Offered where a copy helps: the list is whole and readable but belongs to everyone. A
        // file that is too large would lose its end in the copy.
        m_kopieer->setVisible(!m_open->schrijfbaar && leesFout.isEmpty() && !teGroot);
    }
    werkStatusBij();
}

// Needs an open list. It stands apart from toonOpen() so that hernoemLijst() can refresh the
// heading without loading the text again.
void LijstenTab::werkKopBij()
{
    // Where the list lies, in words; the folder itself for whoever looks for it.
    m_kop->setText(QStringLiteral("%1 (%2)").arg(m_open->lijst.naam,
                                                 plekTekst(plekVan(m_open->lijst, m_gedeeld.opslag), true)));
    m_kop->setToolTip(tipTekst(QDir::toNativeSeparators(m_open->lijst.map)));
}

void LijstenTab::werkStatusBij()
{
    const bool open = m_open.has_value();
    const bool schrijfbaar = open && !m_vak->isReadOnly();
    QString s = open ? statusTekst(m_vak->nazicht()) : QString();
    if (open) {
        // Blocks count from 0 and the user's lines from 1: with the cursor in the third line the
        // reason of block 2 is looked up and shown as "Regel 3". A line without a reason adds
        // nothing.
        const QString reden = m_vak->reden(m_vak->textCursor().blockNumber());
        if (!reden.isEmpty())
            s += QStringLiteral("\nRegel %1: %2").arg(m_vak->textCursor().blockNumber() + 1).arg(reden);
    }
    m_status->setText(s);
    const bool gewijzigd = heeftWijzigingen();
    // The button follows unsaved changes, while the menu action below stays available for any list
    // that can be changed here; saving an unchanged list writes the same text again.
    m_bewaarKnop->setEnabled(schrijfbaar && gewijzigd);
    m_acties.bewaar->setEnabled(schrijfbaar);
    // Renaming and deleting go by the folder, not by the box: a list of the user's own that is too
    // large or unreadable has a read-only box, yet can still get another name or be removed.
    m_acties.hernoem->setEnabled(open && m_open->schrijfbaar);
    m_acties.verwijder->setEnabled(open && m_open->schrijfbaar);
    m_hernoemKnop->setEnabled(open && m_open->schrijfbaar);
    m_verwijderKnop->setEnabled(open && m_open->schrijfbaar);
    m_acties.kopieer->setEnabled(open && !m_open->schrijfbaar);
    m_acties.plak->setEnabled(schrijfbaar);
    emit staatVeranderd();
}

std::optional<eigenlijst::Lijst> LijstenTab::openLijst() const
{
    return m_open ? std::optional(m_open->lijst) : std::nullopt;
}

// Stricter than the folder's answer alone: a list in the user's own folder that was not read, or
// is shown in part, is not writable either. bewaar() relies on this to keep a partial text from
// replacing the whole file.
bool LijstenTab::openIsSchrijfbaar() const
{
    return m_open && m_open->schrijfbaar && !m_vak->isReadOnly();
}

bool LijstenTab::heeftWijzigingen() const
{
    return m_open && m_vak->document()->isModified();
}

// Asks what to do with unsaved text before it is replaced. True means the caller may go on, so
// after choosing to save it is the result of bewaar() that counts: a failed save keeps the user
// where the text is.
bool LijstenTab::magDoor()
{
    if (!heeftWijzigingen())
        return true;
    switch (m_gedeeld.dialogen.bewaren(window(), vensterTitel(),
                                       QStringLiteral("De lijst '%1' is veranderd.\nWilt u de veranderingen bewaren?")
                                           .arg(m_open->lijst.naam))) {
    case Dialogen::Bewaren::Bewaren: return bewaar();
    case Dialogen::Bewaren::NietBewaren: return true;
    case Dialogen::Bewaren::Annuleren: return false;
    }
    return false;
}

// Writes the box to the open list's file, provided that file is still as it was when shown. False
// covers a list that cannot be changed here, a user who leaves the other window's version alone,
// and a failed write; in each case the text stays in the box.
bool LijstenTab::bewaar()
{
    if (!openIsSchrijfbaar())
        return false;
    const QByteArray bytes = eigenlijst::naarBestand(m_vak->tekst());
    QString reden;
    eigenlijst::Bewaard uit = eigenlijst::bewaar(m_open->lijst.pad, bytes, m_open->stand, &reden);
    if (uit == eigenlijst::Bewaard::Ingehaald) {
        const bool toch = m_gedeeld.dialogen.jaNee(
            window(), vensterTitel(),
            QStringLiteral("De lijst '%1' is intussen in een ander venster bewaard.\n\n"
                           "Ja: uw tekst komt in de plaats van die andere.\n"
                           "Nee: de lijst blijft zoals het andere venster hem bewaarde; uw tekst blijft hier staan.")
                .arg(m_open->lijst.naam));
        if (!toch)
            return false;
        // Tries again against the file as it is now instead of dropping the check. If yet another
        // save slips in between, this attempt is refused as well and the message below says so.
        uit = eigenlijst::bewaar(m_open->lijst.pad, bytes, eigenlijst::stand(m_open->lijst.pad), &reden);
    }
    if (uit != eigenlijst::Bewaard::Ja) {
        meld(vensterTitel(),
             QStringLiteral("De lijst '%1' is niet bewaard: %2.\nUw tekst staat nog in het venster.")
                 .arg(m_open->lijst.naam, reden),
             true);
        return false;
    }
    // From here on the file holds these bytes. With the old state kept, the next save would take
    // this one for a change by another window.
    m_open->stand = eigenlijst::standVan(bytes);
    m_vak->document()->setModified(false);
    const Nazicht n = m_vak->nazicht();
    // Updates the count in the row directly; reading all lists again for one number is not needed.
    // The open list is the selected row.
    if (QTreeWidgetItem *item = m_boom->currentItem())
        item->setText(2, QString::number(n.woorden));
    emit gemeld(QStringLiteral("'%1' bewaard: %2").arg(m_open->lijst.naam, statusTekst(n)));
    werkStatusBij();
    return true;
}

// Returns the user's own list folder, made if needed, or an empty string after telling the user
// why it cannot be used. Callers stop on the empty string without a message of their own.
QString LijstenTab::eigenMapKlaar()
{
    const QString map = m_gedeeld.opslag.eigenWoordlijstMap();
    const QFileInfo info(map);
    // Checked apart from making the folder, so the user hears that a file is in the way, which is
    // something to act on, and not just that it failed.
    if (info.exists() && !info.isDir()) {
        meld(vensterTitel(),
             QStringLiteral("Uw lijsten horen in de map\n%1\nmaar daar staat een bestand met die naam.\n"
                            "Verplaats of hernoem dat bestand; er is niets veranderd.")
                 .arg(QDir::toNativeSeparators(map)),
             true);
        return {};
    }
    // Makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(map)) {
        meld(vensterTitel(),
             QStringLiteral("De map voor uw lijsten kan niet gemaakt worden:\n%1").arg(QDir::toNativeSeparators(map)),
             true);
        return {};
    }
    return map;
}

// Asks for a name until it is usable or the user cancels, which gives nullopt. With
// `nietBijAnderen` the name must differ from the lists in every folder; without it, just from the
// files in `map`.
std::optional<QString> LijstenTab::vraagNieuweNaam(const QString &vraagTitel, const QString &voorstel,
                                                      const QString &map, bool nietBijAnderen)
{
    QString naam = voorstel;
    for (;;) {
        const std::optional<QString> antwoord =
            m_gedeeld.dialogen.naam(window(), vraagTitel, QStringLiteral("Naam van de lijst:"), naam);
        if (!antwoord)
            return std::nullopt;
        // The refused name comes back in the next question, so the user can correct it instead of
        // typing it all again.
        naam = *antwoord;
        QString waarom = eigenlijst::waaromGeenNaam(naam);
        if (waarom.isEmpty()) {
            const bool bijAnderen = nietBijAnderen
                && std::any_of(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &l) { return l.naam == naam; });
            // The file is looked for as well, because a list made since the last reload is not in
            // m_lijsten yet. This gives an early answer; schrijfNieuw() still guards against a
            // file that appears afterwards.
            if (bijAnderen || QFileInfo::exists(QDir(map).filePath(eigenlijst::bestandsnaam(naam))))
                waarom = QStringLiteral("er is al een lijst met die naam");
        }
        if (waarom.isEmpty())
            return naam;
        meld(vraagTitel, QStringLiteral("Die naam kan niet: %1.").arg(waarom), true);
    }
}

bool LijstenTab::schrijfNieuw(const QString &pad, const QByteArray &bytes)
{
    QString reden;
    // Saved only while no file has that name: one made meanwhile by another window stays.
    const eigenlijst::Bewaard uit = eigenlijst::bewaar(pad, bytes, eigenlijst::Stand{}, &reden);
    if (uit == eigenlijst::Bewaard::Ja)
        return true;
    // Gives the reason in terms of a new list: here being overtaken means that a file with this
    // name now exists.
    if (uit == eigenlijst::Bewaard::Ingehaald)
        reden = QStringLiteral("er is intussen een lijst met die naam gemaakt");
    meld(vensterTitel(), QStringLiteral("De lijst is niet gemaakt: %1.").arg(reden), true);
    return false;
}

bool LijstenTab::nieuweLijst()
{
    // Comes before the other questions, since a new list takes the place of the text in the box.
    // maakUitSpel() and importeer() begin the same way.
    if (!magDoor())
        return false;
    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    const std::optional<QString> naam = vraagNieuweNaam(QStringLiteral("Nieuwe lijst"), QString(), map, true);
    if (!naam || !schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), QByteArray()))
        return false;
    // Lets go of the old list before reloading. If the user chose not to save, the box is still
    // marked as changed, and kiesLijst() would ask the same question again; now the reload empties
    // the box and the new list opens at once.
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    emit wilInBeeld();
    m_vak->setFocus();
    return true;
}

// Renames the open list's file within its own folder. Unsaved changes need no question, because
// the text stays in the box and can be saved under the new name.
bool LijstenTab::hernoemLijst()
{
    if (!m_open || !m_open->schrijfbaar)
        return false;
    const QString map = QFileInfo(m_open->lijst.pad).absolutePath();
    QString naam = m_open->lijst.naam;
    for (;;) {
        const std::optional<QString> antwoord = m_gedeeld.dialogen.naam(
            window(), QStringLiteral("Naam wijzigen"), QStringLiteral("Nieuwe naam van de lijst:"), naam);
        // Confirming the present name counts as cancelling. Without this it would be refused
        // below, as the open list is itself among the names in use.
        if (!antwoord || *antwoord == m_open->lijst.naam)
            return false;
        naam = *antwoord;
        QString waarom;
        QString nieuwPad;
        // The known names are compared first, in all folders; then hernoem() tries the file itself
        // and fills in the reason when it fails. After a refusal the question returns with the
        // name just typed.
        if (std::any_of(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &l) { return l.naam == naam; }))
            waarom = QStringLiteral("er is al een lijst met die naam");
        else if (eigenlijst::hernoem(m_open->lijst.pad, naam, &nieuwPad, &waarom))
            break;
        meld(QStringLiteral("Naam wijzigen"), QStringLiteral("Die naam kan niet: %1.").arg(waarom), true);
    }
    // The text in the box, changed or not, stays as it is: only the name moved.
    m_open->lijst.naam = naam;
    m_open->lijst.pad = QDir(map).filePath(eigenlijst::bestandsnaam(naam));
    // m_open must carry the new name by now: the reload looks for it among the rows, and with the
    // old name it would find none, let go of the list and empty the box.
    laadLijsten();
    werkKopBij();
    werkStatusBij();
    return true;
}

bool LijstenTab::verwijderLijst()
{
    if (!m_open || !m_open->schrijfbaar)
        return false;
    const QString naam = m_open->lijst.naam;
    // This one question also covers unsaved text, so magDoor() is not called. The word count is
    // that of the box as it stands, which may differ from the saved file.
    if (!m_gedeeld.dialogen.jaNee(window(), QStringLiteral("Lijst verwijderen"),
                                  QStringLiteral("De lijst '%1' (%2) verwijderen?\nDit kan niet ongedaan gemaakt worden.")
                                      .arg(naam, woordenTekst(m_vak->nazicht().woorden))))
        return false;
    QString reden;
    if (!eigenlijst::verwijder(m_open->lijst.pad, &reden)) {
        meld(QStringLiteral("Lijst verwijderen"), reden, true);
        return false;
    }
    // Done once the file is really gone; after a failure the list stays open with its text.
    // Letting go here also prevents a question about saving the deleted list when the first
    // remaining one opens.
    m_open.reset();
    laadLijsten();
    if (!m_lijsten.isEmpty())
        kiesLijst(m_lijsten.first().naam);
    emit gemeld(QStringLiteral("'%1' verwijderd").arg(naam));
    return true;
}

bool LijstenTab::kopieerNaarEigen()
{
    // Copying is for lists that cannot be changed where they are. The question about unsaved text
    // comes last, so it is not asked when the copy is ruled out anyway.
    if (!m_open || m_open->schrijfbaar || QFileInfo(m_open->lijst.pad).size() > kMaxTonen || !magDoor())
        return false;
    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    // The original's name is proposed, and it is in m_lijsten already. Checking against all lists
    // would refuse the proposal itself, so just the user's own folder counts: "dieren" for
    // everyone may get an own copy called "dieren".
    const std::optional<QString> naam =
        vraagNieuweNaam(QStringLiteral("Kopi\u00ebren naar mijn lijsten"), m_open->lijst.naam, map, false);
    if (!naam)
        return false;
    // A copy of the file as it is, byte for byte, so nothing in it changes on the way.
    QByteArray bytes;
    QString reden;
    if (!eigenlijst::leesBestand(m_open->lijst.pad, kMaxTonen, bytes, &reden)) {
        meld(vensterTitel(), QStringLiteral("De lijst kan niet gelezen worden: %1.").arg(reden), true);
        return false;
    }
    if (!schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), bytes))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    return true;
}

bool LijstenTab::importeer()
{
    if (!magDoor())
        return false;
    const QString bron = m_gedeeld.dialogen.openBestand(window(), QStringLiteral("Lijst importeren"),
                                                        QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    if (bron.isEmpty())
        return false;
    const QFileInfo info(bron);
    QByteArray bytes;
    QString reden;
    // Asks for one byte more than a list may hold, so a file that is too long can be told from one
    // that fits exactly.
    if (!eigenlijst::leesBestand(bron, eigenlijst::MaxBytes + 1, bytes, &reden)) {
        meld(QStringLiteral("Lijst importeren"),
             QStringLiteral("%1 is niet ge\u00efmporteerd: %2.").arg(QDir::toNativeSeparators(bron), reden),
             true);
        return false;
    }
    // Only what the game would read is taken, by the game's own reader: its
    // first whole lines, every one of them as it stands.
    const eigenlijst::Inhoud inhoud = eigenlijst::uitBytes(bytes);
    const QString tekst = inhoud.regels.join(QLatin1Char('\n'));

    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    // Drops the last extension only: "week 12.3.txt" proposes "week 12.3". A file name that cannot
    // be a list's name gives an empty proposal, not an error, since the user chooses the name
    // next.
    QString voorstel = info.completeBaseName();
    if (!eigenlijst::waaromGeenNaam(voorstel).isEmpty())
        voorstel.clear();
    const std::optional<QString> naam = vraagNieuweNaam(QStringLiteral("Lijst importeren"), voorstel, map, true);
    if (!naam || !schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), eigenlijst::naarBestand(tekst)))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    // Told after the list has been made and opened, as information and not as a failure: what
    // fitted has been taken over, and the source file is left as it was.
    if (inhoud.afgekapt) {
        meld(QStringLiteral("Lijst importeren"),
             QStringLiteral("Het bestand is groter dan een lijst kan zijn (het spel leest hoogstens %1 regels "
                            "en %2 KB).\nAlleen de eerste %3 regels zijn overgenomen in '%4'.")
                 .arg(eigenlijst::MaxRegels)
                 .arg(eigenlijst::MaxBytes / 1024)
                 .arg(inhoud.regels.size())
                 .arg(*naam),
             false);
    }
    return true;
}

bool LijstenTab::maakUitSpel()
{
    const QString titel = QStringLiteral("Lijst maken uit de woorden van het spel");
    if (!magDoor())
        return false;
    const QList<QStringList> lijsten = spelWoorden(m_gedeeld.paden);
    // One filled list is enough to go on. When all are empty there is nothing to choose from, and
    // the message names the folder where the game's data was looked for.
    if (std::all_of(lijsten.cbegin(), lijsten.cend(), [](const QStringList &l) { return l.isEmpty(); })) {
        meld(titel, QStringLiteral("De woordlijsten van het spel zijn niet gevonden in %1.")
                        .arg(QDir::toNativeSeparators(m_gedeeld.paden.data(QString()))),
             true);
        return false;
    }
    LijstMaker maker(lijsten, window());
    neemSchaalOver(&maker, window());
    // The dialog is a local object that outlives this call, so its choices can still be read
    // below. Cancelling leaves the disk untouched.
    if (m_gedeeld.dialogen.voerUit(maker) != QDialog::Accepted)
        return false;
    EchtToeval toeval;
    const QStringList woorden = spelling::kies(lijsten, maker.keuze(), toeval);
    // The choices may leave no words at all. Stopping here avoids an empty list, and comes before
    // the user's folder is made or a name is asked.
    if (woorden.isEmpty())
        return false;
    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    // The proposed name is based on the number of words really picked, which is known by now, and
    // not on the number asked for.
    const std::optional<QString> naam = vraagNieuweNaam(titel, maker.voorstel(int(woorden.size())), map, true);
    if (!naam
        || !schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)),
                         eigenlijst::naarBestand(woorden.join(QLatin1Char('\n')))))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    emit wilInBeeld();
    m_vak->setFocus();
    emit gemeld(QStringLiteral("'%1' gemaakt: %2").arg(*naam, woordenTekst(int(woorden.size()))));
    return true;
}

} // namespace beheer
