// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tab of the grown-up's window. The window tells a tab when it comes into
// view (getoond), asks every tab about unsaved changes before it closes, and
// shows what a tab reports (gemeld) in its status bar. A tab makes its
// controls and reads what it shows when it is first shown, not before.
//
// Fonts follow the window's scale: a tab's column heads are given the window's
// font whenever it changes (they would keep the application's).

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace beheer {

struct Gedeeld;

class Tab : public QWidget {
    Q_OBJECT
public:
    Tab(Gedeeld &gedeeld, const char *naam, QWidget *ouder = nullptr);

    // The tab comes into view (again).
    virtual void getoond() {}
    // Unsaved changes: asked about; true when the window may go on (saved,
    // thrown away, or nothing to ask).
    virtual bool magDoor() { return true; }
    virtual bool heeftWijzigingen() const { return false; }

signals:
    // A short note for the window's status bar: something done.
    void gemeld(const QString &tekst);
    // The tab has something to show at once (a list just made): the window brings it into view.
    void wilInBeeld();

protected:
    void changeEvent(QEvent *e) override;
    // A message with OK, over the window; `fout`: something went wrong.
    void meld(const QString &titel, const QString &tekst, bool fout = true);
    // The tab's column heads in its own font.
    void zetKopLetters();

    Gedeeld &m_gedeeld;
};

// Builders the tabs share.
// A label of plain text (names come from outside: never markup), wrapped.
QLabel *maakTekst(QWidget *ouder, const char *naam, const QString &tekst = {});
// A read-only table: its first column stretches, the others take their text's width.
QTableWidget *maakTabel(QWidget *ouder, const char *naam, const QStringList &koppen);
QTableWidgetItem *cel(const QString &tekst, bool getal = false);
// "1 woord", "3 woorden".
QString woordenTekst(int n);
// Text from outside as the window shows it: an invisible character (a control,
// a line separator, a bidirectional override) as "?".
QString leesbaar(const QString &tekst);
// A tooltip that holds text from outside (a name, a file's name, a path): Qt
// takes a tooltip that looks like markup as markup, this one shows as it stands.
QString tipTekst(const QString &tekst);
// A child's name as the records give it, as the window shows it: an invisible
// character as "?", and a name at the records' cut (a longer one is read cut
// there) with an ellipsis after it.
QString toonNaam(const QString &speler);

} // namespace beheer
