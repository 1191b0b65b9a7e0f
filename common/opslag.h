// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the grown-ups' data lives: own word lists and the records of every
// exercise. Worked out once per run from what the environment says (the Bron);
// tests build a Bron by hand.
//
// Without a class folder everything is per user, under the user's data folder
// ($XDG_DATA_HOME/tuimel). An administrator may name a class folder in
// tuimel.conf (key "klasmap"), found in the XDG configuration folders
// (~/.config/tuimel/tuimel.conf over /etc/xdg/tuimel/tuimel.conf). When that
// folder is there and can be written, word lists saved by the grown-up's window
// and the records go there, each computer in a file of its own; when it is named
// but cannot be used, the records stay on this computer and the constructor says
// why, once, on standard error.

#include <QString>
#include <QStringList>

class Opslag {
public:
    struct Bron {
        // QStandardPaths::writableLocation(AppDataLocation): $XDG_DATA_HOME/tuimel.
        QString eigenMap;
        // "<each of $XDG_DATA_DIRS>/tuimel", in order.
        QStringList systeemMappen;
        // The class folder named in tuimel.conf; empty without one.
        QString klasMap;
        // This computer's name (QSysInfo::machineHostName()).
        QString hostnaam;
    };

    // Reads the XDG folders, tuimel.conf and the host name. The first
    // configuration folder whose tuimel/tuimel.conf holds the key "klasmap"
    // decides, so a user's own file can name another class folder or, with an
    // empty value, none.
    static Bron uitOmgeving();

    explicit Opslag(Bron bron);

    const Bron &bron() const { return m_bron; }

    // A class folder is named and reachable: it exists, is a folder, and this
    // user may write in it (and in its verslagen folder, when that exists).
    bool klasGebruikt() const { return m_klasGebruikt; }
    // Why a named class folder is not used; empty when it is used or none is named.
    QString klasProbleem() const { return m_klasProbleem; }

    // Own word lists, in order of precedence: <eigen>/woordlijsten,
    // <klas>/woordlijsten (when used), <each systeem>/woordlijsten.
    QStringList woordlijstMappen() const;
    // Where the grown-up's window saves lists: the class folder's when it is
    // used, else the user's own.
    QString eigenWoordlijstMap() const;
    // The database this computer writes: <klas>/verslagen/<safe host>.sqlite
    // when the class folder is used, else <eigen>/verslag.sqlite.
    QString verslagBestand() const;
    // The database of this user's own records: <eigen>/verslag.sqlite.
    QString eigenVerslagBestand() const;
    // Every database the grown-up's window reads: <eigen>/verslag.sqlite when
    // it exists, then <klas>/verslagen/*.sqlite in name order when a class
    // folder is named and that folder can be read (even when this user may not
    // write there).
    QStringList verslagBestanden() const;
    // Where the writer keeps what it could not commit at the end, for the next
    // start: in the user's own folder, named after verslagBestand().
    QString wachtBestand() const;
    // Where removal notes lie: <klas>/verwijderd; empty without a class folder,
    // and for one that is refused outright (a relative path, a system folder).
    QString verwijderMap() const;

    // A file name made from a host name that no host name can turn into a path:
    // only a-z, 0-9, '-' and '_' (no '/', no '.', so no ".." and no leading
    // dot, and no leading '-'), at most 64 characters. Every other character is
    // written as '_' and the two hex digits of each of its UTF-8 bytes, capitals
    // too (a class folder may lie on a file system that ignores case), so
    // distinct names stay distinct. A name that would grow longer keeps its
    // first 40 characters and adds "_h" and 20 hex digits of its SHA-256; an
    // empty one becomes "_leeg". Neither can come out of another name, as '_'
    // is otherwise always followed by two hex digits.
    // A host name that would come out as a name Windows keeps for a device
    // ("con", "nul", "com1", ...) has its first letter written out too ("_63on").
    static QString veiligeNaam(const QString &host);

    // A folder for a class folder (verslagen, verwijderd), made when missing:
    // with the class folder's group, and its group's rights (write included)
    // and set-group bit, so that every pupil's login can write in it. False
    // with the reason when it cannot be made, or is there as a link or no
    // folder (nothing in a class folder is followed out of it).
    static bool maakKlasMap(const QString &map, QString *reden);
    // A file just made in a class folder's folder: the folder's group, and
    // group write when the folder has it.
    static void deelMetKlas(const QString &bestand);
    // A system folder ("/", "/etc", "C:\Windows" and the like), never a class
    // folder even when it can be written (as root).
    static bool isSysteemMap(const QString &map);
    // Whether Windows takes a file of this name for a device, whatever follows
    // the first dot: CON, PRN, AUX, NUL, COM0-9, LPT0-9 (also with ¹²³), CONIN$,
    // CONOUT$, in any case, spaces before the dot ignored ("nul .txt").
    static bool isApparaatNaam(const QString &naam);

private:
    Bron m_bron;
    bool m_klasGebruikt = false;
    QString m_klasProbleem;
};
