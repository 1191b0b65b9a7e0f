// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows its picture file stretched to its size (or, fitted,
// as large as fits with its proportions kept, centred), or nothing but its
// border, letting what lies below show through.
//
// It holds the file's name and one decoding of it at exactly the size shown, in
// device pixels: made when it is first needed, made again when the size or the
// screen's pixel ratio changes, dropped while the control is hidden.

#include <QPixmap>
#include <QWidget>

class Plaatje : public QWidget {
    Q_OBJECT
public:
    enum class Vorm { Uitgerekt, Passend };
    explicit Plaatje(QWidget *ouder, bool rand = false, Vorm vorm = Vorm::Uitgerekt);

    // The picture file to show; an empty name shows none.
    void zetBeeld(const QString &pad);
    void wis() { zetBeeld(QString()); }
    const QString &bron() const { return m_bron; }
    // The picture as drawn now: null without a picture or when it cannot be read.
    const QPixmap &beeld() const;
    // What the control holds at this moment, without decoding anything.
    const QPixmap &gehouden() const { return m_beeld; }
    // Where the picture stands within the control.
    QRect beeldVlak() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QSize apparaatMaat() const;

    QString m_bron;
    bool m_rand;
    Vorm m_vorm;
    mutable QPixmap m_beeld;
    // The device size the picture was last decoded for (also when that failed).
    mutable QSize m_gemaaktVoor;
    mutable bool m_gemeld = false;
};
