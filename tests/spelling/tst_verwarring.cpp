// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong in an answer: the typical mistakes of a child named, the
// place of each in word and answer, and what is too far off to name.

#include "verwarring.h"

#include <QTest>

using namespace spelling;

class TstVerwarring : public QObject {
    Q_OBJECT
private slots:
    void soorten_data();
    void soorten();
    void plaatsen();
    void sleutels_blijven();
};

void TstVerwarring::soorten_data()
{
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QStringList>("verwacht");
    auto rij = [](const char *w, const char *a, QStringList v) {
        QTest::newRow(qPrintable(QString::fromUtf8(w) + QStringLiteral(" / ") + QString::fromUtf8(a)))
            << QString::fromUtf8(w) << QString::fromUtf8(a) << v;
    };
    // The mistakes a teacher sees most.
    rij("fijn", "fein", {"ei-voor-ij"});
    rij("reis", "rijs", {"ij-voor-ei"});
    rij("trein", "trijn", {"ij-voor-ei"});
    rij("fijn", "fyn", {"y-voor-ij"});
    rij("bomen", "boomen", {"twee-voor-een"});
    rij("bommen", "bomen", {"een-voor-twee"});
    rij("hond", "hont", {"t-voor-d"});
    rij("kat", "kad", {"d-voor-t"});
    rij("krab", "krap", {"p-voor-b"});
    rij("lelijk", "lelluk", {"twee-voor-een", "luk-voor-lijk"});
    rij("lelijk", "leluk", {"luk-voor-lijk"});
    rij("schrijven", "scrijven", {"letter-weg"});
    rij("koud", "kaud", {"au-voor-ou"});
    rij("saus", "sous", {"ou-voor-au"});
    rij("lachen", "lagen", {"g-voor-ch"});
    rij("zonnig", "zonnich", {"ch-voor-g"});
    rij("zonnig", "zonnug", {"ug-voor-ig"});
    rij("vogel", "fogel", {"f-voor-v"});
    rij("fiets", "viets", {"v-voor-f"});
    rij("zon", "son", {"s-voor-z"});
    rij("sok", "zok", {"z-voor-s"});
    rij("cola", "kola", {"k-voor-c"});
    rij("cent", "sent", {"s-voor-c"});
    rij("haai", "haaj", {"j-voor-i"});
    rij("logisch", "logies", {"ies-voor-isch"});
    rij("school", "schoool", {"letter-erbij"});
    rij("school", "shcool", {"omgewisseld"});
    // Two mistakes in one word, in the word's order.
    rij("schrijven", "srijfen", {"letter-weg", "f-voor-v"});
    rij("vrijheid", "vreiheit", {"ei-voor-ij", "t-voor-d"});
    // The game judges exactly: a capital, an accent, a space count.
    rij("fijn", "Fijn", {"hoofdletter"});
    rij("Fijn", "fein", {"hoofdletter", "ei-voor-ij"});
    rij("café", "cafe", {"accent"});
    rij("ruïne", "ruine", {"accent"});
    rij("fijn", "fijn ", {"spatie"});
    rij("de hond", "dehond", {"spatie"});
    // A t for a d only at a word's end: inside, it is another letter.
    rij("hondje", "hontje", {"anders"});
    // Nothing to name: another word, keys at random, nothing at all.
    rij("schrijven", "appelboom", {"anders"});
    rij("trein", "xqzwv", {"anders"});
    rij("fijn", "", {"leeg"});
    rij("fijn", "fijn", {});
    // The longest words an own list will hold.
    rij("kinderboekenweekfeest", "kinderboekenweekfeest", {});
    rij("kinderboekenweekfeest", "kinderboekenwekfeest", {"een-voor-twee"});
}

void TstVerwarring::soorten()
{
    QFETCH(QString, woord);
    QFETCH(QString, antwoord);
    QFETCH(QStringList, verwacht);
    QCOMPARE(sleutels(verwarringen(woord, antwoord)), verwacht.join(u' '));
}

void TstVerwarring::plaatsen()
{
    // Where each mistake lies, for a window that marks it.
    QCOMPARE(fouten(QStringLiteral("fijn"), QStringLiteral("fein")),
             (QList<Fout>{{Verwarring::EiVoorIj, 1, 2, 1, 2}}));
    QCOMPARE(fouten(QStringLiteral("lelijk"), QStringLiteral("lelluk")),
             (QList<Fout>{{Verwarring::TweeVoorEen, 2, 1, 2, 2}, {Verwarring::LukVoorLijk, 3, 3, 4, 2}}));
    QCOMPARE(fouten(QStringLiteral("schrijven"), QStringLiteral("scrijven")),
             (QList<Fout>{{Verwarring::LetterWeg, 2, 1, 2, 0}}));
    // Word and answer far longer than any list holds: not aligned at all.
    const QString lang(MaxLengte + 1, u'a');
    QCOMPARE(fouten(lang, lang + u'b'), (QList<Fout>{{Verwarring::Anders, 0, MaxLengte + 1, 0, MaxLengte + 2}}));
    QCOMPARE(voorbeeld(QStringLiteral("fijn"), QStringLiteral("fein")), QStringLiteral("fijn \u2192 fein"));
}

void TstVerwarring::sleutels_blijven()
{
    // Stored in records and exports: a key may never change or be shared.
    QCOMPARE(sleutel(Verwarring::EiVoorIj), QStringLiteral("ei-voor-ij"));
    QCOMPARE(naam(Verwarring::EiVoorIj), QStringLiteral("ei voor ij"));
    QSet<QString> gezien;
    for (int i = 0; i < AantalVerwarringen; ++i) {
        const auto v = Verwarring(i);
        QVERIFY(!gezien.contains(sleutel(v)));
        gezien.insert(sleutel(v));
        QCOMPARE(verwarringUitSleutel(sleutel(v)), std::optional<Verwarring>(v));
        QVERIFY(!naam(v).isEmpty());
    }
    QCOMPARE(verwarringUitSleutel(QStringLiteral("ei voor ij")), std::nullopt);
}

QTEST_GUILESS_MAIN(TstVerwarring)
#include "tst_verwarring.moc"
