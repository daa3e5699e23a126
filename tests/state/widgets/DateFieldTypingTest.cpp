#include "state/widgets/DateFieldTesting.h"

#include "platform/widgets/Prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace DateFieldTesting;

TEST(DateField, ReadsWhatWasTypedWholeInEveryFormSeparatorAndLanguage)
{
    const QDate november(2026, 11, 5);
    std::vector<Case> cases = {
        {all, QStringLiteral("05.11.2026"), november},
        {all, QStringLiteral("5.11.2026"), november},
        {all, QStringLiteral("10.10.2026"), QDate(2026, 10, 10)},
        {all, QStringLiteral("15.03.2024"), QDate(2024, 3, 15)},
        {all, QStringLiteral("1/3/2023"), QDate(2023, 3, 1)},
        {all, QStringLiteral("1-3-2023"), QDate(2023, 3, 1)},
        {all, QStringLiteral("1,3,2023"), QDate(2023, 3, 1)},
        {all, QStringLiteral("1 <Space> 3 <Space> 2023"), QDate(2023, 3, 1)},
        {all, QStringLiteral("5. <Space> 11. <Space> 2026"), november},
        {all, QStringLiteral("1 <Space> / <Space> 3 <Space> / <Space> 2023"), QDate(2023, 3, 1)},
        {all, QStringLiteral("2026-11-05"), november},
        {all, QStringLiteral("2026.11.05"), november},
        {all, QStringLiteral("5.XI.2026"), november},
        {all, QStringLiteral("5. <Space> IV. <Space> 2026"), QDate(2026, 4, 5)},
        {all, QStringLiteral("15.11.25"), QDate(2025, 11, 15)},
        {all, QStringLiteral("1.1.47"), QDate(1947, 1, 1)},
        {all, QStringLiteral("05112026"), november},
        {all, QStringLiteral("pá <Space> 5.11.2026"), november},
        {{czech}, QStringLiteral("05.lis.2026"), november},
        {{slovak}, QStringLiteral("05.nov.2026"), november},
        {{czech}, QStringLiteral("05lis2026"), november},
        {{slovak}, QStringLiteral("05nov2026"), november},
        {{english}, QStringLiteral("05nov2026"), november},
        {{english}, QStringLiteral("5 <Space> Nov <Space> 2026"), november},
        {{czech}, QStringLiteral("1lis2026"), QDate(2026, 11, 1)},
        {{czech}, QStringLiteral("5. <Space> listopadu <Space> 2026"), november},
        {{slovak}, QStringLiteral("5. <Space> novembra <Space> 2026"), november},
        {{english}, QStringLiteral("1st <Space> Nov <Space> 2026"), QDate(2026, 11, 1)},
        {{english}, QStringLiteral("22nd <Space> Oct <Space> 2026"), QDate(2026, 10, 22)},
        {{english}, QStringLiteral("November <Space> 5, <Space> 2026"), november},
        {{english}, QStringLiteral("Friday <Space> 5 <Space> Nov <Space> 2026"), november},
        {{czech}, QStringLiteral("01červen2026"), QDate(2026, 6, 1)},
        {{czech}, QStringLiteral("01červenec2026"), QDate(2026, 7, 1)},
        // A day, or a day and a month, keeps the rest.
        {{english}, QStringLiteral("3"), QDate(2024, 12, 3)},
        {{english}, QStringLiteral("1 <BS> 2"), QDate(2024, 12, 2)},
        {all, QStringLiteral("5.11."), QDate(2024, 11, 5)},
        {{english}, QStringLiteral("01 Jan"), QDate(2024, 1, 1)},
        {{english}, QStringLiteral("01 mar"), QDate(2024, 3, 1)},
        {{english}, QStringLiteral("01 Mar . 2023"), QDate(2023, 3, 1)},
        {{english}, QStringLiteral("01 Okt"), QDate(2024, 10, 1)},
        {{english}, QStringLiteral("01 Oct"), QDate(2024, 10, 1)},
        {{english}, QStringLiteral("0110"), QDate(2024, 10, 1)},
        {{english}, QStringLiteral("011"), QDate(2024, 1, 1)},
        {{english}, QStringLiteral("01 3 2023"), QDate(2023, 3, 1)},
        {{english}, QStringLiteral("<Right> <Right> 1999"), QDate(1999, 12, 15)},
        {{english}, QStringLiteral("<Right> <Right> 20"), QDate(2020, 12, 15)},
        {{slovak}, QStringLiteral("01 mar"), QDate(2024, 3, 1)},
        {{slovak}, QStringLiteral("01 jún"), QDate(2024, 6, 1)},
        {{slovak}, QStringLiteral("01 maj"), QDate(2024, 5, 1)},
        {{czech}, QStringLiteral("01 úno"), QDate(2024, 2, 1)},
        {{czech}, QStringLiteral("01 červen"), QDate(2024, 6, 1)},
        {{czech}, QStringLiteral("01 pros"), QDate(2024, 12, 1)},
        {{czech}, QStringLiteral("01 říj"), QDate(2024, 10, 1)},
        // A day is judged against 31 until the month is read.
        {all, QStringLiteral("31012025"), QDate(2025, 1, 31), QDate(2024, 2, 15)},
        {all, QStringLiteral("31.1.2025"), QDate(2025, 1, 31), QDate(2024, 2, 15)},
        {all, QStringLiteral("31032024"), QDate(2024, 3, 31), QDate(2024, 2, 15)},
        // Ctrl+A, then typing, begins at the day.
        {all, QStringLiteral("<End> <CtrlA> 05112026"), november},
        {all, QStringLiteral("<Right> 3 <CtrlA> 5.11.2026"), november},
        // Escape takes back the text typed: the date from before stands.
        {all, QStringLiteral("1 <Esc>"), kDecember},
        {all, QStringLiteral("<Right> 1 <Esc>"), kDecember},
        {all, QStringLiteral("<End> 20 <Esc> 2026"), QDate(2026, 12, 15)},
        {all, QStringLiteral("29.02.2025 <Esc>"), kDecember},
        {{czech}, QStringLiteral("<Right> červen <Esc>"), kDecember},
        // A pasted date is taken whole, in any of the forms typed.
        {all, QStringLiteral("<CtrlV>"), november, kDecember, QStringLiteral("05.11.2026")},
        {all, QStringLiteral("<ShiftIns>"), november, kDecember, QStringLiteral("5/11/2026")},
        {all, QStringLiteral("<End> <CtrlV>"), november, kDecember,
         QStringLiteral(" 5. 11. 2026\n")},
        {all, QStringLiteral("<CtrlV>"), november, kDecember, QStringLiteral("05112026")},
        {all, QStringLiteral("<CtrlV>"), november, kDecember, QStringLiteral("2026-11-05")},
        {all, QStringLiteral("<CtrlV>"), november, kDecember, QStringLiteral("5.XI.2026")},
        {{czech},
         QStringLiteral("<CtrlV>"),
         november,
         kDecember,
         QStringLiteral("05.Listopad.2026")},
        {{slovak},
         QStringLiteral("<CtrlV>"),
         november,
         kDecember,
         QStringLiteral("5. novembra 2026")},
        {{english}, QStringLiteral("<CtrlV>"), november, kDecember, QStringLiteral("Nov 5, 2026")},
        // Refused: the date from before stays.
        {all, QStringLiteral("29.02.2025"), std::nullopt},
        {all, QStringLiteral("31.04.2026"), std::nullopt},
        {all, QStringLiteral("35.5.2026"), std::nullopt},
        {all, QStringLiteral("99.99.9999"), std::nullopt},
        {all, QStringLiteral("0.5.2026"), std::nullopt},
        {all, QStringLiteral("5.0.2026"), std::nullopt},
        {all, QStringLiteral("5x.11.2026"), std::nullopt},
        {all, QStringLiteral("1 . . 2023"), std::nullopt},
        {all, QStringLiteral("0"), std::nullopt},
        {all, QStringLiteral("45"), std::nullopt},
        {all, QStringLiteral("00 5"), std::nullopt},
        {all, QStringLiteral("31 Feb"), std::nullopt},
        {all, QStringLiteral("29 2 2023"), std::nullopt},
        {{czech}, QStringLiteral("5.cer.2026"), std::nullopt},
        {{english}, QStringLiteral("5.ju.2026"), std::nullopt},
        {{english}, QStringLiteral("01 Ma"), std::nullopt},
        {{english}, QStringLiteral("01 Ju"), std::nullopt},
        {{english}, QStringLiteral("01 Jux"), std::nullopt},
        {{english}, QStringLiteral("15 xyz"), std::nullopt},
        {{slovak}, QStringLiteral("01 jú"), std::nullopt},
        {{slovak}, QStringLiteral("5. <Space> j. <Space> 2026"), std::nullopt},
        {{english}, QStringLiteral("<Right> <Right> 0000"), std::nullopt},
        {all, QStringLiteral("<End> 1700"), std::nullopt, QDate(2024, 3, 15)},
        {all, QStringLiteral("<End> 1752"), std::nullopt, QDate(2024, 3, 15)},
        {all, QStringLiteral("<End> 202"), std::nullopt},
    };
    // Every month by the field's own word and by the language's short name, run together and
    // apart, from a day of another month.
    const struct {
        const QString &jazyk;
        const char *names[2][12];
    } months[] = {
        {slovak,
         {{"január", "február", "marec", "apríl", "máj", "jún", "júl", "august", "september",
           "október", "november", "december"},
          {"jan", "feb", "mar", "apr", "máj", "jún", "júl", "aug", "sep", "okt", "nov", "dec"}}},
        {czech,
         {{"leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen", "září",
           "říjen", "listopad", "prosinec"},
          {"led", "úno", "bře", "dub", "kvě", "čvn", "čvc", "srp", "zář", "říj", "lis", "pro"}}},
        {english,
         {{"january", "february", "march", "april", "may", "june", "july", "august", "september",
           "oktober", "november", "december"},
          {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}}},
    };
    for (const auto &language : months)
        for (const auto &names : language.names)
            for (int m = 1; m <= 12; ++m) {
                const QString name = QString::fromUtf8(names[m - 1]);
                const QDate fifth(2026, m, 5);
                const QDate from(2024, m % 12 + 1, 15);
                cases.push_back({{language.jazyk},
                                 QStringLiteral("05") + name + QStringLiteral("2026"),
                                 fifth,
                                 from});
                cases.push_back(
                    {{language.jazyk},
                     QStringLiteral("5. <Space> ") + name + QStringLiteral(" <Space> 2026"),
                     fifth,
                     from});
                cases.push_back({{language.jazyk},
                                 QStringLiteral("05.") + name + QStringLiteral(".2026"),
                                 fifth,
                                 from});
            }
    run(cases);
}

// A paste goes in where the typing stands, as typed; only a whole date pasted before anything
// is typed is taken at once. What is read is what the field shows.
TEST(DateField, APasteGoesInAsTypedAndIsReadWithTheRest)
{
    const QDate fifth(2026, 11, 5);
    const QDate fifth2025(2025, 11, 5);
    run({
        {all, QStringLiteral("5.11 <CtrlV>"), fifth2025, kDecember, QStringLiteral(".2025")},
        {all, QStringLiteral("5.11 <ShiftIns>"), fifth2025, kDecember, QStringLiteral(".2025")},
        {{english}, QStringLiteral("5 <CtrlV>"), fifth2025, kDecember, QStringLiteral(".11.2025")},
        {{slovak}, QStringLiteral("5. <CtrlV>"), fifth, kDecember, QStringLiteral("nov 2026")},
        {{english},
         QStringLiteral("5.11 <CtrlV>"),
         fifth2025,
         kDecember,
         QStringLiteral("\n2025\n")},
        {{english}, QStringLiteral("<CtrlV> 2025"), fifth2025, kDecember, QStringLiteral("5.11.")},
        {{english},
         QStringLiteral("<CtrlV> <CtrlV>"),
         std::nullopt,
         kDecember,
         QStringLiteral("5.11.")},
        {{czech},
         QStringLiteral("<CtrlV> <Space> 2026"),
         fifth,
         kDecember,
         QStringLiteral("5. listopadu")},
        // Pasted alone, a whole date is taken at once, a part of one keeps the rest.
        {all, QStringLiteral("<CtrlV>"), fifth, kDecember, QStringLiteral("05.11.2026\n")},
        {{english},
         QStringLiteral("<CtrlV>"),
         QDate(2024, 11, 5),
         kDecember,
         QStringLiteral("05.11.")},
        {{english},
         QStringLiteral("<CtrlV>"),
         QDate(2024, 11, 5),
         kDecember,
         QStringLiteral("0511")},
        {{english},
         QStringLiteral("<CtrlA> <CtrlV>"),
         QDate(2024, 12, 7),
         kDecember,
         QStringLiteral("7")},
        // A paste that is no date stands in the field and is refused on leaving.
        {all, QStringLiteral("<CtrlV>"), std::nullopt, kDecember, QStringLiteral("hello")},
        {{english}, QStringLiteral("<CtrlV>"), std::nullopt, kDecember, QStringLiteral("31.02")},
        {{english},
         QStringLiteral("<CtrlV>"),
         std::nullopt,
         kDecember,
         QStringLiteral("29.02.2025")},
        {{english},
         QStringLiteral("<CtrlV>"),
         std::nullopt,
         kDecember,
         QStringLiteral("05.11.2026 x")},
        {{english},
         QStringLiteral("5 <CtrlV>"),
         std::nullopt,
         kDecember,
         QStringLiteral("05.11.2026")},
        {{english},
         QStringLiteral("<Right> <CtrlV> 3"),
         std::nullopt,
         kDecember,
         QStringLiteral("hello")},
    });
}

// Nothing typed is left out of what is read, up to the longest text a date is written in.
TEST(DateField, ReadsAllThatWasTypedUpToTheLongest)
{
    const QString dashes(33, u'-');
    const QString spaces(43, u' ');
    const struct {
        QString typed;
        std::optional<QDate> stored;
    } cases[] = {
        {QStringLiteral("5.11.20") + dashes + QStringLiteral("26"), std::nullopt},
        {QStringLiteral("5") + spaces + QStringLiteral(".11.") + spaces + QStringLiteral("2026"),
         QDate(2026, 11, 5)},
        {QStringLiteral("5.11.2026") + QString(DateText::longestText - 9, u'1'), std::nullopt},
    };
    for (const auto &c : cases) {
        for (const bool pasted : {false, true}) {
            const std::string where = c.typed.toStdString() + (pasted ? " pasted" : " typed");
            DateWindow w;
            w.before->setFocus();
            QTest::keyClick(w.before, Qt::Key_Tab);
            if (pasted) {
                typeKeys(w.field, c.typed.left(1));
                QGuiApplication::clipboard()->setText(c.typed.sliced(1));
                typeKeys(w.field, QStringLiteral("<CtrlV>"));
            } else {
                for (QChar ch : c.typed)
                    typeKeys(w.field, ch == u' ' ? QStringLiteral("<Space>") : QString(ch));
            }
            ASSERT_EQ(w.field->typedText(), c.typed) << where;
            EXPECT_EQ(w.field->text(), c.typed) << where << ": the field shows what is read";
            QTest::keyClick(w.field, Qt::Key_Tab);
            QApplication::processEvents();
            expectOutcome(w, english, c.stored, kDecember, where);
        }
    }
}

// No date is written longer than the longest text: a key past it is one the field does not
// take, and a paste, a middle click or an input method's text past it is refused whole with the
// field's message. What was typed stays as it was, never cut.
TEST(DateField, ATextPastTheLongestIsRefusedWholeNeverCut)
{
    const int longest = DateText::longestText;
    const auto commit = [](QWidget *field, const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
    };
    const auto paste = [](QWidget *field, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        typeKeys(field, QStringLiteral("<CtrlV>"));
    };
    const struct {
        const char *how;
        int typed; // characters typed first
        QString comes;
        std::function<void(QWidget *, const QString &)> bring;
        bool said;    // refused with the box
        bool takenIn; // else what was typed stays as it was
    } cases[] = {
        {"a key", longest, QStringLiteral("1"),
         [](QWidget *f, const QString &t) { typeKeys(f, t); }, false, false},
        {"a key", longest - 1, QStringLiteral("1"),
         [](QWidget *f, const QString &t) { typeKeys(f, t); }, false, true},
        {"a letter from an input method", longest, QStringLiteral("\u00e1"), commit, false, false},
        {"a letter and its mark from an input method", longest - 1, QStringLiteral("a\u0301"),
         commit, false, false},
        {"a letter and its mark from an input method", longest - 2, QStringLiteral("a\u0301"),
         commit, false, true},
        {"Ctrl+V", 60, QString(41, u'2'), paste, true, false},
        {"Ctrl+V", 60, QString(40, u'2'), paste, false, true},
        {"Shift+Insert", 60, QString(41, u'2'),
         [](QWidget *f, const QString &t) {
             QGuiApplication::clipboard()->setText(t);
             typeKeys(f, QStringLiteral("<ShiftIns>"));
         },
         true, false},
        {"an input method", 60, QString(41, u'2'), commit, true, false},
        {"an input method", 60, QString(40, u'2'), commit, false, true},
        {"Ctrl+V", 0, QString(1 << 20, u'2'), paste, true, false},
        {"Ctrl+V", 0, QString(longest + 1, u'2'), paste, true, false},
        {"Ctrl+V", 1, QString(longest, u' '), paste, true, false},
    };
    for (const auto &c : cases) {
        const std::string where = std::string(c.how) + " of " + std::to_string(c.comes.size()) +
                                  " after " + std::to_string(c.typed);
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QString typed;
        for (int i = 0; i < c.typed; ++i)
            typed += QChar(char16_t(u'1' + i % 9));
        typeKeys(w.field, typed);
        ASSERT_EQ(w.field->typedText(), typed) << where;
        c.bring(w.field, c.comes);
        QApplication::processEvents();
        const QString wouldBe = typed + c.comes;
        EXPECT_EQ(w.field->typedText(), c.takenIn ? wouldBe : typed) << where;
        EXPECT_EQ(w.prompter.texts(), c.said ? QStringList{w.refusal(wouldBe)} : QStringList())
            << where;
        EXPECT_TRUE(w.field->hasFocus()) << where;
        EXPECT_EQ(w.field->date(), kDecember) << where;
    }
    // A whole date pasted, with room around it, is taken as any whole date pasted.
    DateWindow w;
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    paste(w.field, QString(300, u' ') + QStringLiteral("5.11.2026") + QString(300, u'\n'));
    EXPECT_EQ(w.field->date(), QDate(2026, 11, 5));
    EXPECT_TRUE(w.prompter.shown.isEmpty());
    // A full text chosen whole with Ctrl+A makes room for what replaces it, by any way.
    for (const auto &[how, comes] : {std::pair{"a key", QStringLiteral("7")},
                                     std::pair{"an input method", QStringLiteral("\u00e1")},
                                     std::pair{"Ctrl+V", QStringLiteral("35.11")}}) {
        DateWindow full;
        full.before->setFocus();
        QTest::keyClick(full.before, Qt::Key_Tab);
        typeKeys(full.field, QString(longest, u'1') + QStringLiteral(" <CtrlA>"));
        if (std::string(how) == "a key")
            typeKeys(full.field, comes);
        else if (std::string(how) == "Ctrl+V")
            paste(full.field, comes);
        else
            commit(full.field, comes);
        EXPECT_EQ(full.field->typedText(), comes) << how;
        EXPECT_TRUE(full.prompter.shown.isEmpty()) << how;
    }
}

// The longest text refused, or a paste of a megabyte, shows in a box within the screen, every
// word of its message within the box.
TEST(DateField, ALongTextRefusedIsReadableInItsBox)
{
    const struct {
        const char *how;
        std::function<void(DateField *)> act;
    } ways[] = {
        {"typed and Enter",
         [](DateField *f) {
             typeKeys(f, QString(DateText::longestText, u'W'));
             typeKeys(f, QStringLiteral("<Enter>"));
         }},
        {"pasted",
         [](DateField *f) {
             QGuiApplication::clipboard()->setText(QString(1 << 20, u'W'));
             typeKeys(f, QStringLiteral("<CtrlV>"));
         }},
    };
    for (const auto &way : ways) {
        DateWindow w;
        MessageBoxPrompter boxes;
        w.field->setServices(boxes, w.messages, w.clock);
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        bool seen = false;
        QTimer::singleShot(0, &w.window, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box) << way.how;
            seen = true;
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << way.how;
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_TRUE(label) << way.how;
            for (const QString &word :
                 label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width())
                    << way.how << " " << word.toStdString();
            box->accept();
        });
        way.act(w.field);
        QApplication::processEvents();
        EXPECT_TRUE(seen) << way.how;
    }
}

TEST(DateField, BackspaceTakesBackTheLastCharacterTypedIntoThePartBefore)
{
    run({
        {{english}, QStringLiteral("12 <BS> 3.11.2026"), QDate(2026, 11, 13)},
        {{english}, QStringLiteral("2 <BS>"), kDecember},
        {{english}, QStringLiteral("<BS>"), kDecember},
        {{english}, QStringLiteral("5.12 <BS> <BS> 11.2026"), QDate(2026, 11, 5)},
        {{english}, QStringLiteral("5.11.2027 <BS> 6"), QDate(2026, 11, 5)},
        {{english},
         QStringLiteral("5.11.2026 <BS> <BS> <BS> <BS> <BS> <BS> <BS> 10.2026"),
         QDate(2026, 10, 5)},
        {{english}, QStringLiteral("<End> 2025 <BS> 3"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("29.02.2025 <BS> 4"), QDate(2024, 2, 29)},
        {{english}, QStringLiteral("5x <BS> .11.2026"), QDate(2026, 11, 5)},
        {{czech}, QStringLiteral("5.lisx <BS> .2026"), QDate(2026, 11, 5)},
        {{english}, QStringLiteral("5.11.20266 <Del>"), QDate(2026, 11, 5)},
    });
}

// Ctrl+A chooses what was typed whole, as a line edit chooses its text: it is still read when the
// field is left, and refused there when it reads as no date, never dropped unsaid.
TEST(DateField, WhatWasTypedChosenWholeIsStillRead)
{
    for (const char *leave : {"<Tab>", "<Enter>"}) {
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QStringLiteral("35.11.2026 <CtrlA> ") + QLatin1String(leave));
        QApplication::processEvents();
        EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))})
            << leave;
        EXPECT_EQ(w.field->typedText(), QStringLiteral("35.11.2026")) << leave;
        EXPECT_EQ(w.field->date(), kDecember) << leave;
    }
    DateWindow w;
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("5.11.2026 <CtrlA> <Enter>"));
    EXPECT_TRUE(w.prompter.shown.isEmpty());
    EXPECT_EQ(w.field->date(), QDate(2026, 11, 5));
}

// Ctrl+Z takes back a paste or an input method's text alone, and a run of keys typed, or of keys
// that take back, whole, as a line edit does; Ctrl+Y and Ctrl+Shift+Z bring it back. What is read,
// dropped or given anew is no longer the typing's to take back.
TEST(DateField, UndoTakesBackAPasteAloneAndATypingRunWhole)
{
    const QDate november(2026, 11, 5);
    const struct {
        const char *keys;
        const char *clipboard;
        const char *typed; // after the keys
        QDate date = kDecember;
    } cases[] = {
        {"abc <CtrlV>", "xyz", "abcxyz"},
        {"abc <CtrlV> <CtrlZ>", "xyz", "abc"},
        {"abc <CtrlV> <CtrlZ> <CtrlZ>", "xyz", ""},
        {"abc <CtrlV> <CtrlZ> <CtrlZ> <CtrlZ>", "xyz", ""},
        {"abc <CtrlV> <CtrlZ> <CtrlY>", "xyz", "abcxyz"},
        {"abc <CtrlV> <CtrlZ> <CtrlShiftZ>", "xyz", "abcxyz"},
        {"abc <CtrlV> <CtrlZ> <CtrlZ> <CtrlY> <CtrlY>", "xyz", "abcxyz"},
        {"abc <CtrlV> <CtrlZ> <CtrlZ> <CtrlY> <CtrlY> <CtrlY>", "xyz", "abcxyz"},
        {"5.11 <CtrlV> <CtrlV> <CtrlZ>", ".20", "5.11.20"},
        {"5.11 <CtrlV> <CtrlV> <CtrlZ> <CtrlZ>", ".20", "5.11"},
        {"5.11 <CtrlV> 26 <CtrlZ>", ".20", "5.11.20"},
        {"5.11 <ShiftIns> <CtrlZ>", ".2026", "5.11"},
        // An input method's text is a step of its own, a letter from it too, with its mark.
        {"ab <IM:xyz> <CtrlZ>", "", "ab"},
        {"ab <IM:xyz> <CtrlZ> <CtrlY>", "", "abxyz"},
        {"ab <IM:\u00e1> <CtrlZ>", "", "ab"},
        {"ab <IM:a\u0301> <CtrlZ>", "", "ab"},
        {"ab <IM:\u00e1> c <CtrlZ>", "", "ab\u00e1"},
        {"ab <IM:\u00e1> <IM:\u00e9> <CtrlZ>", "", "ab\u00e1"},
        // A run of keys that take back is one step too.
        {"5.11.2026 <BS> <BS> <BS> <CtrlZ>", "", "5.11.2026"},
        {"5.11.2026 <BS> <BS> <CtrlZ> <CtrlZ>", "", ""},
        {"5.11.2026 <BS> <BS> <CtrlZ> <CtrlZ> <CtrlY>", "", "5.11.2026"},
        {"5.11.2026 <BS> <BS> <CtrlZ> <CtrlZ> <CtrlY> <CtrlY>", "", "5.11.20"},
        // A whole date pasted alone is taken, and taken back.
        {"<CtrlV>", "05.11.2026", "", november},
        {"<CtrlV> <CtrlZ>", "05.11.2026", ""},
        {"<CtrlV> <CtrlZ> <CtrlY>", "05.11.2026", "", november},
        {"<CtrlA> <CtrlV> <CtrlZ> 7", "05.11.2026", "7"},
        // Ctrl+A chooses the whole date to be typed anew, as it chooses a line edit's text: what
        // was typed before it is taken back with the typing that replaces it.
        {"35.11 <CtrlA> <CtrlZ>", "", "35.11"},
        {"35.11 <CtrlA> 7 <CtrlZ>", "", "35.11"},
        {"35.11 <CtrlA> 7 8 <CtrlZ>", "", "35.11"},
        {"35.11 <CtrlA> 7 <CtrlZ> <CtrlY>", "", "7"},
        {"35.11 <CtrlA> <BS> <CtrlZ>", "", "35.11"},
        {"35.11 <CtrlA> <CtrlV>", "05.11.2026", "", november},
        {"35.11 <CtrlA> <CtrlV> <CtrlZ>", "05.11.2026", "35.11"},
        {"35.11 <CtrlA> <CtrlV>", ".2026", ".2026"},
        // A new edit ends what could be brought back.
        {"ab <CtrlV> <CtrlZ> e <CtrlY>", "cd", "abe"},
        // What was read, dropped or stepped is not taken back.
        {"5 <Right> 11 <CtrlZ>", "", "", QDate(2024, 12, 5)},
        {"5 <Right> 11 <CtrlZ> <CtrlZ>", "", "", QDate(2024, 12, 5)},
        {"ab <Esc> <CtrlZ>", "", ""},
        {"<CtrlV> <Up> <CtrlZ>", "05.11.2026", "", QDate(2026, 11, 6)},
    };
    for (const auto &c : cases) {
        const std::string where = std::string(c.keys) + " pasting " + c.clipboard;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QString::fromUtf8(c.keys));
        EXPECT_EQ(w.field->typedText(), QString::fromUtf8(c.typed)) << where;
        EXPECT_EQ(w.field->date(), c.date) << where;
        if (w.field->typedText().isEmpty()) {
            EXPECT_EQ(w.field->text(), Fields::dateText(c.date, english)) << where;
        }
        EXPECT_TRUE(w.prompter.shown.isEmpty()) << where;
    }
    // What was typed before the window gave the field a date anew is not taken back.
    DateWindow w;
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("5 <BS>"));
    w.field->setDate(kDecember);
    typeKeys(w.field, QStringLiteral("<CtrlZ>"));
    EXPECT_EQ(w.field->typedText(), QString());
}
