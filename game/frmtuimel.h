// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game form: the play field, the answer box, the buttons, the icon bar, the
// settings panel and music chooser, and all state of a series.
//
// States: idle (after ZetBeginstand: "Starten" shows), exercise running (WoordValt
// true, the word falls leg after leg), judged (verdict shown, buttons hidden).
// The thirteen leg timers run one at a time; a pause holds the word on whatever
// leg it is and a resume continues that leg from where the word stood.

#include "instellingen.h"
#include "oefening.h"
#include "regels.h"
#include "ronde.h"
#include "scoretabel.h"
#include "twips.h"
#include "woordlijst.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class IconBalk;
class MuziekKeuze;
class Plaatje;
struct Omgeving;

class frmTuimel : public QWidget {
    Q_OBJECT
public:
    explicit frmTuimel(Omgeving &omgeving, QWidget *ouder = nullptr);
    ~frmTuimel() override;

    // The player's missed words were read anew: an open settings panel offers
    // them at once.
    void eigenLijstenBijgewerkt();

    // Load step and reset.
    void ZetBeginstand();
    void StopTimers();
    void tmrTitel_Timer();

    // Exercises and the fall.
    void cmdStarten_Click();
    void NieuweOefening();
    void VolgendeOefening();
    void tmrWoord_Timer(int been);
    // Hold the word wherever it is / let it fall on from there.
    void Pauzeer();
    void Hervat();
    // The leg whose timer runs (1..13), or 0.
    int actiefBeen() const;

    // Answers.
    void txtAntwoord_KeyPress(const QString &toets);
    void cmdWissen_Click();
    void cmdControleer_Click();
    void ControleerAntwoord();
    void ControleerReeks();

    // The lists the settings panel offers beside the word lengths: a grown-up's
    // own lists that hold a word the game can play, the player's missed words
    // once there are enough of them, the spelling category that goes wrong
    // most for the player while the records name one ("oefen: ei/ij"), and
    // the class's spelling category of the week while it names one.
    QList<InstellingenPaneel::EigenLijst> EigenLijsten() const;
    // At least this many missed words make a list of their own.
    static constexpr int MinMissers = 5;

    // Top ten. A right answer's score into the file, within one turn, then the
    // table shown again.
    void BewaarScore();
    // Whether the file could be read: one that could not is not written.
    scores::Gelezen LeesScores();
    void VoegScoreIn();
    // The level the top ten keeps: LetterKeuze, or 5 for an own list.
    int Niveau() const { return EigenKeuze ? 5 : LetterKeuze; }
    // Within the turn taken for the read and the insert.
    void SchrijfScores(const scores::Beurt &beurt);

    // Icon bar, panels and the form itself.
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgHelp_Click();
    void imgInfo_Click();
    void imgSluiten_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index, const QString &tag);
    void cmdMuziekKeuze_Click();
    void Form_Click();

    // The form's scale: the largest at which the play field fits the form, with
    // the field centred. Rules work in twips and never see it.
    const Schaal &schaal() const { return m_schaal; }
    // The same scale with its origin at the field's top-left corner on the screen:
    // where positions given on the screen go.
    Schaal veldOpScherm() const;

    // State of the series.
    QString TitelTekst;
    int LetterKeuze = 1;
    int AantalOefeningen = 10;
    int LochNr = 1;
    int WolkenNr = 1;
    int StartKolom = 1;
    QByteArray GeluidBoing, GeluidGoed, GeluidFout;
    int OefeningNr = 0;
    int Punten = 0;
    QString Woord;
    int Toetsen = 0;
    bool WoordValt = false;
    ScoreTabel scoreTabel{};
    std::array<WoordLijst, 4> woordLijsten;
    // The own list of this series, when one is played in place of a word length.
    std::optional<InstellingenPaneel::EigenLijst> EigenKeuze;

    // Where the word stands, in twips.
    double woordLinks = 5520;
    double woordBoven = 840;

    // Hidden controls that serve as variables. Twelve letter boxes, and as many
    // more as a longer word of an own list needs.
    std::vector<QString> txtLetter = std::vector<QString>(12);
    QString txtToets;
    // Niveau() as text; shown nowhere, and the top ten takes the number itself.
    QString txtNiveau = QStringLiteral("1");

    // Controls.
    QLineEdit *txtAntwoord = nullptr;
    QPushButton *cmdControleer = nullptr;
    QPushButton *cmdWissen = nullptr;
    QPushButton *cmdStarten = nullptr;
    QLabel *lblWoord = nullptr;
    QLabel *lblOpgave = nullptr;
    QLabel *lblWacht = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lblMaxScore = nullptr;
    Plaatje *img01 = nullptr;
    Plaatje *img02 = nullptr;
    Plaatje *img03 = nullptr;
    Plaatje *imgControle = nullptr;
    Plaatje *imgGoed = nullptr;
    Plaatje *imgFout = nullptr;
    QWidget *Line1 = nullptr;
    QWidget *Line2 = nullptr;
    IconBalk *iconBalk = nullptr;
    InstellingenPaneel *instellingen = nullptr;
    MuziekKeuze *fraMuziek = nullptr;
    std::array<QTimer *, val::AantalBenen> tmrWoord{};
    QTimer *tmrTitel = nullptr;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void bouwOp();
    // Lays the form out again when its size asks for another scale or origin.
    void pasSchaalAan();
    // A click here (form coordinates) is a click on the form itself.
    bool isVormPlek(const QPoint &plek) const;
    void zetWoordPlaats();
    // The line that tells a held word waits for a click on the form.
    void toonWachten();
    // Draws the word of an exercise from the own list, read again; false when
    // the form went away behind the message of a list without words.
    bool KiesEigenWoord();
    // Hands the exercise that has just ended to the record.
    void LegVast(Oordeel oordeel, const QString &antwoord);
    // The list's name as the record keeps it.
    QString lijstNaam() const;
    // The top ten of what is played now: the file written and the file read.
    QString topTienBestand() const;
    QString topTienLeesBestand() const;
    void startValKlok();
    // Starts leg `been`'s timer, its first tick after `wacht` ms and then every
    // `wacht` ms until the fall's next tick sets it back to the interval.
    void startBeen(int been, int wacht);
    // Milliseconds until the fall's next tick is due (0 .. one interval); ticks
    // missed while the program was held are dropped.
    int wachtTotVolgendeTik();
    void toonWoord();
    void speel(const QByteArray &geluid);
    QString woordRegel() const;
    bool telt(const QKeyEvent &event) const;

    Omgeving &m_omg;
    int m_gepauzeerdBeen = 0;
    // A short list is drawn in shuffled rounds; the words of its last good
    // read carry a series over a moment the file cannot be read.
    Ronde m_ronde;
    QStringList m_eigenWoorden;
    // The words of the series' list still to come before any drawn one: the
    // player's wrong words of the category practised.
    QStringList m_voorop;
    // The series and the word as the record knows them.
    QString m_reeks;
    QDateTime m_reeksBegin;
    QElapsedTimer m_woordKlok;
    // Whether the words of this series fall fast: set at the reset, as the
    // fall's interval is, whatever the box says since.
    bool m_valtSnel = false;
    // The series is the own list's every word once (set at the reset too).
    bool m_alleWoorden = false;
    // The fall keeps one rhythm over all thirteen legs: ticks are due at whole
    // intervals after the clock was (re)started, whichever timer delivers them.
    int m_tikInterval = val::tikInterval(false);
    // The running leg timer was started at a wait other than the interval (to
    // make up for a hand-over or a late tick): its next tick starts it at the
    // interval again.
    bool m_tikBijgesteld = false;
    QElapsedTimer m_valKlok;
    int m_valTikken = 0;
    Schaal m_schaal;
    bool m_uitgelegd = false;
};
