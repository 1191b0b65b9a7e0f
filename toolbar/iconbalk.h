// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon bar on its light-yellow band. Built on the game form between the
// picture-like controls, so that the icons lie above the band and the band above
// the verdict picture. A disabled icon ignores clicks.

#include <QLabel>

class IcoonKnop : public QLabel {
    Q_OBJECT
public:
    IcoonKnop(const QString &naam, const QString &tip, int links, QWidget *ouder);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void toonPlaatje();
    QString m_naam;
};

class IconBalk : public QObject {
    Q_OBJECT
public:
    explicit IconBalk(QWidget *vorm);

    QWidget *shp1 = nullptr;
    IcoonKnop *imgInstellen = nullptr;
    IcoonKnop *imgMuziek = nullptr;
    IcoonKnop *imgHelp = nullptr;
    IcoonKnop *imgMuziek2 = nullptr;
    IcoonKnop *imgInfo = nullptr;
    IcoonKnop *imgSluiten = nullptr;
};
