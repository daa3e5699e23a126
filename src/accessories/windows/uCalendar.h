#pragma once

#include "accessories/Calendar.h"

#include <QDialog>

#include <array>

class Clock;
class QIcon;
class FlatButton;
class LanguageTable;
class Prompter;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QWidget;
struct ProgramState;

// The calendar's own pictures: a calendar page, a star for the holiday and a person for the
// names, drawn on a square of 32 pixels.
enum class CalendarPicture { Page, Holiday, Names };
QIcon calendarPicture(CalendarPicture picture);

// Today's and the coming week's name days and holidays of the Slovak or the Czech calendar,
// and the search of a calendar. Shown with exec().
class TformCalendar : public QDialog {
    Q_OBJECT
public:
    TformCalendar(ProgramState &state, Prompter &prompter, const Clock &clock,
                  QWidget *parent = nullptr);

    // The display procedures of the three languages; the English one shows the table the
    // combo names.
    void spracovanie_slovenskeho_kalendara();
    void spracovanie_ceskeho_kalendara();
    void spracovanie_anglickeho_kalendara();

    void comboCalendarfCChange(int index);
    void headStatneSSectionClick(int section);
    void headCirkevneSvSectionClick(int section);

    // True from a change of the combo until the window closes: the month and weekday words
    // then keep the interface language.
    bool Prepiname_kalendar = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void done(int result) override;

private:
    void showCalendar(CalendarTable table, Calendar::Words words);
    void txtSearchfCChange();
    CalendarTable chosenTable() const;

    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    QLabel *lblDatumfC = nullptr;
    QLabel *lblDatum2fC = nullptr;
    QLabel *lblSviatokfC = nullptr;
    QLabel *lblMenofS = nullptr;
    std::array<QLabel *, 7> lblDay{};
    std::array<QLabel *, 7> lblName{};
    QLineEdit *txtSearchfC = nullptr;
    QLabel *lblDenVTyzdni = nullptr;
    std::array<QLabel *, 3> lblFind{};
    QComboBox *comboCalendarfC = nullptr;
    QHeaderView *headStatneS = nullptr;
    QHeaderView *headCirkevneSv = nullptr;
    QWidget *m_headers = nullptr;
};
