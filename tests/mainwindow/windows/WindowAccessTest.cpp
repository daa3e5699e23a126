#include "mainwindow/windows/ProgramWindows.h"

#include "archive/ArchiveModel.h"
#include "dialogs/FieldChecks.h"
#include "localisation/LanguageTables.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"

#include "mainwindow/windows/uMain.h"
#include "platform/widgets/TitleRoom.h"
#include "state/widgets/DateField.h"
#include "support/ActiveWindow.h"
#include "support/TestProgram.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>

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

// Whether `w` is a control `window` shows. Every window of the program is a child of the main
// window, yet a window of its own: Qt 6.8 takes one shown and hidden again for not hidden once the
// main window is shown anew, so `isVisibleTo` alone counts its controls among the main window's.
bool shownIn(const QWidget *window, const QWidget *w)
{
    return w && w->window() == window && w->isVisibleTo(window);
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
        if (!shownIn(window, w))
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
        state.diaryPath = program.dir.path(QStringLiteral("VKDiary.zvk"));
        state.notepadPath = program.dir.path(QStringLiteral("VKNotepad.zvk"));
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
    TestProgram program;
    ProgramState &state = program.state;
    TformMain &main = program.build();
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
                if (!header || !shownIn(window, view) || header->isHidden())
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

namespace {

// Shows each window and each page of it in turn (the statistics' extracts and graph stand in
// the place of its lists).
void eachPageShown(TformMain &main, const std::function<void(QWidget *)> &look)
{
    eachWindowShown(main, [&look](QWidget *window) {
        look(window);
        for (QStackedLayout *pages : window->findChildren<QStackedLayout *>()) {
            for (int i = 1; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QCoreApplication::processEvents();
                look(window);
            }
            pages->setCurrentIndex(0);
        }
    });
}

// `look` sees every window in the language of the start and after each switch.
void inEachLanguage(Program &p, const std::function<void(const QString &, QWidget *)> &look)
{
    const auto in = [&](const QString &language) {
        eachPageShown(p.main, [&](QWidget *window) { look(language, window); });
    };
    in(QStringLiteral("start"));
    for (Command command : kSwitches) {
        p.main.action(command)->trigger();
        in(QLatin1String(commandName(command)));
    }
}

// A button's caption, or the caption of the label a field is the buddy of ("LN:").
QString caption(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return QString(button->text()).remove(u'&').simplified();
    for (const QLabel *label : w->window()->findChildren<QLabel *>())
        if (label->buddy() == w)
            return QString(label->text()).remove(u'&').simplified();
    return QString();
}

bool holdsALetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

// A screen reader says a name of signs ("<-", "3000") sign by sign, or not at all, and a name
// that is only the control's value ("km", "1,0") or an abbreviation on it ("ON", "Tg") does not
// say what the control does.
TEST(WindowAccess, EveryNameSaysInWordsWhatTheControlDoes)
{
    Program p;
    QStringList faults;
    QHash<QString, QSet<QString>> captions;
    QMultiHash<QString, std::pair<QString, QString>> namedByCaption;
    inEachLanguage(p, [&](const QString &language, QWidget *window) {
        for (QWidget *w : controls(window)) {
            const QString name = accessibleName(w);
            const QString at =
                language + u' ' + where(window, w) + QStringLiteral(" \"") + name + u'"';
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            const QString value = a ? a->text(QAccessible::Value).trimmed() : QString();
            // A key of one digit is said as the word it is.
            const bool digit = name.size() == 1 && name[0].isDigit();
            if (!name.isEmpty() && !holdsALetter(name) && !digit)
                faults << at + QStringLiteral(" has no word");
            // A list's value is its name again.
            else if (!value.isEmpty() && name == value && !qobject_cast<QAbstractItemView *>(w))
                faults << at + QStringLiteral(" is its value");
            const QString c = caption(w);
            if (c.isEmpty())
                continue;
            captions[where(window, w)] << c;
            if (name == c)
                namedByCaption.insert(where(window, w), {at, c});
        }
    });
    // A caption the three languages share, or one in capitals, is a sign or an abbreviation;
    // "OK" is a word in all three.
    for (auto it = namedByCaption.cbegin(); it != namedByCaption.cend(); ++it) {
        const auto &[at, c] = it.value();
        const bool shared = captions.value(it.key()).size() == 1;
        if (c != QStringLiteral("OK") && (shared || (c.isUpper() && c.size() > 1)) &&
            holdsALetter(c))
            faults << at + QStringLiteral(" is its caption's abbreviation");
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << '\n' << faults.join(u'\n').toStdString();
}

// A choice the mouse can change the keyboard can reach.
TEST(WindowAccess, TabReachesEveryChoiceInEveryWindow)
{
    Program p;
    QStringList unreached;
    eachPageShown(p.main, [&unreached](QWidget *window) {
        const QList<QWidget *> stops = tabStops(window);
        for (QWidget *w : controls(window)) {
            const auto *button = qobject_cast<const QAbstractButton *>(w);
            if ((qobject_cast<QComboBox *>(w) || (button && button->isCheckable())) &&
                w->isEnabled() && !stops.contains(w))
                unreached << where(window, w);
        }
    });
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(u' ').toStdString();
}

// A screen reader reads a list's cells under the titles of their columns, also where the list
// shows them empty ("( T )" or nothing over the extracts).
TEST(WindowAccess, EveryListHasColumnTitlesForAScreenReaderInEachLanguage)
{
    Program p;
    QStringList untitled;
    inEachLanguage(p, [&untitled](const QString &language, QWidget *window) {
        for (QWidget *w : controls(window)) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            if (!a || !a->tableInterface())
                continue;
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface *cell = a->child(i);
                if (cell && cell->role() == QAccessible::ColumnHeader &&
                    cell->text(QAccessible::Name).trimmed().isEmpty())
                    untitled << language + u' ' + where(window, w) + u'.' + QString::number(i);
            }
        }
    });
    EXPECT_TRUE(untitled.isEmpty()) << untitled.join(u' ').toStdString();
}

// A list without rows has no cell a screen reader could ask for its column's title: it asks the
// list for the title of each column, which a list that shows no titles (the plausibility check's,
// before Run) says all the same.
TEST(WindowAccess, AListThatShowsNoColumnTitlesSaysThemFromTheStartInEachLanguage)
{
    Program p;
    QStringList untitled;
    inEachLanguage(p, [&untitled](const QString &language, QWidget *window) {
        for (QWidget *w : controls(window)) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            auto *table = qobject_cast<QTableView *>(w);
            QHeaderView *header = table ? table->horizontalHeader() : nullptr;
            if (auto *tree = qobject_cast<QTreeView *>(w))
                header = tree->header();
            if (!a || !a->tableInterface() || !header || !header->isHidden())
                continue;
            for (int c = 0; c < a->tableInterface()->columnCount(); ++c) {
                const QString said = a->tableInterface()->columnDescription(c);
                const QString spoken = qobject_cast<QAbstractItemView *>(w)
                                           ->model()
                                           ->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole)
                                           .toString();
                if (said.trimmed().isEmpty() || (!spoken.isEmpty() && said != spoken))
                    untitled << language + u' ' + where(window, w) + u'.' + QString::number(c) +
                                    QStringLiteral(" rows ") +
                                    QString::number(a->tableInterface()->rowCount()) + u' ' + said;
            }
        }
    });
    EXPECT_TRUE(untitled.isEmpty()) << untitled.join(u' ').toStdString();
}

namespace {

// What a screen reader reads as an editable choice's text: its text part's, or, when that holds
// nothing, the text part's name (as Orca reads a text without text).
QString heardText(QComboBox *combo)
{
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(combo->lineEdit());
    if (!edit || !edit->textInterface())
        return QStringLiteral("<no text>");
    const QString text = edit->textInterface()->text(0, edit->textInterface()->characterCount());
    return text.isEmpty() ? edit->text(QAccessible::Name) : text;
}

} // namespace

// An editable choice says its name, from its label; a screen reader then reads what it holds
// from its text part: nothing when it holds nothing, never its name a second time.
TEST(WindowAccess, AnEditableChoiceIsReadOnceByItsNameAndThenWhatItHoldsInEachLanguage)
{
    Program p;
    QStringList misheard;
    inEachLanguage(p, [&misheard](const QString &language, QWidget *window) {
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!shownIn(window, combo) || !combo->lineEdit())
                continue;
            const QString at = language + u' ' + where(window, combo);
            const QString name = accessibleName(combo);
            if (name.isEmpty() || name != caption(combo))
                misheard << at + QStringLiteral(" named \"") + name + u'"';
            for (const QString &held : {QString(), QStringLiteral("Tyres")}) {
                combo->setEditText(held);
                if (heardText(combo) != held)
                    misheard << at + QStringLiteral(" holding \"") + held +
                                    QStringLiteral("\" reads \"") + heardText(combo) + u'"';
            }
            combo->setEditText(QString());
        }
    });
    EXPECT_TRUE(misheard.isEmpty()) << misheard.join(u'\n').toStdString();
}

namespace {

// A screen reader says the labels a field is labelled by when it takes the focus: one of them
// says in words what the field is.
bool labelledInWords(QWidget *field)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(field);
    if (!a)
        return false;
    const auto relations = a->relations(QAccessible::Label);
    return std::any_of(relations.begin(), relations.end(), [](const auto &r) {
        return qobject_cast<QLabel *>(r.first->object()) &&
               holdsALetter(r.first->text(QAccessible::Name));
    });
}

// The widget of `row` laid out nearest beside `w` in its row, on the given side.
QWidget *besideIn(QWidget *row, QWidget *window, QWidget *w, bool after)
{
    const QRect r = placeIn(window, w);
    QWidget *nearest = nullptr;
    int gap = 0;
    for (QWidget *o : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (o == w || !o->isVisibleTo(window))
            continue;
        const QRect q = placeIn(window, o);
        if (q.center().y() < r.top() || q.center().y() > r.bottom())
            continue;
        const int d = after ? q.left() - r.right() : r.left() - q.right();
        if (d > 0 && (!nearest || d < gap)) {
            nearest = o;
            gap = d;
        }
    }
    return nearest;
}

} // namespace

// A field of a group box with its label beside it ("years" after its choice) is labelled by that
// label, not by the box alone, and a field after a label of signs (":" before the minutes, "1 € ="
// before the rate) by a label in words, so a screen reader says what it is when it takes the focus.
TEST(WindowAccess, AFieldWithALabelBesideItIsLabelledInWordsInEachLanguage)
{
    Program p;
    QStringList unlabelled;
    inEachLanguage(p, [&](const QString &language, QWidget *window) {
        const LanguageTable &table = languageTable(p.state.settings.Jazyk);
        QSet<QString> written;
        for (const LanguageTable::WindowText &t : table.windowTexts(window->objectName()))
            if (t.property == QStringLiteral("Caption"))
                written << t.component;
        for (QWidget *w : controls(window)) {
            if (qobject_cast<QAbstractButton *>(w) || labelledInWords(w))
                continue;
            const bool inABox = qobject_cast<QGroupBox *>(w->parentWidget());
            for (bool after : {false, true}) {
                auto *label = qobject_cast<QLabel *>(besideIn(w->parentWidget(), window, w, after));
                if (!label || label->buddy())
                    continue;
                const QString shown = label->text();
                const bool signs = !after && !shown.isEmpty() && !holdsALetter(shown);
                if ((inABox && written.contains(label->objectName())) || signs)
                    unlabelled << language + u' ' + where(window, w) + u'<' + label->objectName();
            }
        }
    });
    EXPECT_TRUE(unlabelled.isEmpty()) << unlabelled.join(u' ').toStdString();
}

// A screen reader says a field's label in place of the field's name, so the label of a field the
// tables name in words of their own ("years" of "Oil utility, years") says those words.
TEST(WindowAccess, AScreenReaderHearsAFieldsOwnNameFromItsLabelInEachLanguage)
{
    Program p;
    QStringList misheard;
    inEachLanguage(p, [&](const QString &language, QWidget *window) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            QWidget *field = label->buddy();
            if (!field || !shownIn(window, label))
                continue;
            QAccessibleInterface *said = QAccessible::queryAccessibleInterface(label);
            const QString heard =
                said ? said->text(QAccessible::Name).remove(u'&').simplified() : QString();
            if (heard != accessibleName(field).remove(u'&').simplified())
                misheard << language + u' ' + where(window, field) + u'<' + label->objectName() +
                                u'=' + heard;
        }
    });
    EXPECT_TRUE(misheard.isEmpty()) << misheard.join(u' ').toStdString();
}

namespace {

// The toolbars of the main window, each with the title the tables give it, and the texts of
// Qt's menu of them, which a right click on a toolbar opens.
QStringList untitledToolBars(TformMain &main, const QString &language)
{
    QStringList faults;
    const LanguageTable &table = languageTable(main.state().settings.Jazyk);
    QStringList titles;
    for (QToolBar *bar : main.findChildren<QToolBar *>()) {
        const QString title = table.text(QStringLiteral("formMain.") + bar->objectName() +
                                         QStringLiteral(".Caption"));
        titles << title;
        if (title.isEmpty() || bar->windowTitle() != title || accessibleName(bar) != title)
            faults << language + u' ' + bar->objectName() + QStringLiteral(" \"") +
                          accessibleName(bar) + u'"';
    }
    std::unique_ptr<QMenu> menu(main.createPopupMenu());
    QStringList items;
    QList<QKeyCombination> letters;
    for (QAction *a : menu ? menu->actions() : QList<QAction *>()) {
        items << QString(a->text()).remove(u'&');
        const QKeySequence letter = QKeySequence::mnemonic(a->text());
        if (letter.isEmpty() || letters.contains(letter[0]))
            faults << language + QStringLiteral(" menu item without a letter of its own: ") +
                          a->text();
        if (!letter.isEmpty())
            letters << letter[0];
    }
    if (items != titles)
        faults << language + QStringLiteral(" menu: ") + items.join(u'|');
    return faults;
}

} // namespace

// A screen reader names a toolbar by its title, and Qt's menu of the toolbars lists them by it:
// without one, the menu shows blank items.
TEST(WindowAccess, EveryToolbarIsNamedByItsTitleInEachLanguageAndAfterASwitch)
{
    Program p;
    QStringList faults = untitledToolBars(p.main, QStringLiteral("start"));
    for (Command command : kSwitches) {
        p.main.action(command)->trigger();
        faults << untitledToolBars(p.main, QLatin1String(commandName(command)));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Qt tells a screen reader that a control has the focus once the control has taken it: a caret
// the date field moves meanwhile, out of a selection, is heard first, and the field is read as
// the part chosen alone ("16"). Entered by Tab or Shift+Tab, the field is read by its label, its
// role and the date it holds, and then the day it chose.
TEST(WindowAccess, ADateFieldEnteredIsReadByItsLabelRoleAndDateInEachLanguage)
{
    Program p;
    QStringList misread;
    int fields = 0;
    inEachLanguage(p, [&](const QString &language, QWidget *window) {
        const QString jazyk = p.state.settings.Jazyk;
        for (DateField *field : window->findChildren<DateField *>()) {
            if (!shownIn(window, field))
                continue;
            ++fields;
            ASSERT_TRUE(activate(window)) << where(window, field).toStdString();
            auto *edit = field->findChild<QLineEdit *>();
            for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
                const QString at = language + u' ' + where(window, field) +
                                   (reason == Qt::TabFocusReason ? QStringLiteral(" Tab")
                                                                 : QStringLiteral(" Shift+Tab"));
                field->clearFocus();
                int caretMoves = 0;
                const auto heard = QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit,
                                                    [&caretMoves, edit] {
                                                        if (!edit->hasSelectedText())
                                                            ++caretMoves;
                                                    });
                field->setFocus(reason);
                QObject::disconnect(heard);
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(field);
                const QDate d = field->date();
                const QString date = QStringLiteral("%1.%2.%3")
                                         .arg(d.day(), 2, 10, QLatin1Char('0'))
                                         .arg(Fields::monthWord(jazyk, d.month()))
                                         .arg(d.year());
                int start = -1, end = -1;
                if (a && a->textInterface())
                    a->textInterface()->selection(0, &start, &end);
                if (!field->hasFocus() || caretMoves > 0 || !a ||
                    a->role() != QAccessible::SpinBox ||
                    a->text(QAccessible::Name) != caption(field) || caption(field).isEmpty() ||
                    a->text(QAccessible::Value) != date || !a->textInterface() ||
                    a->textInterface()->text(0, a->textInterface()->characterCount()) != date ||
                    start != 0 || end != 2)
                    misread << at + QStringLiteral(" caret moves ") + QString::number(caretMoves) +
                                   QStringLiteral(" name \"") +
                                   (a ? a->text(QAccessible::Name) : QString()) +
                                   QStringLiteral("\" value \"") +
                                   (a ? a->text(QAccessible::Value) : QString()) +
                                   QStringLiteral("\" chosen ") + QString::number(start) + u'-' +
                                   QString::number(end);
            }
        }
    });
    EXPECT_GT(fields, 0);
    EXPECT_TRUE(misread.isEmpty()) << misread.join(u'\n').toStdString();
}

namespace {

// Changes the choice by the keyboard, Down to its second item and Up back to its first: the
// focus goes to the field the choice sets, and the field and the label a screen reader reads it
// by say the item after the field's own name (its label's caption, or its "Name" row).
QStringList unheardChoice(QWidget *window, QComboBox *choice, const QString &language,
                          const LanguageTable &table)
{
    QStringList unheard;
    const auto withoutColon = [](QString text) {
        text = text.remove(u'&').trimmed();
        return text.endsWith(u':') ? text.chopped(1) : text;
    };
    for (const auto &[key, item] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Up, 0}}) {
        choice->setFocus();
        QTest::keyClick(choice, key);
        QWidget *field = QApplication::focusWidget();
        QLabel *label = nullptr;
        for (QLabel *l : window->findChildren<QLabel *>())
            if (field && l->buddy() == field)
                label = l;
        const QString own = label   ? label->text()
                            : field ? table.text(window->objectName() + u'.' + field->objectName() +
                                                 QStringLiteral(".Name"))
                                    : QString();
        const QString expected =
            withoutColon(own) + QStringLiteral(", ") + withoutColon(choice->itemText(item));
        QAccessibleInterface *heard =
            QAccessible::queryAccessibleInterface(label ? static_cast<QWidget *>(label) : field);
        if (!field || field == choice || withoutColon(own).isEmpty() ||
            choice->currentIndex() != item || accessibleName(field) != expected || !heard ||
            heard->text(QAccessible::Name) != expected)
            unheard << language + u' ' + where(window, choice) + u' ' + choice->itemText(item) +
                           u' ' + (field ? where(window, field) : QStringLiteral("nowhere")) +
                           QStringLiteral(" \"") + (field ? accessibleName(field) : QString()) +
                           QStringLiteral("\" / \"") +
                           (heard ? heard->text(QAccessible::Name) : QString()) + u'"';
    }
    return unheard;
}

} // namespace

// A choice that sets its field's unit, km or mi, or what the field holds, litres or the price
// of one, hands the focus back to the field when the keyboard changes it: there a screen reader
// hears the new item, in the field's name and its label's.
TEST(WindowAccess, AUnitChoiceChangedByTheKeyboardIsHeardInItsFieldInEachLanguage)
{
    Program p;
    QStringList unheard;
    QStringList tried;
    inEachLanguage(p, [&](const QString &language, QWidget *window) {
        const LanguageTable &table = languageTable(p.state.settings.Jazyk);
        ASSERT_TRUE(activate(window)) << window->objectName().toStdString();
        if (auto *convert = window->findChild<QAbstractButton *>(QStringLiteral("cmdPrepocetfNR"));
            shownIn(window, convert))
            for (const char *litres : {"comboLitrefNR", "comboLitrepOCFfNR"}) {
                // The second is the conversion panel's, which its button opens.
                if (litres == std::string_view("comboLitrepOCFfNR"))
                    convert->click();
                auto *choice = window->findChild<QComboBox *>(QLatin1String(litres));
                if (!shownIn(window, choice))
                    continue;
                tried << QLatin1String(litres);
                unheard << unheardChoice(window, choice, language, table);
            }
        if (auto *cancel = window->findChild<QAbstractButton *>(QStringLiteral("cmdZrusitpOCFfNR"));
            shownIn(window, cancel))
            cancel->click();
        for (QComboBox *unit : window->findChildren<QComboBox *>()) {
            if (!shownIn(window, unit) || unit->count() != 2 ||
                unit->itemText(0) != QStringLiteral("km") ||
                unit->itemText(1) != QStringLiteral("mi"))
                continue;
            tried << unit->objectName();
            unheard << unheardChoice(window, unit, language, table);
        }
    });
    tried.removeDuplicates();
    tried.sort();
    EXPECT_EQ(tried.join(u' ').toStdString(),
              "comboKmOfO comboKmOfOCH comboKmTfO comboKmTfOCH comboKmfTC comboLitrefNR "
              "comboLitrepOCFfNR");
    EXPECT_TRUE(unheard.isEmpty()) << unheard.join(u'\n').toStdString();
}
