// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about screen: the maker's logo, a mail link, a web link and the usage
// agreement. It opens maximised without title-bar buttons; its one button emits
// terugNaarSpel() (the game form shows itself again) and then closes and
// deletes the screen; a close by the window manager is that button too. Links
// go through a seam so that tests can record them. A link whose address is not
// set stays hidden with its caption.

#include "adressen.h"

#include <QLabel>
#include <QUrl>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

// A label that answers a left click, as a link does.
class Koppeling final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void geklikt();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class frmGebruik final : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl &)>;

    explicit frmGebruik(QWidget *ouder = nullptr, adressen::Adressen adr = adressen::uitBouw());
    ~frmGebruik() override;

    // The game form's scale; the screen takes it, or less if its design would
    // not fit the window whole.
    void zetSchaal(double voorkeur);

    // The way links are opened; QDesktopServices::openUrl unless replaced.
    void zetOpener(Opener opener) { m_opener = std::move(opener); }

    // A new message to the reaction address, with the subject filled in.
    QUrl mailKoppeling() const;
    QUrl webKoppeling() const;

    QLabel *imgKorvan = nullptr;
    QLabel *lblEmail = nullptr;
    Koppeling *lblMail = nullptr;
    QLabel *lblWebsite = nullptr;
    Koppeling *lblURL = nullptr;
    QLabel *lblGebruik = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *cmdSluit = nullptr;

signals:
    void terugNaarSpel();

public slots:
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void Form_Load();
    void pasSchaalAan();

    adressen::Adressen m_adressen;
    Opener m_opener;
    bool m_terug = false;
    double m_voorkeur = 1.0;
};
