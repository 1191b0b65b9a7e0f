// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes and name dialog: centred on the screen, and a question
// closed without an answer says so. Whatever text a message is given, it fits
// on the screen with its button in reach; an ordinary message is shown whole.

#include "dialogen.h"
#include "twips.h"
#include "vormhulp.h"
#include "terwijlopen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Drives real modal dialogs from inside the call that opens them. A test makes a TerwijlOpen first
// and then calls bericht or vraagTekst, which returns once the dialog has closed. Meanwhile the
// timer in TerwijlOpen finds the open dialog, notes its frame and runs the test's lambda, which
// reads what it needs and then clicks, types or closes. Findings come back through locals captured
// by reference, so the checks on them stand after the call.
Q_DECLARE_METATYPE(Keuze)
Q_DECLARE_METATYPE(Knoppen)

namespace {

// The owner lies in a corner, so a box centred on it is not centred on the screen.
struct Eigenaar : QWidget {
    Eigenaar()
    {
        // The centre of this rectangle is (99, 49), far from the middle of an ordinary screen: 800
        // by 600 has (399, 299).
        setGeometry(0, 0, 200, 100);
        show();
    }
};

// The available geometry leaves out panels and docks. Tests compare it exactly with the centre of
// the noted frame; both come from QRect::center, which gives whole pixels.
QPoint schermMidden()
{
    return QGuiApplication::primaryScreen()->availableGeometry().center();
}

// An owner laid out at `factor`, as the game form is: its dialogs take its scale.
struct GeschaaldeEigenaar : QWidget {
    explicit GeschaaldeEigenaar(double factor)
    {
        setGeometry(0, 0, 200, 100);
        legUit(this, Schaal(factor));
        show();
    }
};

// A style that puts icons on dialog buttons, whatever the platform's theme says.
class KnoppenMetIconen : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *optie, const QWidget *w, QStyleHintReturn *terug) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, optie, w, terug);
    }
};

// The rows of text a label shows, from its picture: runs of rows with dark pixels.
int getoondeRegels(QLabel *label)
{
    const QImage beeld = label->grab().toImage();
    int regels = 0;
    bool inRegel = false;
    for (int y = 0; y < beeld.height(); ++y) {
        bool donker = false;
        for (int x = 0; x < beeld.width() && !donker; ++x)
            donker = qGray(beeld.pixel(x, y)) < 128;
        if (donker && !inRegel)
            ++regels;
        inRegel = donker;
    }
    return regels;
}
} // namespace

class TstDialogen : public QObject {
    Q_OBJECT
private slots:
    void boxes_data()
    {
        // A column of an enum type needs the metatype declaration at the top of the file, as does
        // the QFETCH that reads it.
        QTest::addColumn<Knoppen>("knoppen");
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<Keuze>("keuze");
        QTest::newRow("question: yes") << Knoppen::JaNee << "Yes" << Keuze::Ja;
        QTest::newRow("question: no") << Knoppen::JaNee << "No" << Keuze::Nee;
        // Left to itself, Qt takes the lone No button of a question as its escape button, so
        // closing would read as No. Geen keeps "no answer" apart from a real No; a message with
        // just OK has no such difference and gives OK.
        QTest::newRow("question closed") << Knoppen::JaNee << "close" << Keuze::Geen;
        QTest::newRow("question: Escape") << Knoppen::JaNee << "Escape" << Keuze::Geen;
        QTest::newRow("message closed") << Knoppen::OK << "close" << Keuze::OK;
    }
    void boxes()
    {
        QFETCH(Knoppen, knoppen);
        QFETCH(QString, handeling);
        QFETCH(Keuze, keuze);
        Eigenaar eigenaar;
        QtDialogen dialogen;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            if (handeling == QLatin1String("Yes"))
                box->button(QMessageBox::Yes)->click();
            else if (handeling == QLatin1String("No"))
                box->button(QMessageBox::No)->click();
            else if (handeling == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        const Keuze antwoord = dialogen.bericht(&eigenaar, QStringLiteral("EINDE VAN 'TUIMEL'."),
                                                QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                                                Icoon::Informatie, knoppen);
        QCOMPARE(antwoord, keuze);
        // This also shows that the lambda ran: without a dialog seen, the frame would still be
        // null.
        QCOMPARE(open.plaats.center(), schermMidden());
    }

    void aMessageFitsOnTheScreen_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("tekst");
        // Each scale gets text that fails to fit in its own way: single words with no place to
        // break, 38,000 characters that wrap into very many lines, and 500 short lines that are
        // too tall. The scale in the row name keeps the names distinct.
        for (double f : {1.0, 3.6}) {
            QTest::addRow("a word of 15 KB at %.1f", f)
                << f << QStringLiteral("Het woord was ' %1 '.").arg(QString(15000, QLatin1Char('w')));
            QTest::addRow("a word of 1 MB at %.1f", f) << f << QString(1024 * 1024, QLatin1Char('m'));
            QTest::addRow("many short words at %.1f", f) << f << QStringLiteral("een twee drie vier ").repeated(2000);
            QTest::addRow("500 lines at %.1f", f) << f << QStringLiteral("regel\r\n").repeated(500);
        }
    }
    void aMessageFitsOnTheScreen()
    {
        QFETCH(double, factor);
        QFETCH(QString, tekst);
        GeschaaldeEigenaar eigenaar(factor);
        QtDialogen dialogen;
        QRect knop;
        QString getoond;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            // In the box's own coordinates, and taken before the click, while the box is still
            // laid out on the screen.
            knop = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            getoond = box->text();
            ok->click();
        });
        dialogen.bericht(&eigenaar, QStringLiteral("Tuimel"), tekst, Icoon::Kritiek, Knoppen::OK);
        const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(scherm.contains(open.plaats),
                 qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4").arg(open.plaats.width())
                                .arg(open.plaats.height()).arg(scherm.width()).arg(scherm.height())));
        // The frame is moved to (0, 0) because the button's place is relative to the box, not to
        // the screen.
        QVERIFY(QRect(QPoint(0, 0), open.plaats.size()).contains(knop));
        QVERIFY(getoond.size() < tekst.size());
    }

    void anOrdinaryMessageIsShownWhole()
    {
        const QString tekst = QStringLiteral("Helaas ! Je hebt het woord NIET JUIST ingetikt !\r\n\r\n"
                                             "Het woord was ' abcdefghijklmnopqrstuvwxyzabcdef '.");
        QtDialogen dialogen;
        QString getoond;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            getoond = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialogen.bericht(nullptr, QStringLiteral("OEPS !"), tekst, Icoon::Uitroep, Knoppen::OK);
        // The text is shown with plain line feeds. The replacement works on a copy, since replace
        // changes the string it is called on.
        QCOMPARE(getoond, QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // A message breaks its lines where the design's text does, and nowhere
    // else, at any scale; its icon and its button's icon grow with it.
    void aMessageKeepsItsLines_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("tekst");
        // The three texts have two, three and one lines with text in them; the blank lines in the
        // second are not counted.
        const QString woordlijst = QStringLiteral("53Het bestand woord7.dat ontbreekt ! Controleer het in \r\n"
                                                  "Program Files\\Woordkist\\Data\\woord7.dat");
        const QString juist = QStringLiteral("Je hebt het woord JUIST ingetikt.\r\n\r\nHet woord was ' fietsen '."
                                             "\r\n\r\nProbeer de volgende oefening eens.");
        const QString vraag = QStringLiteral("Wil je de 10 hoogste scores zien ?");
        // A scale needs a screen 800 times as wide: 1520 pixels for 1.9 and 2880 for 3.6. On a
        // narrower one that row is skipped and the others still run.
        for (double f : {1.0, 1.9, 3.6}) {
            QTest::addRow("word list message at %.1f", f) << f << woordlijst;
            QTest::addRow("right answer at %.1f", f) << f << juist;
            QTest::addRow("quit question at %.1f", f) << f << vraag;
        }
    }
    void aMessageKeepsItsLines()
    {
        QFETCH(double, factor);
        QFETCH(QString, tekst);
        // The game takes a scale where the screen is that much larger than its design.
        if (QGuiApplication::primaryScreen()->availableGeometry().width() < 800 * factor)
            QSKIP("a screen too small for this scale");
        GeschaaldeEigenaar eigenaar(factor);
        QtDialogen dialogen;
        // Differs from 0, which would mean a picture without any dark row.
        int regels = -1;
        QString getoond;
        QSize icoon;
        QSize knopIcoon;
        QRect plaats;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            // Qt gives the text label of a message box this object name; QMessageBox has no
            // accessor for the label itself.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            regels = getoondeRegels(label);
            getoond = box->text();
            // Divided by the pixel ratio, so a 96 pixel picture at ratio 2 counts as 48, the unit
            // the style's sizes are in.
            icoon = box->iconPixmap().deviceIndependentSize().toSize();
            knopIcoon = box->button(QMessageBox::Ok)->iconSize();
            plaats = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        dialogen.bericht(&eigenaar, QStringLiteral("Tuimel"), tekst, Icoon::Informatie, Knoppen::OK);
        QCOMPARE(getoond, QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Empty parts are skipped to match getoondeRegels, which cannot see a blank line. An extra
        // wrap would make the picture count higher than this one.
        const QStringList ontwerp = getoond.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(regels, int(ontwerp.size()));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(plaats));
        // At scale 1 the icons are as Qt draws them.
        QStyle *stijl = QApplication::style();
        const int maat = stijl->pixelMetric(QStyle::PM_MessageBoxIconSize);
        // Asks which size the icon really delivers, as it may be smaller than the size asked for.
        const QSize ontwerpIcoon = stijl->standardIcon(QStyle::SP_MessageBoxInformation).actualSize(QSize(maat, maat));
        // One pixel of room for rounding: an icon of 48 at scale 1.9 should be 91.2 wide, so 91
        // and 92 pass and 90 does not.
        QVERIFY2(qAbs(icoon.width() - ontwerpIcoon.width() * factor) <= 1,
                 qPrintable(QStringLiteral("icon %1 wide").arg(icoon.width())));
        QCOMPARE(icoon.height(), icoon.width());
        const int knopMaat = stijl->pixelMetric(QStyle::PM_ButtonIconSize);
        QVERIFY2(qAbs(knopIcoon.width() - knopMaat * factor) <= 1,
                 qPrintable(QStringLiteral("button icon %1 wide").arg(knopIcoon.width())));
    }

    // The grown-up's window's dialogs are as wide as their title, with room
    // for the title bar's buttons (a window manager shows it whole), and their
    // own buttons show their text whole, at any scale.
    void theWindowsDialogsShowTheirTitle_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("titel");
        // Also the scale the game takes on this screen (nearly 3.9 on 4K), and
        // one a little above it: a message box stops at 1000 pixels, which
        // three buttons pass there with the letters of another screen.
        for (double f : {1.0, 1.37, 3.6, veldSchaal(QGuiApplication::primaryScreen()), 4.4}) {
            for (const char *soort : {"kies", "naam", "jaNee", "bewaren", "meld"}) {
                QTest::addRow("%s at %.2f", soort, f)
                    << QString::fromLatin1(soort) << f << QStringLiteral("Gegevens van een kind verwijderen");
                QTest::addRow("%s at %.2f, a short title", soort, f)
                    << QString::fromLatin1(soort) << f << QStringLiteral("Tuimel \u2013 eigen woorden");
            }
        }
    }
    void theWindowsDialogsShowTheirTitle()
    {
        QFETCH(QString, soort);
        QFETCH(double, factor);
        QFETCH(QString, titel);
        if (QGuiApplication::primaryScreen()->availableGeometry().width() < 800 * factor)
            QSKIP("a screen too small for this scale");
        // Icons on the dialogs' buttons, as a desktop's theme puts them there:
        // the buttons as wide as they are on a teacher's screen.
        const QString stijl = QApplication::style()->name();
        QApplication::setStyle(new KnoppenMetIconen(QStyleFactory::create(stijl)));
        const auto terug = qScopeGuard([&] { QApplication::setStyle(stijl); });
        // Texts as long as the window's, which a message box wraps.
        const QString tekst = QStringLiteral("De lijst 'Week 3' is veranderd.\nWilt u de veranderingen bewaren?");
        GeschaaldeEigenaar eigenaar(factor);
        QtDialogen dialogen;
        int breedte = 0;
        int nodig = 0;
        QStringList knoppen;
        TerwijlOpen open([&](QDialog *venster) {
            QFont vet = venster->font();
            vet.setBold(true);
            const int knop = venster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, venster);
            nodig = QFontMetrics(vet).horizontalAdvance(titel) + 4 * knop;
            breedte = venster->width();
            for (QAbstractButton *k : venster->findChildren<QAbstractButton *>()) {
                if (!k->isVisible() || !qobject_cast<QDialogButtonBox *>(k->parentWidget()))
                    continue;
                if (k->width() < k->minimumSizeHint().width())
                    knoppen << k->text() + QStringLiteral(" is cut");
                if (!venster->rect().contains(QRect(k->mapTo(venster, QPoint(0, 0)), k->size())))
                    knoppen << k->text() + QStringLiteral(" lies outside its dialog");
            }
            venster->reject();
        });
        if (soort == QLatin1String("kies"))
            dialogen.kies(&eigenaar, titel, QStringLiteral("Van welk kind?"), {QStringLiteral("Bo")});
        else if (soort == QLatin1String("naam"))
            dialogen.naam(&eigenaar, titel, QStringLiteral("Naam:"), QString());
        else if (soort == QLatin1String("jaNee"))
            dialogen.jaNee(&eigenaar, titel, tekst);
        else if (soort == QLatin1String("bewaren"))
            dialogen.bewaren(&eigenaar, titel, tekst);
        else
            dialogen.meld(&eigenaar, titel, tekst, false);
        QVERIFY2(breedte >= nodig, qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(breedte).arg(nodig)));
        QVERIFY2(knoppen.isEmpty(), qPrintable(knoppen.join(QStringLiteral(", "))));
    }

    // The window's prose breaks into the same lines at any scale: on a 4K
    // screen its box is as many times wider as its letters, not a narrow
    // column that runs off the screen.
    void theWindowsProseKeepsItsLines()
    {
        const double groot = veldSchaal(QGuiApplication::primaryScreen());
        if (groot < 2)
            QSKIP("the large scale needs a large screen");
        const QString tekst = QStringLiteral(
            "Een lijst is een tekstbestand met \u00e9\u00e9n woord per regel. Meer woorden op een regel kan ook, met "
            "komma's, puntkomma's of tabs ertussen.\n\nHet spel speelt woorden van 1 tot en met 12 tekens: letters "
            "(ook met accent), cijfers, spatie, koppelteken, apostrof en punt.");
        QList<int> regels;
        for (const double factor : {1.0, groot}) {
            GeschaaldeEigenaar eigenaar(factor);
            QtDialogen dialogen;
            TerwijlOpen open([&](QDialog *venster) {
                if (auto *label = venster->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    regels << getoondeRegels(label);
                venster->reject();
            });
            dialogen.meld(&eigenaar, QStringLiteral("Uitleg"), tekst, false);
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(open.plaats));
        }
        QCOMPARE(regels.size(), 2);
        QVERIFY(regels[0] >= 4);
        QCOMPARE(regels[1], regels[0]);
    }

    void theNameDialog_data()
    {
        QTest::addColumn<bool>("sluiten");
        QTest::addColumn<QString>("naam");
        QTest::newRow("OK") << false << QStringLiteral("Anna");
        QTest::newRow("closed is Cancel") << true << QString();
    }
    void theNameDialog()
    {
        QFETCH(bool, sluiten);
        QFETCH(QString, naam);
        Eigenaar eigenaar;
        QtDialogen dialogen;
        TerwijlOpen open([&](QDialog *venster) {
            auto *dlg = qobject_cast<QInputDialog *>(venster);
            QVERIFY(dlg);
            // Filled in on both paths, so the closed row shows that a typed name is dropped and
            // not returned.
            dlg->setTextValue(QStringLiteral("Anna"));
            if (sluiten)
                dlg->close();
            else
                dlg->accept();
        });
        QCOMPARE(dialogen.vraagTekst(&eigenaar, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in.")),
                 naam);
        QCOMPARE(open.plaats.center(), schermMidden());
    }

    // The window's questions name a child or a list as the records and the
    // folder give them: shown as they stand, never as markup.
    void theWindowsQuestionsShowANameAsText_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("naam") << QStringLiteral("naam");
        QTest::newRow("kies") << QStringLiteral("kies");
    }
    void theWindowsQuestionsShowANameAsText()
    {
        QFETCH(QString, soort);
        const QString vraag = QStringLiteral("De nieuwe naam van '<b>Sara</b>':");
        Eigenaar eigenaar;
        QtDialogen dialogen;
        QString getoond;
        TerwijlOpen open([&](QDialog *venster) {
            for (const QLabel *l : venster->findChildren<QLabel *>()) {
                if (!l->text().contains(QStringLiteral("Sara")))
                    continue;
                const bool opmaak = l->textFormat() == Qt::RichText
                                    || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
                getoond = opmaak ? QStringLiteral("as markup") : l->text();
            }
            venster->reject();
        });
        if (soort == QLatin1String("naam"))
            dialogen.naam(&eigenaar, QStringLiteral("Hernoemen"), vraag, QString());
        else
            dialogen.kies(&eigenaar, QStringLiteral("Hernoemen"), vraag, {QStringLiteral("Bo")});
        QCOMPARE(getoond, vraag);
    }

    // A file name typed without an ending gets the ending of the name offered
    // (a PDF stays a PDF); one typed with an ending keeps it.
    void aSavedFileKeepsItsKind_data()
    {
        QTest::addColumn<QString>("voorstel");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("a PDF") << QStringLiteral("Overzicht Sara.pdf") << QStringLiteral("sara") << QStringLiteral("sara.pdf");
        QTest::newRow("a CSV") << QStringLiteral("tuimel-verslag.csv") << QStringLiteral("groep 7") << QStringLiteral("groep 7.csv");
        QTest::newRow("an ending typed") << QStringLiteral("Overzicht Sara.pdf") << QStringLiteral("sara.txt")
                                         << QStringLiteral("sara.txt");
    }
    void aSavedFileKeepsItsKind()
    {
        QFETCH(QString, voorstel);
        QFETCH(QString, getypt);
        QFETCH(QString, bestand);
        QTemporaryDir thuis;
        const QByteArray was = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(thuis.path()));
        const auto terug = qScopeGuard([&was] { qputenv("HOME", was); });
        Eigenaar eigenaar;
        QtDialogen dialogen;
        TerwijlOpen open([&](QDialog *venster) {
            auto *dlg = qobject_cast<QFileDialog *>(venster);
            QVERIFY(dlg);
            // Typed into its name box, as a grown-up does.
            auto *naam = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(naam);
            naam->setText(getypt);
            venster->accept(); // QFileDialog's own, through QDialog's public one
        });
        const QString pad = dialogen.bewaarBestand(&eigenaar, QStringLiteral("Bewaren"), voorstel,
                                                   QStringLiteral("Alle bestanden (*)"));
        QCOMPARE(QFileInfo(pad).fileName(), bestand);
    }
};

// Makes a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TstDialogen)
#include "tst_dialogen.moc"
