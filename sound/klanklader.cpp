// SPDX-License-Identifier: GPL-3.0-or-later
#include "klanklader.h"

#include "klankmotor.h"
#include "logboek.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Stopped for ever: what the music host gets when there is nothing to play with.
class StilleMidi final : public MidiSpeler {
public:
    void zetBestandsnaam(const QString &) override {}
    void zetAfspeelAantal(int) override {}
    int afspeelStatus() override { return Gestopt; }
    void speel() override {}
    void stop() override {}
};
} // namespace

KlankLader::KlankLader(QStringList mappen)
    : m_mappen(std::move(mappen))
{
}

// The motor goes first: it closes the audio device with code of the module. The
// module itself stays loaded until the process ends.
KlankLader::~KlankLader() = default;

QString KlankLader::bestandsnaam()
{
#ifdef Q_OS_WIN
    return QStringLiteral("tuimel-klank.dll");
#else
    return QStringLiteral("tuimel-klank.so");
#endif
}

Klankmotor *KlankLader::motor()
{
    if (m_geprobeerd)
        return m_motor.get();
    m_geprobeerd = true;

    QString pad;
    for (const QString &map : std::as_const(m_mappen)) {
        const QString p = QDir(map).filePath(bestandsnaam());
        if (QFileInfo(p).isFile()) {
            pad = p;
            break;
        }
    }
    if (pad.isEmpty()) {
        qCWarning(lcGeluid) << "no sound:" << bestandsnaam() << "not found in" << m_mappen;
        return nullptr;
    }
    m_bibliotheek.setFileName(pad);
    auto maak = reinterpret_cast<TuimelKlankmotorMaker>(m_bibliotheek.resolve(TUIMEL_KLANKMOTOR_SYMBOOL));
    if (!maak) {
        qCWarning(lcGeluid) << "no sound:" << m_bibliotheek.errorString();
        return nullptr;
    }
    m_motor.reset(maak());
    return m_motor.get();
}

void KlankLader::voorbereiden()
{
    if (m_voorbereid)
        return;
    m_voorbereid = true;
    if (Klankmotor *m = motor())
        m->voorbereiden();
}

void KlankLader::speel(const QByteArray &wav)
{
    if (Klankmotor *m = motor())
        m->wav().speel(wav);
}

std::unique_ptr<MidiSpeler> KlankLader::maakMidiSpeler()
{
    if (Klankmotor *m = motor())
        return m->maakMidiSpeler();
    return std::make_unique<StilleMidi>();
}
