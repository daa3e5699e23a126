#include "mainwindow/windows/ProgramWindows.h"

#include "archive/ArchiveModel.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"

#include "mainwindow/windows/uMain.h"
#include "platform/widgets/TitleRoom.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const Command kSwitches[] = {Command::mCzech, Command::mEnglish, Command::mSlovak};

// Every window of the program, the main window first.
QList<QWidget *> programWindows(TformMain &main)
{
    QList<QWidget *> windows = main.windows().all();
    windows.prepend(&main);
    return windows;
}

QString where(const QWidget *window, const QWidget *w)
{
    return window->objectName() + u'.' +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName());
}

// The control a user meets for `w`: a part of a spin box, a combo box or a list (its edit, its
// scroll bars, its corner button) is that control.
QWidget *control(QWidget *window, QWidget *w)
{
    QWidget *outer = w;
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p) ||
            qobject_cast<QAbstractItemView *>(p))
            outer = p;
    return outer;
}

// The controls of `window` the user can reach: visible, taking the focus or a click.
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton *>(w))
            continue;
        QWidget *c = control(window, w);
        if (!found.contains(c))
            found << c;
    }
    return found;
}

// Shows each window in turn, laid out as the user sees it (a toolbar makes its buttons only
// then), and hands it to `look`.
void eachWindowShown(TformMain &main, const std::function<void(QWidget *)> &look)
{
    for (QWidget *window : programWindows(main)) {
        window->show();
        QCoreApplication::processEvents();
        look(window);
        window->hide();
    }
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

QStringList unnamedControls(TformMain &main)
{
    QStringList unnamed;
    eachWindowShown(main, [&unnamed](QWidget *window) {
        for (QWidget *w : controls(window))
            if (accessibleName(w).isEmpty())
                unnamed << where(window, w);
    });
    return unnamed;
}

struct Program {
    Program()
    {
        state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
        state.diaryPath = dir.path(QStringLiteral("VKDiary.zvk"));
        state.notepadPath = dir.path(QStringLiteral("VKNotepad.zvk"));
        main.FormShow();
        // The windows of a vehicle show its data.
        hlavne_udaje h;
        h.Name = QStringLiteral("Auto");
        h.Plate = QStringLiteral("BA-1");
        state.model.addVehicle(h);
        state.model.Vozidlo = 0;
        state.model.Mame_auticko = true;
        main.setVehicleCommandsEnabled(true);
        main.windows().carComments->CarCommentsIndex = 0;
        main.windows().carReport->CarReportIndex = 0;
    }
    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main{state, prompter, dialogs};
};

} // namespace

// A screen reader says what a control is by its accessible name; a control without one is read
// as "button" or "edit" alone.
TEST(WindowAccess, EveryControlHasANameInEachLanguageAndAfterASwitch)
{
    Program p;
    QStringList unnamed = unnamedControls(p.main);
    for (Command command : kSwitches) {
        p.main.action(command)->trigger();
        for (const QString &w : unnamedControls(p.main))
            unnamed << QLatin1String(commandName(command)) + u' ' + w;
    }
    EXPECT_TRUE(unnamed.isEmpty())
        << unnamed.size() << " unnamed: " << unnamed.join(u' ').toStdString();
}

namespace {

// Alt and a menu's letter open it, its item's letter chooses the item: one letter to each item of
// every menu, submenu and pop-up menu, no two alike in one menu.
QStringList menusWithoutTheirLetters(TformMain &main)
{
    QStringList faults;
    for (QWidget *window : programWindows(main)) {
        QList<QWidget *> menus;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>())
            menus << bar;
        // Qt's own menus (a calendar's months) have no name.
        for (QMenu *menu : window->findChildren<QMenu *>())
            if (!menu->objectName().isEmpty())
                menus << menu;
        for (QWidget *menu : menus) {
            QList<QKeyCombination> letters;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const QKeySequence letter = QKeySequence::mnemonic(a->text());
                if (letter.isEmpty() || letters.contains(letter[0]))
                    faults << where(window, menu) + u' ' + a->text();
                if (!letter.isEmpty())
                    letters << letter[0];
            }
        }
    }
    return faults;
}

} // namespace

TEST(WindowAccess, EveryItemOfEveryMenuHasALetterOfItsOwnInEachLanguageAndAfterASwitch)
{
    Program p;
    QStringList faults = menusWithoutTheirLetters(p.main);
    for (Command command : kSwitches) {
        p.main.action(command)->trigger();
        for (const QString &f : menusWithoutTheirLetters(p.main))
            faults << QLatin1String(commandName(command)) + u' ' + f;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << ": " << faults.join(u'\n').toStdString();
}

// A menu item reads its caption, never the mark of its letter; the two style submenus of the
// graph, which share a caption, say which they are.
TEST(WindowAccess, MenuItemsReadTheirCaptionsAndTheGraphStylesSayWhich)
{
    Program p;
    const struct {
        Command language;
        const char *bar, *point;
    } cases[] = {
        {Command::mSlovak, "Štýl stĺpcov", "Štýl bodov"},
        {Command::mCzech, "Styl sloupců", "Styl bodů"},
        {Command::mEnglish, "Bar style", "Point style"},
    };
    for (const auto &c : cases) {
        p.main.action(c.language)->trigger();
        auto *graph = p.main.findChild<QMenu *>(QStringLiteral("mGraph"));
        ASSERT_NE(graph, nullptr);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(graph);
        ASSERT_NE(menu, nullptr);
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i)
            if (QAccessibleInterface *item = menu->child(i); item->role() == QAccessible::MenuItem)
                names << item->text(QAccessible::Name);
        EXPECT_TRUE(names.contains(QString::fromUtf8(c.bar))) << names.join(u'|').toStdString();
        EXPECT_TRUE(names.contains(QString::fromUtf8(c.point))) << names.join(u'|').toStdString();

        QStringList marked;
        for (QWidget *window : programWindows(p.main))
            for (QMenu *m : window->findChildren<QMenu *>()) {
                QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m);
                for (int i = 0; list && i < list->childCount(); ++i)
                    if (list->child(i)->text(QAccessible::Name).contains(u'&'))
                        marked << list->child(i)->text(QAccessible::Name);
                for (QAction *a : m->actions())
                    if (a->toolTip().contains(u'&') || a->statusTip().contains(u'&'))
                        marked << a->toolTip();
            }
        EXPECT_TRUE(marked.isEmpty()) << marked.join(u'|').toStdString();
    }
}

// A field of a group box that holds several is read by its own label, not by the box's title,
// and no two fields of a window by one name. A list (a combo box's is its choice on Linux, its
// label comes as a relation) is left to its own rules.
TEST(WindowAccess, TheFieldsOfAnEntryBoxEachHaveTheirOwnName)
{
    Program p;
    QStringList shared;
    eachWindowShown(p.main, [&shared](QWidget *window) {
        const QList<QWidget *> all = controls(window);
        QList<QWidget *> fields;
        for (QWidget *w : all)
            if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QComboBox *>(w) &&
                !qobject_cast<QAbstractItemView *>(w))
                fields << w;
        QHash<QString, QWidget *> byName;
        for (QWidget *w : fields) {
            const QString name = accessibleName(w);
            if (QWidget *other = byName.value(name))
                shared << where(window, other) + u'=' + where(window, w);
            byName.insert(name, w);
            for (QWidget *p = w->parentWidget(); p != window; p = p->parentWidget()) {
                auto *box = qobject_cast<QGroupBox *>(p);
                const auto inBox = [box](QWidget *f) { return box->isAncestorOf(f); };
                if (box && box->title().trimmed() == name &&
                    std::count_if(fields.begin(), fields.end(), inBox) > 1)
                    shared << where(window, w) + QStringLiteral("=") + where(window, box);
            }
        }
    });
    EXPECT_TRUE(shared.isEmpty()) << shared.join(u' ').toStdString();
}

// A title cut short in a column header ("Kilometre reading [k") while the list has room left.
TEST(WindowAccess, EveryColumnShowsItsTitleWholeWithinItsListInEachLanguage)
{
    Program p;
    QStringList cut;
    const auto measure = [&cut](const char *language) {
        return [&cut, language](QWidget *window) {
            for (auto *view : window->findChildren<QAbstractItemView *>()) {
                auto *table = qobject_cast<QTableView *>(view);
                QHeaderView *header = table ? table->horizontalHeader() : nullptr;
                if (auto *tree = qobject_cast<QTreeView *>(view))
                    header = tree->header();
                if (!header || !view->isVisibleTo(window) || header->isHidden())
                    continue;
                const int room = view->viewport()->width();
                for (int c = 0; c < header->count(); ++c) {
                    if (header->isSectionHidden(c) ||
                        view->model()->headerData(c, Qt::Horizontal).toString().isEmpty())
                        continue;
                    const int end = header->sectionPosition(c) + header->sectionSize(c);
                    if (header->sectionSize(c) < columnTitleRoom(header, c) || end > room)
                        cut << QLatin1String(language) + u' ' + where(window, view) + u'.' +
                                   QString::number(c) + u' ' +
                                   QString::number(header->sectionSize(c)) + u'<' +
                                   QString::number(columnTitleRoom(header, c)) + u' ' +
                                   QString::number(end) + u'>' + QString::number(room);
                }
            }
        };
    };
    eachWindowShown(p.main, measure("start"));
    for (Command command : kSwitches) {
        p.main.action(command)->trigger();
        eachWindowShown(p.main, measure(commandName(command)));
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

namespace {

QRect placeIn(const QWidget *window, const QWidget *w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QString rect(const QWidget *window, const QWidget *w)
{
    const QRect r = placeIn(window, w);
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// `b` comes before `a` on the screen: it is laid out above it, or beside it on its left. A
// group of controls (a group box, a panel) is read whole before the next.
bool readBefore(const QWidget *window, const QWidget *b, const QWidget *a)
{
    const QWidget *common = window;
    for (const QWidget *p = b->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->isAncestorOf(a)) {
            common = p;
            break;
        }
    const auto below = [common](const QWidget *w) {
        while (w->parentWidget() != common)
            w = w->parentWidget();
        return w;
    };
    const QRect rb = placeIn(window, below(b));
    const QRect ra = placeIn(window, below(a));
    if (rb.bottom() < ra.top() + 2)
        return true;
    if (ra.bottom() < rb.top() + 2)
        return false;
    return rb.right() < ra.left() + 2;
}

// The stops Tab goes through in `window`, from its first.
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            !window->rect().intersects(placeIn(window, w)))
            continue;
        QWidget *c = control(window, w);
        if (!stops.contains(c))
            stops << c;
    }
    return stops;
}

} // namespace

// Tab goes round a window as it is read, left to right and top to bottom, from the control the
// window starts at: going round, it goes back up once, from the last control to the first.
TEST(WindowAccess, TabFollowsTheOrderOnTheScreenInEveryWindow)
{
    Program p;
    QStringList outOfOrder;
    eachWindowShown(p.main, [&outOfOrder](QWidget *window) {
        const QList<QWidget *> stops = tabStops(window);
        QStringList back;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QWidget *from = stops[i];
            QWidget *to = stops[(i + 1) % stops.size()];
            if (stops.size() > 1 && !readBefore(window, from, to))
                back << where(window, from) + QStringLiteral(" -> ") + where(window, to) + u' ' +
                            rect(window, from) + QStringLiteral(" -> ") + rect(window, to);
        }
        if (back.size() > 1)
            outOfOrder << back;
    });
    EXPECT_TRUE(outOfOrder.isEmpty()) << outOfOrder.join(u'\n').toStdString();
}
