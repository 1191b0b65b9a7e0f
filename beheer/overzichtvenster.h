// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Overzicht afdrukken / opslaan als PDF…": one child's overview on paper. The
// grown-up picks the period, sees every page as it will come out, and saves
// it as a PDF where they choose or prints it through the system's print
// dialog. The figures are read once a period, from the window's one reader.
//
// Opened without waiting (open(), not exec()): the window stays as it was
// behind it, and the dialog goes when it is closed.

#include "overzicht.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace beheer {

struct Gedeeld;

class OverzichtVenster : public QDialog {
    Q_OBJECT
public:
    OverzichtVenster(Gedeeld &gedeeld, const QString &kind, QWidget *ouder = nullptr);
    ~OverzichtVenster() override;

    void zetPeriode(Periode periode);
    Periode periode() const { return m_gegevens.periode; }
    const OverzichtGegevens &gegevens() const { return m_gegevens; }

    // Asks where, and writes the PDF whole; a failure is told. True when written.
    bool bewaarPdf();
    // Asks which printer (the system's print dialog), and prints. True when printed.
    bool drukAf();
    // Prints on `printer` as it is set; a failure is told.
    bool drukAf(QPrinter &printer);

signals:
    // A note for the window's status bar: something done.
    void gemeld(const QString &tekst);

private:
    void lees();

    Gedeeld &m_gedeeld;
    OverzichtGegevens m_gegevens;
    std::unique_ptr<QPrinter> m_printer;
    QComboBox *m_periode = nullptr;
    QLabel *m_paginas = nullptr;
    QPrintPreviewWidget *m_voorbeeld = nullptr;
};

} // namespace beheer
