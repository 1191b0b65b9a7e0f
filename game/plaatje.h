// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows its picture stretched to its size, or nothing but its
// border, letting what lies below show through.

#include <QPixmap>
#include <QWidget>

class Plaatje : public QWidget {
    Q_OBJECT
public:
    explicit Plaatje(QWidget *ouder, bool rand = false);

    void zetBeeld(const QPixmap &beeld);
    void wis() { zetBeeld(QPixmap()); }
    const QPixmap &beeld() const { return m_beeld; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_beeld;
    bool m_rand;
};
