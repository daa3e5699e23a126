#include "archive/ArchiveModel.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Prompter.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

// Every kind of window of the program dragged by the window manager from a monitor onto a
// laptop's screen of a higher scale beside it and back, the two monitors of one X screen under
// openbox (tests/support/in-session x11-monitors): on each screen it keeps its size in window
// pixels, its least and greatest size, the size hints that tell the window manager those in the
// screen's device pixels, and every part it shows whole.

using namespace Qt::StringLiterals;

namespace {

QString output(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the X server holds of a window, in device pixels: its size, and the least and the
// greatest size its hints give the window manager (none where they give none).
struct XWindow {
    QSize size;
    QSize least;
    QSize greatest;
};

QSize sizeAfter(const QString &text, const QString &label)
{
    const QRegularExpressionMatch m =
        QRegularExpression(label + u": (\\d+) by (\\d+)"_s).match(text);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

XWindow xWindow(const QWidget *window)
{
    const QString id = QString::number(window->winId());
    const QString geometry = output(u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, id});
    const auto value = [&](const QString &name) {
        return QRegularExpression(u"^"_s + name + u"=(\\d+)$"_s,
                                  QRegularExpression::MultilineOption)
            .match(geometry)
            .captured(1)
            .toInt();
    };
    const QString hints = output(u"xprop"_s, {u"-id"_s, id, u"WM_NORMAL_HINTS"_s});
    return {QSize(value(u"WIDTH"_s), value(u"HEIGHT"_s)), sizeAfter(hints, u"minimum size"_s),
            sizeAfter(hints, u"maximum size"_s)};
}

std::string text(QSize s)
{
    return std::to_string(s.width()) + 'x' + std::to_string(s.height());
}

std::string text(QRect r)
{
    return text(r.size()) + '+' + std::to_string(r.x()) + '+' + std::to_string(r.y());
}

// A size as Qt's X plugin writes it in the size hints: in device pixels, and no greater than an
// X coordinate can be.
QSize inHints(QSize size, qreal ratio)
{
    const QSize pixels = size * ratio;
    return {std::min(pixels.width(), 32767), std::min(pixels.height(), 32767)};
}

// Where the window shows each of its parts that it shows whole.
QHash<QWidget *, QRect> wholeParts(QWidget *window)
{
    QHash<QWidget *, QRect> whole;
    for (QWidget *part : window->findChildren<QWidget *>()) {
        if (part->isWindow() || !part->isVisibleTo(window))
            continue;
        const QRect place(part->mapTo(window, QPoint()), part->size());
        if (window->rect().contains(place))
            whole.insert(part, place);
    }
    return whole;
}

class Resizes : public QObject {
public:
    explicit Resizes(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// Drags the window from the monitor onto the laptop and back, as the user does: the window
// manager moves it, and the X server tells the program where it now is.
void acrossAndBack(QWidget *window)
{
    QList<QScreen *> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(), [](const QScreen *a, const QScreen *b) {
        return a->devicePixelRatio() < b->devicePixelRatio();
    });
    ASSERT_EQ(screens.size(), 2);
    QScreen *monitor = screens.front();
    QScreen *laptop = screens.back();
    ASSERT_LT(monitor->devicePixelRatio(), laptop->devicePixelRatio())
        << "needs a monitor beside a laptop's screen of a higher scale, as in-session "
           "x11-monitors gives with QT_SCREEN_SCALE_FACTORS";

    // Where the program opens it, on the monitor.
    window->move(monitor->availableGeometry().topLeft() + QPoint(60, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == monitor; }));
    // At rest there, its parts laid out.
    QTest::qWait(200);
    const QSize size = window->size();
    ASSERT_EQ(text(xWindow(window).size), text(size));
    const QSize least = window->minimumSize();
    const QSize greatest = window->maximumSize();
    const QHash<QWidget *, QRect> whole = wholeParts(window);
    ASSERT_FALSE(whole.isEmpty());

    for (QScreen *screen : {laptop, monitor}) {
        SCOPED_TRACE(screen->name().toStdString());
        const qreal ratio = screen->devicePixelRatio();
        // xdotool takes the place of the window's corner in the X screen's device pixels.
        const QPoint to = screen->geometry().topLeft() + QPoint(120, 90) * ratio;
        ASSERT_EQ(QProcess::execute(QStandardPaths::findExecutable(u"xdotool"_s),
                                    {u"windowmove"_s, QString::number(window->winId()),
                                     QString::number(to.x()), QString::number(to.y())}),
                  0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == screen; }))
            << "never came onto " << screen->name().toStdString();
        (void)QTest::qWaitFor(
            [&] { return window->size() == size && xWindow(window).size == size * ratio; });
        // At rest there, not resized again and again.
        const Resizes resizes(window);
        QTest::qWait(300);
        EXPECT_EQ(resizes.count, 0);

        EXPECT_EQ(text(window->size()), text(size));
        EXPECT_EQ(text(window->minimumSize()), text(least));
        EXPECT_EQ(text(window->maximumSize()), text(greatest));
        const XWindow x = xWindow(window);
        EXPECT_EQ(text(x.size), text(size * ratio));
        if (!least.isNull()) {
            EXPECT_EQ(text(x.least), text(inHints(least, ratio)));
        }
        if (greatest.width() < QWIDGETSIZE_MAX || greatest.height() < QWIDGETSIZE_MAX) {
            EXPECT_EQ(text(x.greatest), text(inHints(greatest, ratio)));
        }
        // Each part where it was: none cut, hidden, squeezed or folded away.
        const QHash<QWidget *, QRect> now = wholeParts(window);
        for (auto part = whole.begin(); part != whole.end(); ++part) {
            const QRect at = now.value(part.key());
            EXPECT_EQ(text(at), text(part.value()))
                << part.key()->metaObject()->className() << ' '
                << part.key()->objectName().toStdString() << ' '
                << (at.isNull() ? "cut or hidden" : "moved or resized");
        }
    }
}

// A window of the program, opened as the user opens it: by its command, or where no command
// shows it, as the program does.
struct Case {
    const char *window;
    std::optional<Command> command;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.window;
}

// The main window and every window of the program: those of a fixed width, which the title rule
// keeps at their own width, and those whose layout fixes their size as they are shown.
const Case kCases[] = {
    {"formMain", std::nullopt},
    {"formProtection", Command::mProtection},
    {"formExportProtection", std::nullopt},
    {"formImportProtection", std::nullopt},
    {"formLegend", Command::mLegend},
    {"formOtherSettings", Command::mOtherSettings},
    {"formAbout", Command::mAbout},
    {"formInformation", Command::mInformation},
    {"formCalculator", Command::mCalculator},
    {"formFind", Command::mSearch},
    {"formNotepad", Command::mNotepad},
    {"formCarComments", Command::mCarComments},
    {"formCarReport", Command::mCarReport},
    {"formStatistics", Command::mStatistics},
    {"formHeuristics", Command::mHeuristics},
    {"formFuelConsumption", Command::mAcFuelConsumption},
    {"formCosts", Command::mCosts},
    {"formOil", Command::mOil},
    {"formOtherChanges", Command::mOtherChanges},
    {"formNewRecord", Command::mNew},
    {"formTimerClock", Command::mTimerClock},
    {"formCalendar", std::nullopt},
    {"formDiary", Command::mDiary},
    {"formTimeStatistics", std::nullopt},
    {"formArchiveName", Command::mArchiveName},
    {"formNewCosts", std::nullopt},
    {"formNewCar", std::nullopt},
    {"formInfCar", Command::mInfAboutCar},
    {"formModificationCurr", Command::mModificationCurr},
    {"formTankCondition", Command::mTankCondition},
};

const QDate kToday = QDate::currentDate();

class OnAMonitorBesideALaptop : public ::testing::TestWithParam<Case>, protected TestProgram {
protected:
    OnAMonitorBesideALaptop() : TestProgram(kToday) {}
    void SetUp() override
    {
        for (const QString &tool : {u"xdotool"_s, u"xprop"_s}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << "Not installed: " << tool.toStdString();
        }
        build();
        main->show();
        main->FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // A vehicle with a few fuellings: every command is there, and every window has them
        // to show.
        ArchiveModel &m = state.model;
        hlavne_udaje h;
        h.Name = u"Fabia"_s;
        h.Plate = u"BA-1"_s;
        m.addVehicle(h);
        m.TabArray[0] = {FuelRecord{kToday.addDays(-60), 30000, 40, 60, 1.5},
                         FuelRecord{kToday.addDays(-30), 30600, 38, 58, 1.5},
                         FuelRecord{kToday.addDays(-1), 31200, 39, 60, 1.6}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
    }

    // Drags the modal window that `open` shows while the program waits on it, then closes it.
    void whileOpen(const char *name, const std::function<void()> &open)
    {
        bool dragged = false;
        QTimer::singleShot(0, [&] {
            QWidget *modal = nullptr;
            const bool opened = QTest::qWaitFor([&] {
                modal = QApplication::activeModalWidget();
                return modal && modal->isVisible();
            });
            EXPECT_TRUE(opened) << "never opened";
            if (!opened)
                return;
            if (name) {
                EXPECT_EQ(modal->objectName().toStdString(), name);
            }
            if (QTest::qWaitForWindowExposed(modal))
                acrossAndBack(modal);
            dragged = true;
            modal->close();
        });
        open();
        EXPECT_TRUE(dragged);
    }
};

} // namespace

TEST_P(OnAMonitorBesideALaptop, AWindowKeepsItsSizeOnEachScreen)
{
    const Case c = GetParam();
    if (QLatin1String(c.window) == main->objectName()) {
        // Once its clock has ticked: the time and the day it tells widen the rows they are in.
        const auto *time = main->findChild<QLabel *>(u"stTime"_s);
        ASSERT_TRUE(time);
        ASSERT_TRUE(QTest::qWaitFor([time] { return !time->text().isEmpty(); }));
        acrossAndBack(main.get());
        return;
    }
    auto *window = qobject_cast<QDialog *>(main->windows().window(QString::fromLatin1(c.window)));
    ASSERT_NE(window, nullptr);
    whileOpen(c.window, [&] {
        if (c.command)
            main->action(*c.command)->trigger();
        else
            window->exec();
    });
}

// The boxes and the file dialogs are Qt's own, shown for the program.
TEST_F(OnAMonitorBesideALaptop, AMessageBoxKeepsItsSizeOnEachScreen)
{
    MessageBoxPrompter boxes;
    whileOpen(nullptr, [&] {
        boxes.information(main.get(), u"The archive was saved to a folder of its own."_s);
    });
}

TEST_F(OnAMonitorBesideALaptop, AFileDialogKeepsItsSizeOnEachScreen)
{
    QtFileDialogs dialogs;
    whileOpen(nullptr, [&] {
        dialogs.open(main.get(),
                     {u"Open"_s, dir.path(u"archives"_s), u"Archive (*.vka)|*.vka"_s, QString()},
                     [](const QString &) { return true; });
    });
}

TEST_F(OnAMonitorBesideALaptop, EveryWindowOfAFixedWidthIsTried)
{
    QStringList tried;
    for (const Case &c : kCases)
        tried << QString::fromLatin1(c.window);
    for (const QWidget *w : main->windows().all())
        if (w->minimumWidth() == w->maximumWidth()) {
            EXPECT_TRUE(tried.contains(w->objectName())) << w->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfWindow, OnAMonitorBesideALaptop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.window);
                         });
