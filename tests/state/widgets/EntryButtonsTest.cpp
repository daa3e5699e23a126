#include "state/widgets/EntryButtons.h"

#include "accessories/DiaryFile.h"
#include "accessories/windows/uDiary.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/ChangeWindow.h"
#include "dialogs/windows/uNewCosts.h"
#include "dialogs/windows/uNewRecord.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/FlatButton.h"
#include "state/widgets/Fields.h"
#include "support/ActiveWindow.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 16);
// The day of every entry the vehicle and the diary hold already.
const QDate kEarlier(2026, 1, 10);
// The day every date that reads as one is typed as.
const QDate kTyped(2026, 11, 5);
const QStringList kNoDates{u"35.11.2026"_s, u"31.04.2026"_s,  u"5.13.2026"_s,
                           u"99.99.9999"_s, u"30 Feb 2026"_s, u"0.11.2026"_s};
const QStringList kTypedDates{u"5.11.2026"_s,       u"05/11/2026"_s, u"5. 11. 2026"_s,
                              u"5 November 2026"_s, u"5-Nov-2026"_s, u"5 11 2026"_s};

// The program with one vehicle, which has an oil change and another part change, and a diary
// with one read remark, all of an earlier day; each window is shown as its caller prepares it,
// with an entry filled in but for its date.
class Program : public TestProgram {
public:
    Program() : TestProgram(kToday)
    {
        state.diaryPath = dir.path(DiaryFileName);
        state.autostartPath = dir.path(u"autostart/Vendrako.desktop"_s);
        build();
        main->FormShow();
        main->anglicky_j();
        hlavne_udaje h;
        h.Name = u"Fabia"_s;
        h.Plate = u"BA-1"_s;
        h.TankVolume = 50;
        archive.addVehicle(h);
        archive.OilArray[0] = {OilChange{kEarlier, 10000, 10000, 1}};
        archive.ChangesArray[0] = {OtherChanges{kEarlier, u"Filter"_s, 10000, 20000, 2}};
        archive.Vozidlo = 0;
        archive.Mame_auticko = true;
        // No question stands between a delete and its list; the lists' hot keys work.
        state.settings.DeletingFree = true;
        state.settings.UseHotkeys = true;
    }

    template <typename T = QWidget> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    DateField *field() const { return find<DateField>(fieldName); }
    ArchiveModel &model() { return state.model; }

    // Shows the window anew over the archive and the diary as they were at the start.
    void open(const QString &windowName, const QString &dateField, bool withEntry)
    {
        state.model = archive;
        state.model.Saved = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
        ASSERT_EQ(saveDiary(state.diaryPath, Jazyk_anglicky, {Diar{kEarlier, u"Oil"_s, true}}),
                  DiarySave::Written);
        state.interval = {};
        state.interval.Time_Statistics_From = QDateTime(kEarlier, QTime(12, 0));
        state.interval.Time_Statistics_To = QDateTime(kToday, QTime(12, 0));
        state.interval.TimeStatistics = true;
        prompter.shown.clear();
        prompter.answers.clear();
        // The calendar a press opens is seen and closed.
        calendarShown = false;
        script = std::make_unique<ModalScript>();
        script->then("formCalendar", [this](QWidget *calendar) {
            calendarShown = true;
            calendar->close();
        });
        window = main->windows().window(windowName);
        ASSERT_TRUE(window) << windowName.toStdString();
        fieldName = dateField;
        const QString name = window->objectName();
        if (name == u"formNewRecord"_s) {
            state.exchange.Editovanie = false;
            state.exchange.Zaznam_OK = false;
            static_cast<TformNewRecord *>(window)->prepareNew(kToday);
        } else if (name == u"formNewCosts"_s) {
            state.exchange.Editovanie = false;
            static_cast<TformNewCosts *>(window)->prepare(kToday, std::nullopt, {}, u"Tyres"_s);
        }
        window->show();
        ASSERT_TRUE(activate(window));
        if (auto *list = find<QTableView>(u"listVymenaOlejafO"_s))
            list->selectRow(0);
        if (auto *list = find<QTableView>(u"listOstatneVymenyfOCH"_s))
            list->selectRow(0);
        if (auto *diary = qobject_cast<TformDiary *>(window))
            diary->list()->selectRow(0);
        if (withEntry)
            fillEntry();
        field()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field()->hasFocus());
    }

    void close()
    {
        if (auto *changes = qobject_cast<ChangeWindow *>(window); changes && changes->editing())
            changes->cmdZrusitClick();
        window->hide();
        QApplication::processEvents();
    }

    void type(const QString &text) const
    {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field(), &key);
        }
    }

    QString refusal(const QString &typed) const
    {
        return state.messages["Msg_DataQuote"] + typed + state.messages["Msg_NotADate"];
    }
    bool saidARefusal() const
    {
        for (const QString &text : prompter.texts())
            if (text.endsWith(state.messages["Msg_NotADate"]))
                return true;
        return false;
    }

    ArchiveModel archive;
    QWidget *window = nullptr;
    QString fieldName;
    std::unique_ptr<ModalScript> script;
    bool calendarShown = false;

private:
    void setText(const char *name, const char *text) const
    {
        auto *edit = find<QLineEdit>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        edit->setText(QString::fromLatin1(text));
    }
    void fillEntry() const
    {
        const QString name = window->objectName();
        if (name == u"formNewRecord"_s) {
            setText("txtTachomfNR", "20000");
            setText("txtLitrefNR", "40");
            setText("txtCenafNR", "60");
        } else if (name == u"formNewCosts"_s) {
            setText("txtCenafNN", "10");
        } else if (name == u"formOil"_s) {
            setText("txtTachometerfO", "20000");
            setText("txtFunkcnostfO", "10000");
        } else if (name == u"formOtherChanges"_s) {
            setProgramEditText(find<QComboBox>(u"comboPredmetfOCH"_s), u"Tyres"_s);
            setText("txtTachometerfOCH", "20000");
            setText("txtFunkcnostfOCH", "10000");
        } else if (name == u"formDiary"_s) {
            setText("txtPoznamkafD", "Tyres");
        }
    }
};

enum class Kind {
    GoesOn,     // reads the date first: refused, it does nothing; read, it acts with the date
    ThrowsAway, // throws the entry away with what was typed, and says nothing of it
    Field,      // part of the entry: it acts, and the date left behind is said after it
    Behind,     // in sight only while the date field is not, behind the button `opensWith`
};

// One button of a window with a date field (none: Escape pressed twice in the field).
struct Press {
    QString window;
    QString field;
    QString button;
    Kind kind;
    // What the press did, seen afterwards: the entry went on, or was thrown away.
    std::function<bool(Program &)> acted = {};
    // The day the entry went on with, after a date typed that reads as one.
    std::function<QDate(Program &)> taken = {};
    // A hot key that presses the button from the list.
    Qt::Key hotKey = Qt::Key_unknown;
    QString opensWith = {};
};

bool shown(Program &p, const QString &name)
{
    return p.find(name)->isVisible();
}
bool closed(Program &p)
{
    return !p.window->isVisible();
}
QDate fieldDate(Program &p)
{
    return p.field()->date();
}
template <typename List> QDate dateOf(const List &list, int index)
{
    return index >= 0 && index < list.size() ? list[index].Date : QDate();
}
QList<Diar> remarks(Program &p)
{
    return static_cast<TformDiary *>(p.window)->remarks();
}
QDate dayOfRemark(const QList<Diar> &list, const QString &text)
{
    for (const Diar &r : list)
        if (r.Text == text)
            return r.Date;
    return {};
}
// The days and readings of the change window's list.
QList<std::pair<QDate, qint32>> changeEntries(Program &p)
{
    QList<std::pair<QDate, qint32>> out;
    if (p.window->objectName() == u"formOil"_s)
        for (const OilChange &c : p.model().OilArray[0])
            out.append({c.Date, c.Odometer});
    else
        for (const OtherChanges &c : p.model().ChangesArray[0])
            out.append({c.Date, c.Odometer});
    return out;
}
QDate dayInserted(Program &p)
{
    for (const auto &[day, odometer] : changeEntries(p))
        if (odometer == 20000)
            return day;
    return {};
}
// Nothing of the entry went anywhere.
bool untouched(Program &p)
{
    const ArchiveModel &m = p.model();
    return m.TabArray[0].isEmpty() && m.Naklady[0].isEmpty() && m.OilArray[0].size() == 1 &&
           m.ChangesArray[0].size() == 1 && readDiary(p.state.diaryPath).remarks.size() == 1 &&
           p.state.interval.TimeStatistics &&
           p.state.interval.Time_Statistics_From.date() == kEarlier;
}

// Every button of the windows with a date field.
std::vector<Press> presses()
{
    std::vector<Press> out = {
        {u"formNewRecord"_s, u"txtDatumfNR"_s, u"cmdPrepocetfNR"_s, Kind::GoesOn,
         [](Program &p) { return shown(p, u"panelOCrFuellingfNR"_s); }, fieldDate},
        {u"formNewRecord"_s, u"txtDatumfNR"_s, u"cmdOKfNR"_s, Kind::GoesOn,
         [](Program &p) { return !p.model().TabArray[0].isEmpty(); },
         [](Program &p) { return dateOf(p.model().TabArray[0], 0); }},
        {u"formNewRecord"_s, u"txtDatumfNR"_s, u"cmdZrusitfNR"_s, Kind::ThrowsAway,
         [](Program &p) { return closed(p) && untouched(p); }},
        {u"formNewCosts"_s, u"txtDatumfNN"_s, u"cmdPrepocetfNN"_s, Kind::GoesOn,
         [](Program &p) { return shown(p, u"panelOCrCostfNN"_s); }, fieldDate},
        {u"formNewCosts"_s, u"txtDatumfNN"_s, u"cmdOKfNN"_s, Kind::GoesOn,
         [](Program &p) { return !p.model().Naklady[0].isEmpty(); },
         [](Program &p) { return dateOf(p.model().Naklady[0], 0); }},
        {u"formNewCosts"_s, u"txtDatumfNN"_s, u"cmdCancelfNN"_s, Kind::ThrowsAway,
         [](Program &p) { return closed(p) && untouched(p); }},
    };
    for (const QString &b : {u"cmdOKpOCFfNR"_s, u"cmdZrusitpOCFfNR"_s, u"picCalculatorfNR"_s})
        out.push_back({u"formNewRecord"_s,
                       u"txtDatumfNR"_s,
                       b,
                       Kind::Behind,
                       {},
                       {},
                       Qt::Key_unknown,
                       u"cmdPrepocetfNR"_s});
    for (const QString &b : {u"cmdOKpOCCfNN"_s, u"cmdCancelpOCCfNN"_s, u"picCalculatorfNN"_s})
        out.push_back({u"formNewCosts"_s,
                       u"txtDatumfNN"_s,
                       b,
                       Kind::Behind,
                       {},
                       {},
                       Qt::Key_unknown,
                       u"cmdPrepocetfNN"_s});

    // The oil changes and the other part changes, each with one entry of an earlier day.
    for (const auto &[window, suffix] :
         {std::pair{u"formOil"_s, u"fO"_s}, std::pair{u"formOtherChanges"_s, u"fOCH"_s}}) {
        const QString field = u"txtDatum"_s + suffix;
        out.push_back({window, field, u"cmdVlozit"_s + suffix, Kind::GoesOn,
                       [](Program &p) { return dayInserted(p).isValid(); }, dayInserted});
        out.push_back({window,
                       field,
                       u"cmdUpravit"_s + suffix,
                       Kind::GoesOn,
                       [](Program &p) { return static_cast<ChangeWindow *>(p.window)->editing(); },
                       {},
                       Qt::Key_F4});
        out.push_back({window, field, u"cmdVymazat"_s + suffix, Kind::GoesOn,
                       [](Program &p) { return changeEntries(p).isEmpty(); }, fieldDate,
                       Qt::Key_Delete});
        out.push_back({window, field, u"cmdZrusit"_s + suffix, Kind::ThrowsAway, [](Program &p) {
                           return p.window->isVisible() && untouched(p) &&
                                  p.field()->date() == kToday;
                       }});
        out.push_back({window, field, u"cmdZavriet"_s + suffix, Kind::ThrowsAway,
                       [](Program &p) { return closed(p) && untouched(p); }});
    }
    const QString otherChanges = u"formOtherChanges"_s;
    const QString changeDate = u"txtDatumfOCH"_s;
    out.push_back({otherChanges, changeDate, u"cmdHelpfOCH"_s, Kind::GoesOn,
                   [](Program &p) {
                       return p.prompter.texts().contains(p.state.messages["Msg_ZeroUtilityHelp"]);
                   },
                   fieldDate});
    out.push_back({otherChanges, changeDate, u"cmdZobrazitfOCH"_s, Kind::GoesOn,
                   [](Program &p) { return shown(p, u"panelZobrazitfOCH"_s); }, fieldDate});
    out.push_back({otherChanges,
                   changeDate,
                   u"cmdOKfOCH"_s,
                   Kind::Behind,
                   {},
                   {},
                   Qt::Key_unknown,
                   u"cmdZobrazitfOCH"_s});

    // The diary's remark of an earlier day is read, so each delete takes it.
    const QString diary = u"formDiary"_s;
    const QString remarkDate = u"txtDatumfD"_s;
    auto gone = [](Program &p) { return remarks(p).isEmpty(); };
    const std::vector<Press> inDiary = {
        {diary, remarkDate, u"cmdVlozitfD"_s, Kind::GoesOn,
         [](Program &p) { return remarks(p).size() == 2; },
         [](Program &p) { return dayOfRemark(remarks(p), u"Tyres"_s); }},
        {diary, remarkDate, u"cmdUpravitfD"_s, Kind::GoesOn,
         [](Program &p) { return !p.find(u"cmdUpravitfD"_s)->isEnabled(); }},
        {diary, remarkDate, u"cmdVymazatfD"_s, Kind::GoesOn, gone, fieldDate},
        {diary, remarkDate, u"cmdVymazatVsetkofD"_s, Kind::GoesOn, gone, fieldDate},
        {diary, remarkDate, u"cmdVymazatPrecitanefD"_s, Kind::GoesOn, gone, fieldDate},
        // Asked, the remark typed is added on the day typed.
        {diary, remarkDate, u"cmdZavrietfD"_s, Kind::GoesOn, closed,
         [](Program &p) { return dayOfRemark(readDiary(p.state.diaryPath).remarks, u"Tyres"_s); }},
        {diary, remarkDate, u"picCalendar"_s, Kind::GoesOn,
         [](Program &p) { return p.calendarShown; }, fieldDate},
        {diary, remarkDate, u"cmdZrusitfD"_s, Kind::ThrowsAway,
         [](Program &p) { return closed(p) && untouched(p); }},
    };
    out.insert(out.end(), inDiary.begin(), inDiary.end());

    // The interval is on from the earlier day to today when the window opens.
    const QString interval = u"formTimeStatistics"_s;
    const struct {
        QString field;
        QDate (*bound)(const ExtractInterval &);
    } bounds[] = {
        {u"txtFromfTS"_s, [](const ExtractInterval &i) { return i.Time_Statistics_From.date(); }},
        {u"txtTofTS"_s, [](const ExtractInterval &i) { return i.Time_Statistics_To.date(); }},
    };
    for (const auto &b : bounds) {
        auto bound = b.bound;
        out.push_back({interval, b.field, u"cmdONfTS"_s, Kind::GoesOn, closed,
                       [bound](Program &p) { return bound(p.state.interval); }});
        out.push_back({interval, b.field, u"cmdOFFfTS"_s, Kind::GoesOn,
                       [](Program &p) { return !p.state.interval.TimeStatistics; }, fieldDate});
        out.push_back({interval, b.field, u"cmdCancelfTS"_s, Kind::ThrowsAway,
                       [](Program &p) { return closed(p) && untouched(p); }});
        out.push_back({interval, b.field, u"checkKeepfTS"_s, Kind::Field,
                       [](Program &p) { return p.find<QCheckBox>(u"checkKeepfTS"_s)->isChecked(); },
                       fieldDate});
    }

    // Escape, twice: the text typed, then the window.
    for (const auto &[window, field] :
         {std::pair{u"formNewRecord"_s, u"txtDatumfNR"_s},
          std::pair{u"formNewCosts"_s, u"txtDatumfNN"_s}, std::pair{u"formOil"_s, u"txtDatumfO"_s},
          std::pair{u"formOtherChanges"_s, u"txtDatumfOCH"_s},
          std::pair{u"formDiary"_s, u"txtDatumfD"_s},
          std::pair{u"formTimeStatistics"_s, u"txtFromfTS"_s},
          std::pair{u"formTimeStatistics"_s, u"txtTofTS"_s}})
        out.push_back({window, field, QString(), Kind::ThrowsAway,
                       [](Program &p) { return closed(p) && untouched(p); }});
    return out;
}

struct Way {
    const char *how;
    std::function<void(Program &, QAbstractButton *, const Press &)> press;
};

// Every way a user presses a button: the mouse, and the keys once the focus is on it.
std::vector<Way> waysToPress(QAbstractButton *button, const Press &row)
{
    if (!button)
        return {{"Escape twice", [](Program &p, QAbstractButton *, const Press &) {
                     QTest::keyClick(p.field(), Qt::Key_Escape);
                     QTest::keyClick(p.field(), Qt::Key_Escape);
                 }}};
    std::vector<Way> ways = {
        {"a click", [](Program &, QAbstractButton *b,
                       const Press &) { QTest::mouseClick(b, Qt::LeftButton); }},
        // Before the field's own refusal of the text it was left with has been said.
        {"Space",
         [](Program &, QAbstractButton *b, const Press &) {
             b->setFocus(Qt::TabFocusReason);
             QTest::keyClick(b, Qt::Key_Space);
         }},
    };
    if (qobject_cast<FlatButton *>(button))
        ways.push_back({"Enter", [](Program &, QAbstractButton *b, const Press &) {
                            b->setFocus(Qt::TabFocusReason);
                            QTest::keyClick(b, Qt::Key_Return);
                        }});
    if (row.hotKey != Qt::Key_unknown)
        ways.push_back(
            {"its hot key in the list", [](Program &p, QAbstractButton *, const Press &r) {
                 QTableView *list = static_cast<ChangeWindow *>(p.window)->list();
                 list->setFocus(Qt::MouseFocusReason);
                 QTest::keyClick(list, r.hotKey);
             }});
    return ways;
}

} // namespace

// A window's date typed that reads as no date stops every button that goes on with the entry,
// by every way it is pressed: the box names the text, the button does nothing, and the text
// stays in the field with the focus, to be mended. Typed as a date, the entry goes on with it.
// Cancel, Close and Escape throw the entry away with the text and say nothing of it.
TEST(EntryButtons, EveryButtonOfAWindowWithADateFieldReadsItFirstOrThrowsItAway)
{
    Program p;
    const std::vector<Press> rows = presses();
    int noDate = 0;
    int date = 0;
    QSet<QString> covered;
    for (const Press &row : rows) {
        const std::string where = (row.window + u' ' + row.field + u' ' +
                                   (row.button.isEmpty() ? u"Escape"_s : row.button))
                                      .toStdString();
        QWidget *window = p.main->windows().window(row.window);
        ASSERT_TRUE(window) << where;
        auto *button =
            row.button.isEmpty() ? nullptr : window->findChild<QAbstractButton *>(row.button);
        ASSERT_TRUE(button || row.button.isEmpty()) << where;
        if (button)
            covered.insert(row.window + u' ' + row.button);
        if (row.kind == Kind::Behind) {
            p.open(row.window, row.field, true);
            EXPECT_FALSE(button->isVisibleTo(window)) << where;
            QTest::mouseClick(p.find<QAbstractButton>(row.opensWith), Qt::LeftButton);
            EXPECT_TRUE(button->isVisibleTo(window)) << where;
            EXPECT_FALSE(p.field()->isVisibleTo(window)) << where;
            p.close();
            continue;
        }
        for (const Way &way : waysToPress(button, row)) {
            const std::string how = where + " by " + way.how;
            const QString typed = kNoDates[noDate++ % kNoDates.size()];
            p.open(row.window, row.field, row.kind != Kind::ThrowsAway);
            const QDate before = p.field()->date();
            p.type(typed);
            way.press(p, button, row);
            QApplication::processEvents();
            QApplication::processEvents();
            if (row.kind == Kind::ThrowsAway) {
                EXPECT_EQ(p.prompter.texts().join(u'|').toStdString(), "") << how;
                EXPECT_TRUE(row.acted(p)) << how;
                EXPECT_TRUE(p.field()->typedText().isEmpty()) << how;
            } else {
                EXPECT_EQ(p.prompter.texts().join(u'|').toStdString(),
                          p.refusal(typed).toStdString())
                    << how;
                EXPECT_EQ(row.acted(p), row.kind == Kind::Field) << how;
                EXPECT_TRUE(p.window->isVisible()) << how;
                EXPECT_TRUE(p.field()->isVisible()) << how;
                EXPECT_TRUE(p.field()->hasFocus()) << how;
                EXPECT_EQ(p.field()->typedText().toStdString(), typed.toStdString()) << how;
                EXPECT_EQ(p.field()->text().toStdString(), typed.toStdString()) << how;
                EXPECT_EQ(p.field()->date(), before) << how;
            }
            p.close();
        }
        if (row.kind == Kind::ThrowsAway)
            continue;
        // Typed as a date, it is the entry's date.
        const QString typed = kTypedDates[date++ % kTypedDates.size()];
        p.open(row.window, row.field, true);
        // The diary's Save and Close asks to add the remark typed.
        p.prompter.answers = {Prompter::Answer::Yes};
        p.type(typed);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(p.saidARefusal()) << where << " typed " << typed.toStdString();
        EXPECT_TRUE(row.acted(p)) << where << " typed " << typed.toStdString();
        if (row.taken) {
            EXPECT_EQ(row.taken(p), kTyped) << where << " typed " << typed.toStdString();
        }
        p.close();
    }
    // No button of a window with a date field is left out.
    for (QWidget *window : p.main->windows().all()) {
        if (!window->findChild<DateField *>())
            continue;
        for (auto *b : window->findChildren<QAbstractButton *>()) {
            // The toolkit's own, as those of the drop-down calendar, have no name of ours.
            if (b->window() != window || b->objectName().isEmpty() ||
                b->objectName().startsWith(u"qt_"_s))
                continue;
            EXPECT_TRUE(covered.contains(window->objectName() + u' ' + b->objectName()))
                << window->objectName().toStdString() << " " << b->objectName().toStdString();
        }
    }
}
