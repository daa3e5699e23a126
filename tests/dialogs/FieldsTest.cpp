#include "dialogs/Fields.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void press(QWidget *w, int key, const QString &text = {},
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &event);
}

void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        press(w, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
}

} // namespace

TEST(EntryField, TypingKeepsOnlyWhatTheKindAccepts)
{
    const struct {
        Fields::Kind kind;
        int max;
        const char *typed;
        const char *kept;
    } cases[] = {
        {Fields::Kind::Integer, 9, "12a3,4-5", "12345"},
        {Fields::Kind::Integer, 9, "12345678901", "123456789"},
        {Fields::Kind::Decimal, 9, "1,2,3", "1,23"},
        {Fields::Kind::Decimal, 7, "12345678", "1234567"},
        {Fields::Kind::Plate, 15, "ba.12_x-y;z", "ba12x-y;z"},
        {Fields::Kind::Text, 30, "Škoda ňő/日", "Škoda ň/"},
    };
    for (const auto &c : cases) {
        EntryField field(c.kind, c.max);
        type(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(EntryField, TheNumericPadDecimalKeyGivesOneComma)
{
    EntryField field(Fields::Kind::Decimal, 9);
    type(&field, QStringLiteral("12"));
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));

    field.setText(QStringLiteral("1234"));
    field.setSelection(1, 2);
    press(&field, Qt::Key_Comma, QStringLiteral(","), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("1,4"));
}

TEST(EntryField, EnterMovesOnOnlyFromAFieldThatHoldsText)
{
    QWidget window;
    auto *first = new EntryField(Fields::Kind::Text, 30, &window);
    auto *second = new EntryField(Fields::Kind::Integer, 9, &window);
    auto *ok = new QPushButton(&window);
    first->setNext(second);
    second->setNext(ok);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    press(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    type(first, QStringLiteral("Audi"));
    press(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    type(second, QStringLiteral("4"));
    press(second, Qt::Key_Enter);
    EXPECT_TRUE(ok->hasFocus());

    first->setText(QStringLiteral("  Audi A4 \t"));
    EXPECT_EQ(first->trimmedText(), QStringLiteral("Audi A4"));
    EXPECT_EQ(first->text(), QStringLiteral("Audi A4"));
}

TEST(DateField, TheLongFormNamesTheMonthInTheInterfaceLanguage)
{
    DateField field;
    field.setDate(QDate(2004, 3, 5));
    field.setLanguage(Jazyk_anglicky);
    EXPECT_EQ(field.text(), QStringLiteral("05.March.2004"));
    field.setLanguage(Jazyk_cesky);
    EXPECT_TRUE(field.text().startsWith(QStringLiteral("05.b"))) << field.text().toStdString();
    field.setLanguage(Jazyk_slovensky);
    EXPECT_TRUE(field.text().startsWith(QStringLiteral("05.mar"))) << field.text().toStdString();
}

TEST(EntryField, AComputedAmountMayBeLongerThanTyping)
{
    EntryField field(Fields::Kind::Decimal, 9);
    field.setProgramText(QStringLiteral("1851851,25"));
    EXPECT_EQ(field.text(), QStringLiteral("1851851,25"));
    field.clear();
    type(&field, QStringLiteral("12345678901"));
    EXPECT_EQ(field.text(), QStringLiteral("123456789"));
    // The pad's Del key with Num Lock off deletes; it is no decimal key.
    field.setText(QStringLiteral("12"));
    field.setCursorPosition(0);
    press(&field, Qt::Key_Delete, QString(), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("2"));
}
