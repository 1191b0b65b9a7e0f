// SPDX-License-Identifier: GPL-3.0-or-later
#include "vragen.h"

#include "vormhulp.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>

#include <cmath>

namespace {
// A dialog at the scale of the window it belongs to, with its buttons' icons
// as large as its text.
void opSchaal(QWidget *dialoog, const QWidget *ouder)
{
    neemSchaalOver(dialoog, ouder);
    schaalKnopIconen(dialoog);
}

// The pixmap takes the place of the standard icon the box was built with, so `soort` has to match
// that icon. Callers scale the box first.
void zetIcoonOpSchaal(QMessageBox &box, QStyle::StandardPixmap soort)
{
    box.setIconPixmap(berichtIcoon(&box, soort));
}

// A question with one line of answer: asked at the owner's scale, in Dutch.
std::optional<QString> antwoord(QInputDialog &d, QWidget *ouder, const QString &titel, const QString &vraag)
{
    d.setWindowTitle(titel);
    d.setLabelText(vraag);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annuleren"));
    opSchaal(&d, ouder);
    // Cancelling and closing both end here. An empty line accepted with OK is still an answer: an
    // optional that holds an empty string.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // Serves both kinds of question: for a choice list the text value is the chosen item.
    return d.textValue();
}

// A file chosen in `d`, opened in the home folder at the owner's scale; empty when none.
QString gekozen(QFileDialog &d, QWidget *ouder)
{
    opSchaal(&d, ouder);
    // The second test guards first(), which needs a list that is not empty.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}
} // namespace

std::optional<QString> QtVragen::naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                      const QString &voorstel)
{
    QInputDialog d(ouder);
    d.setTextValue(voorstel);
    return antwoord(d, ouder, titel, vraag);
}

std::optional<QString> QtVragen::kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                      const QStringList &keuzes)
{
    QInputDialog d(ouder);
    // Giving items turns the line of text into a choice list; not editable, it can only return one
    // of them.
    d.setComboBoxItems(keuzes);
    d.setComboBoxEditable(false);
    return antwoord(d, ouder, titel, vraag);
}

bool QtVragen::jaNee(QWidget *ouder, const QString &titel, const QString &tekst)
{
    QMessageBox box(QMessageBox::Question, titel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
    // Without this Qt guesses the format, and a name such as "<b>kat</b>" in the text would show
    // as bold instead of as typed.
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without reading must not agree to anything.
    box.setDefaultButton(QMessageBox::No);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, QStyle::SP_MessageBoxQuestion);
    return box.exec() == QMessageBox::Yes;
}

Vragen::Bewaren QtVragen::bewaren(QWidget *ouder, const QString &titel, const QString &tekst)
{
    QMessageBox box(QMessageBox::Warning, titel, tekst,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, ouder);
    box.setTextFormat(Qt::PlainText);
    // The words a grown-up reads in every other program for this question.
    box.button(QMessageBox::Save)->setText(QStringLiteral("Bewaren"));
    // The texts can be set straight on the buttons, as the constructor above made all three. Their
    // standard codes stay the same, so the switch below does not depend on the words.
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Niet bewaren"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuleren"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button count as Annuleren, so closing the question does not
    // throw the changes away.
    box.setEscapeButton(QMessageBox::Cancel);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, QStyle::SP_MessageBoxWarning);
    switch (box.exec()) {
    case QMessageBox::Save: return Bewaren::Bewaren;
    case QMessageBox::Discard: return Bewaren::NietBewaren;
    default: return Bewaren::Annuleren;
    }
}

// `fout` picks the icon twice, in the constructor and for the scaled pixmap; the two choices must
// stay the same. Returns once the message is closed.
void QtVragen::meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout)
{
    QMessageBox box(fout ? QMessageBox::Warning : QMessageBox::Information, titel, tekst, QMessageBox::Ok, ouder);
    box.setTextFormat(Qt::PlainText);
    opSchaal(&box, ouder);
    zetIcoonOpSchaal(box, fout ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation);
    box.exec();
}

QString QtVragen::openBestand(QWidget *ouder, const QString &titel, const QString &filter)
{
    QFileDialog d(ouder, titel, QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    return gekozen(d, ouder);
}

QString QtVragen::bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                                const QString &filter)
{
    QFileDialog d(ouder, titel, QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    // A name that does not exist yet is accepted here, unlike when opening.
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(voorstel);
    // Added only to a name without a suffix: "klas" becomes "klas.csv", "klas.txt" stays as it is.
    d.setDefaultSuffix(QStringLiteral("csv"));
    return gekozen(d, ouder);
}
