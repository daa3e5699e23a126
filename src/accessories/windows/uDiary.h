#pragma once

#include "archive/ArchiveModel.h"

#include <QDialog>

class Clock;
class DateField;
class EntryField;
class FlatButton;
class LanguageTable;
class Prompter;
class QLabel;
class QTableWidget;
class QToolButton;
class TformCalendar;
struct ProgramState;

// The diary: dated remarks with their read marks, kept in the diary file and in step with the
// entry that starts the program with the desktop. Shown with exec(); every show reads the file.
class TformDiary : public QDialog {
    Q_OBJECT
public:
    TformDiary(ProgramState &state, Prompter &prompter, const Clock &clock, TformCalendar &calendar,
               QWidget *parent = nullptr);

    void cmdVlozitfDClick();
    void cmdUpravitfDClick();
    void cmdVymazatfDClick();
    void cmdVymazatVsetkofDClick();
    void cmdVymazatPrecitanefDClick();
    void cmdZavrietfDClick();
    void picCalendarClick();
    // Newest day first; remarks of one day keep their order.
    void zoradenie_diara();

    // The remarks as the list shows them, read marks included.
    QList<Diar> remarks() const;
    QTableWidget *list() const { return listDiaryfD; }

    // True once Insert, Edit or a delete command changed the list since the show or the last
    // save.
    bool DiaryModified = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Every way of closing asks the close query.
    void reject() override;

private:
    void showRemarks(const QList<Diar> &remarks);
    // Replaces the rows, sorts them and marks the diary modified.
    void changeRemarks(const QList<Diar> &remarks);
    bool insertRemark();
    // The selected row, or -1.
    int selectedRow() const;
    // Steps of Save and Close before the close; false when a pending remark was refused.
    bool saveDiary();
    void colourList();

    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    TformCalendar &m_calendar;
    DateField *txtDatumfD = nullptr;
    EntryField *txtPoznamkafD = nullptr;
    QLabel *lblZnakyfD = nullptr;
    FlatButton *cmdVlozitfD = nullptr;
    FlatButton *cmdUpravitfD = nullptr;
    QTableWidget *listDiaryfD = nullptr;
    QToolButton *picCalendar = nullptr;
    // The damaged file read at the show is moved to this name when a new list is saved over
    // it; empty while the file read well.
    QString m_damagedCopyPath;
};
