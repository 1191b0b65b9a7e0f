// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a child's spelling goes wrong, and the class's, as the grown-up's
// window shows them: plain figures and Dutch sentences, without a widget, so
// that a view, a printed overview and a test all read the same thing.
//
// Read from a Lezer of the caller's thread (a reader belongs to the thread
// that made it). The sentences lead with what a teacher acts on: the mistake
// that comes back most ("Sara verwart ei en ij"), then the category to
// practise and the time practised.

#include "lezer.h"

#include <QDate>
#include <QList>
#include <QString>

namespace beheer {

// The choices in the order a window offers them.
QList<Periode> perioden();
// "Deze week", "Vier weken", "Alles": the choice's own text.
QString periodeNaam(Periode p);

// "ei/ij-woorden", "klankgroepwoorden met korte klank": a category's name for many words.
QString meervoud(spelling::Categorie c);

// What a child does, said after its name ("Sara verwart ei en ij"): the two
// ways of one confusion share a sentence. Empty for what a sentence cannot
// name as a habit (anders, niets ingetikt).
QString zinVoor(spelling::Verwarring v);

// "12 min", "< 1 min", "0 min": a table's cell.
QString minutenKort(qint64 ms);
// "38 minuten", "1 minuut", "minder dan een minuut", "geen tijd": in a sentence.
QString minutenLang(qint64 ms);

// One child's spelling and time practised in a period ending with the week of `vandaag`.
struct KindSpelling {
    QString speler;
    Periode periode = Periode::VierWeken;
    QDate vandaag;
    SpellingCijfers cijfers;
    // The period's weeks, newest first: every week of it (those not played
    // with nothing), or for Alles the weeks played.
    QList<WeekTijd> weken;
    int reeksen() const;
    qint64 ms() const;
};
KindSpelling leesKindSpelling(const Lezer &lezer, const QString &speler, Periode periode, QDate vandaag);

// The mistake that comes back most in a period, both ways of it together
// (ei voor ij and ij voor ei), named only when it came back (at least twice).
struct Gewoonte {
    QString zin;             // "verwart ei en ij"
    int aantal = 0;
    QStringList voorbeelden; // "fijn → fein": each way's latest in turn, at most three
};
std::optional<Gewoonte> gewoonte(const QList<spelling::VerwarringTelling> &verwarringen);

// The category to practise: the one most wrong, at least three times (as the
// game offers "oefen: ..."); none when no category went wrong that often.
std::optional<spelling::CategorieTelling> teOefenen(const QList<spelling::CategorieTelling> &categorieen);

// "Sara verwart ei en ij (fijn → fein, trein → trijn)": the line the eye finds first.
QString kop(const KindSpelling &k);
// "Om te oefenen: ei/ij-woorden (6 van de 9 fout). Geoefend in de laatste vier weken: 38 minuten."
QString onderKop(const KindSpelling &k);

// The class's spelling in a period.
struct KlasSpelling {
    Periode periode = Periode::VierWeken;
    GroepsSpelling cijfers;
    // The files its reader could not read (read apart from the window's own reader).
    QList<NietGelezen> nietGelezen;
};
KlasSpelling leesKlasSpelling(const Lezer &lezer, Periode periode, QDate vandaag);
// "In de klas gaat het vaakst mis: ei/ij-woorden (12 keer fout), ..."
QString klasKop(const KlasSpelling &k);

// The time each child practised in the week of `vandaag` and the week before.
struct KindTijd {
    qint64 dezeWeekMs = 0;
    qint64 vorigeWeekMs = 0;
};
QHash<QString, KindTijd> leesGroepTijd(const Lezer &lezer, QDate vandaag);

// What the time practised counts, for a tooltip (the guide says the same).
QString tijdUitleg();

} // namespace beheer
