#pragma once

#include "localisation/StyleTables.h"
#include "platform/widgets/TitleRoom.h"
#include "state/Command.h"

#include <QList>

#include <functional>

class LanguageTable;
class TformCalendar;
class TformCarComments;
class TformCarReport;
class TformCosts;
class TformDiary;
class TformExportProtection;
class TformImportProtection;
class TformModificationCurr;
class TformTimerClock;
class QWidget;
class TformAbout;
class TformArchiveName;
class TformInfCar;
class TformMain;
class TformNewCar;
class TformNewRecord;
class TformProtection;
class TformStatistics;

// Every window of the program but the main window and the intro. All are created with the main
// window and kept until it goes, each with the opener of the command that shows it (see
// CommandTable.h), and each is given every language and every style the switches put in force.
class ProgramWindows {
public:
    explicit ProgramWindows(TformMain &main);
    // The windows go the last made first, as each may read those made before it.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // The texts of the language for every window, in the order the windows were created.
    void applyTexts(const LanguageTable &table) const;
    // The month words of every date field in the language of `jazyk`.
    void applyDateLanguage(const QString &jazyk) const;
    // The style for every window.
    void applyStyle(Styles::Style style, quint8 grafColorIndex) const;
    const QList<QWidget *> &all() const { return m_all; }
    // The main window or a kept window, by its object name; nothing for another name.
    QWidget *window(const QString &name) const;

    // The windows the main window's own commands show.
    TformProtection *protection = nullptr;
    TformExportProtection *exportProtection = nullptr;
    TformImportProtection *importProtection = nullptr;
    TformModificationCurr *modificationCurr = nullptr;
    TformNewRecord *newRecord = nullptr;
    TformNewCar *newCar = nullptr;
    TformArchiveName *archiveName = nullptr;
    TformInfCar *infCar = nullptr;
    TformCosts *costs = nullptr;
    TformCalendar *calendar = nullptr;
    TformDiary *diary = nullptr;
    TformTimerClock *timerClock = nullptr;
    TformAbout *about = nullptr;
    TformStatistics *statistics = nullptr;
    TformCarComments *carComments = nullptr;
    TformCarReport *carReport = nullptr;

private:
    // Keeps the window, whose object name names its texts and its style rows, wide enough for its
    // title in every language.
    template <typename Window> Window *add(Window *window)
    {
        keepTitleRoom(window);
        m_all.append(window);
        return window;
    }
    // The handler of a command that shows a window.
    void opens(Command command, std::function<void()> opener) const;

    TformMain &m_main;
    QList<QWidget *> m_all;
};
