#pragma once

// What the date field's tests share: a window to type into, the keys, and the outcome looked for.
#include "state/widgets/Fields.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"
#include "support/ActiveWindow.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace DateFieldTesting {

inline const QDate kToday(2026, 12, 16);
inline const QDate kDecember(2024, 12, 15);

// An edit, the date field and the button it hands the focus to, in one active window.
struct DateWindow {
    FakePrompter prompter;
    MessageTable messages;
    FakeClock clock{kToday};
    QWidget window;
    EntryField *before = new EntryField(Fields::Kind::Text, 30, &window);
    DateField *field = named(new DateField(&window), "txtDatum");
    QPushButton *after = new QPushButton(QStringLiteral("OK"), &window);

    DateWindow()
    {
        messages.fill(languageTable(Jazyk_anglicky));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(40, 40, 40, 40);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        field->setNext(after);
        field->setServices(prompter, messages, clock);
        field->setDate(kDecember);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString refusal(const QString &typed) const
    {
        return messages["Msg_DataQuote"] + Fields::namedInMessage(typed) + messages["Msg_NotADate"];
    }
};

// Sends the keys to the field: a word in angle brackets is a key ("<Tab>", "<Space>",
// "<CtrlA>") or an input method's text ("<IM:xyz>"), any other word is typed as it stands.
inline void typeKeys(QWidget *w, const QString &keys)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    static const QHash<QString, Key> named = {
        {QStringLiteral("<Tab>"), {Qt::Key_Tab}},
        {QStringLiteral("<Enter>"), {Qt::Key_Return}},
        {QStringLiteral("<BS>"), {Qt::Key_Backspace}},
        {QStringLiteral("<Left>"), {Qt::Key_Left}},
        {QStringLiteral("<Right>"), {Qt::Key_Right}},
        {QStringLiteral("<Up>"), {Qt::Key_Up}},
        {QStringLiteral("<Down>"), {Qt::Key_Down}},
        {QStringLiteral("<PgUp>"), {Qt::Key_PageUp}},
        {QStringLiteral("<PgDn>"), {Qt::Key_PageDown}},
        {QStringLiteral("<Del>"), {Qt::Key_Delete}},
        {QStringLiteral("<Home>"), {Qt::Key_Home}},
        {QStringLiteral("<End>"), {Qt::Key_End}},
        {QStringLiteral("<Esc>"), {Qt::Key_Escape}},
        {QStringLiteral("<CtrlA>"), {Qt::Key_A, Qt::ControlModifier}},
        {QStringLiteral("<CtrlV>"), {Qt::Key_V, Qt::ControlModifier}},
        {QStringLiteral("<CtrlZ>"), {Qt::Key_Z, Qt::ControlModifier}},
        {QStringLiteral("<CtrlY>"), {Qt::Key_Y, Qt::ControlModifier}},
        {QStringLiteral("<CtrlShiftZ>"), {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
        {QStringLiteral("<ShiftIns>"), {Qt::Key_Insert, Qt::ShiftModifier}}};
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QString typed = word == QStringLiteral("<Space>") ? QStringLiteral(" ") : word;
        if (named.contains(typed)) {
            QTest::keyClick(w, named[typed].key, named[typed].modifiers);
            continue;
        }
        if (typed.startsWith(QStringLiteral("<IM:"))) {
            QInputMethodEvent event;
            event.setCommitString(typed.sliced(4).chopped(1));
            QApplication::sendEvent(w, &event);
            continue;
        }
        for (QChar c : typed) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &event);
        }
    }
}

// The process runs in the C locale while the test lasts, as a desktop session may start it.
struct CLocale {
    QLocale before;
    CLocale() { QLocale::setDefault(QLocale::c()); }
    ~CLocale() { QLocale::setDefault(before); }
};

// Once a popup has closed, the offscreen platform leaves no window active until one is
// activated again; a desktop gives the focus back to the window the popup came from.
inline void regainFocus(QWidget &window)
{
    ASSERT_TRUE(activate(&window));
}

// Enters the field by Tab, types the keys and leaves it by Tab when it still has the focus.
inline void typeAndLeave(DateWindow &w, const QString &jazyk, const QString &keys)
{
    w.field->setLanguage(jazyk);
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, keys);
    if (w.field->hasFocus())
        QTest::keyClick(w.field, Qt::Key_Tab);
    QApplication::processEvents();
}

// A date typed stands and shows as the field shows a date, and the focus has moved on; a text
// that reads as none is refused in the field's message, the date stays, the focus comes back,
// and Escape shows the date again.
inline void expectOutcome(DateWindow &w, const QString &jazyk, const std::optional<QDate> &stored,
                          QDate from, const std::string &where)
{
    if (stored) {
        EXPECT_EQ(w.field->date(), *stored) << where;
        EXPECT_EQ(w.field->text(), Fields::dateText(*stored, jazyk)) << where;
        EXPECT_TRUE(w.prompter.shown.isEmpty())
            << where << " said " << w.prompter.last().toStdString();
        EXPECT_TRUE(w.after->hasFocus()) << where;
        return;
    }
    const QString typed = w.field->typedText();
    EXPECT_FALSE(typed.isEmpty()) << where;
    EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(typed)}) << where;
    EXPECT_EQ(w.field->date(), from) << where;
    EXPECT_TRUE(w.field->hasFocus()) << where;
    QTest::keyClick(w.field, Qt::Key_Escape);
    EXPECT_EQ(w.field->text(), Fields::dateText(from, jazyk)) << where;
    EXPECT_EQ(w.field->date(), from) << where;
}

struct Case {
    QStringList jazyky;
    QString keys;
    std::optional<QDate> stored;
    QDate from = kDecember;
    QString clipboard = {};
};

inline void run(const std::vector<Case> &cases)
{
    for (const Case &c : cases)
        for (const QString &jazyk : c.jazyky) {
            QGuiApplication::clipboard()->setText(c.clipboard);
            DateWindow w;
            w.field->setDate(c.from);
            typeAndLeave(w, jazyk, c.keys);
            expectOutcome(w, jazyk, c.stored, c.from,
                          jazyk.toStdString() + " " + c.keys.toStdString() + " pasting " +
                              c.clipboard.toStdString());
        }
}

inline const QString &english = Jazyk_anglicky;
inline const QString &slovak = Jazyk_slovensky;
inline const QString &czech = Jazyk_cesky;
inline const QStringList all{Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky};

} // namespace DateFieldTesting
