#include "state/widgets/Fields.h"

#include "localisation/LanguageTables.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/ModalScript.h"
#include "support/ScreenReaderEvents.h"
#include "support/TempDir.h"

#include "archive/UserSetup.h"
#include "platform/widgets/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

const QDate kToday(2026, 12, 16);
const QDate kDecember(2024, 12, 15);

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
void typeKeys(QWidget *w, const QString &keys)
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
void regainFocus(QWidget &window)
{
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
}

// Enters the field by Tab, types the keys and leaves it by Tab when it still has the focus.
void typeAndLeave(DateWindow &w, const QString &jazyk, const QString &keys)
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
void expectOutcome(DateWindow &w, const QString &jazyk, const std::optional<QDate> &stored,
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

void run(const std::vector<Case> &cases)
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

const QString &english = Jazyk_anglicky;
const QString &slovak = Jazyk_slovensky;
const QString &czech = Jazyk_cesky;
const QStringList all{Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky};

} // namespace

TEST(DateField, IsOneStopOfTheFocusChain)
{
    DateWindow w;
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_TRUE(w.field->hasFocus());
    QTest::keyClick(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus());
    QTest::keyClick(w.after, Qt::Key_Backtab);
    EXPECT_TRUE(w.field->hasFocus());
    QTest::keyClick(w.field, Qt::Key_Backtab);
    EXPECT_TRUE(w.before->hasFocus());
    EXPECT_EQ(w.field->date(), kDecember);
}

TEST(DateField, LeftRightArrowsPagesAndASeparatorBeforeTypingGoBetweenTheParts)
{
    run({
        {{english}, QStringLiteral("07"), QDate(2024, 12, 7)},
        {{english}, QStringLiteral("<Right> 03"), QDate(2024, 3, 15)},
        {{english}, QStringLiteral("<Right> <Right> 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<Right> <Right> <Right> 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<Right> <Left> 09"), QDate(2024, 12, 9)},
        {{english}, QStringLiteral("<Left> 09"), QDate(2024, 12, 9)},
        {{english}, QStringLiteral("<Right> <Right> <Left> 2"), QDate(2024, 2, 15)},
        {{english}, QStringLiteral(". . 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<End> <Home> 3"), QDate(2024, 12, 3)},
        {{english}, QStringLiteral("1 . 3 . 2023"), QDate(2023, 3, 1)},
        {{english}, QStringLiteral("<Right> 1 . 2020"), QDate(2020, 1, 15)},
        {{english}, QStringLiteral("05 <Right> 11 <Right> 2026"), QDate(2026, 11, 5)},
        {{english}, QStringLiteral("<Up>"), QDate(2024, 12, 16)},
        {{english}, QStringLiteral("<Right> <Down>"), QDate(2024, 11, 15)},
        {{english}, QStringLiteral("<PgUp>"), QDate(2024, 12, 25)},
        {{english}, QStringLiteral("<Right> <PgDn>"), QDate(2024, 2, 15)},
        {{english}, QStringLiteral("<Right> <Right> <Up> <Left> <Left> 2"), QDate(2025, 12, 2)},
        // An arrow takes what was typed first.
        {{english}, QStringLiteral("20 <Up>"), QDate(2024, 12, 21)},
        {{english}, QStringLiteral("<Right> 2 <Down>"), QDate(2024, 1, 15)},
        // A month stepped to keeps the day typed within it, and gives it back after.
        {{english}, QStringLiteral("31 <Right> <PgDn> <Up> <Up>"), QDate(2024, 4, 30)},
    });
}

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

// A step, a page or the calendar never acts on a text that reads as no date: it is said first,
// once, and stays to be mended.
TEST(DateField, ATextThatReadsAsNoDateIsSaidBeforeAStepOrTheCalendar)
{
    const struct {
        const char *how;
        std::function<void(DateWindow &)> act;
        QDate after; // once the text is mended to 05.11.2026
    } ways[] = {
        {"Up", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Up); }, QDate(2026, 11, 6)},
        {"Down", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Down); }, QDate(2026, 11, 4)},
        {"PageUp", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_PageUp); },
         QDate(2026, 11, 15)},
        {"PageDown", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_PageDown); },
         QDate(2026, 10, 26)},
        {"the wheel",
         [](DateWindow &w) {
             const QPointF at(w.field->width() / 2.0, w.field->height() / 2.0);
             QWheelEvent event(at, w.field->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(w.field, &event);
         },
         QDate(2026, 11, 6)},
        {"F4", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_F4); }, QDate(2026, 11, 5)},
        {"Alt+Down", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Down, Qt::AltModifier); },
         QDate(2026, 11, 5)},
        {"a click on the arrow",
         [](DateWindow &w) {
             QTest::mouseClick(w.field, Qt::LeftButton, {},
                               QPoint(w.field->width() - 4, w.field->height() / 2));
         },
         QDate(2026, 11, 5)},
    };
    for (const auto &way : ways) {
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QStringLiteral("35.11.2026"));
        way.act(w);
        QApplication::processEvents();
        EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))})
            << way.how;
        EXPECT_EQ(w.field->date(), kDecember) << way.how;
        EXPECT_EQ(w.field->text(), QStringLiteral("35.11.2026")) << way.how;
        EXPECT_TRUE(w.field->hasFocus()) << way.how;
        EXPECT_FALSE(w.field->calendarWidget()->isVisible()) << way.how;

        // Mended, the same acts on the date read.
        typeKeys(w.field, QStringLiteral("<BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS>"));
        typeKeys(w.field, QStringLiteral("05.11.2026"));
        w.prompter.shown.clear();
        way.act(w);
        QApplication::processEvents();
        EXPECT_TRUE(w.prompter.shown.isEmpty()) << way.how;
        EXPECT_EQ(w.field->date(), way.after) << way.how;
        if (w.field->calendarWidget()->isVisible()) {
            EXPECT_EQ(w.field->calendarWidget()->selectedDate(), way.after) << way.how;
            w.field->calendarWidget()->window()->close();
            regainFocus(w.window);
        }
    }
}

TEST(DateField, AClickOnAPartThenTypingChangesThatPartOrTheWholeDate)
{
    const QDate from(2026, 12, 16);
    using Part = DateField::Part;
    const struct {
        Part part;
        const char *jazyk_;
        const char *keys;
        std::optional<QDate> stored;
    } cases[] = {
        // A whole date replaces the whole date, whichever part was clicked.
        {Part::Day, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Month, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "15.11.25", QDate(2025, 11, 15)},
        {Part::Month, "en", "1st <Space> Nov <Space> 2026", QDate(2026, 11, 1)},
        {Part::Year, "cs", "5. <Space> listopadu <Space> 2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "05112026", QDate(2026, 11, 5)},
        // Only the part clicked.
        {Part::Day, "en", "7", QDate(2026, 12, 7)},
        {Part::Month, "en", "5", QDate(2026, 5, 16)},
        {Part::Month, "en", "11", QDate(2026, 11, 16)},
        {Part::Month, "sk", "nov", QDate(2026, 11, 16)},
        {Part::Month, "cs", "čer", std::nullopt},
        {Part::Month, "en", "XI", QDate(2026, 11, 16)},
        {Part::Year, "en", "2023", QDate(2023, 12, 16)},
        {Part::Year, "en", "25", QDate(2025, 12, 16)},
        // A day and a month keep the year; a month and a year of four digits keep the day.
        {Part::Year, "en", "5.11.", QDate(2026, 11, 5)},
        {Part::Month, "en", "1.2020", QDate(2020, 1, 16)},
        {Part::Month, "en", "13", std::nullopt},
        {Part::Year, "en", "29.02.2025", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString jazyk = QLatin1String(c.jazyk_) == u"sk"   ? Jazyk_slovensky
                              : QLatin1String(c.jazyk_) == u"cs" ? Jazyk_cesky
                                                                 : Jazyk_anglicky;
        DateWindow w;
        w.field->setLanguage(jazyk);
        w.field->setDate(from);
        w.before->setFocus();
        QLineEdit *edit = w.field->findChild<QLineEdit *>();
        ASSERT_TRUE(edit);
        const QStringList parts = edit->text().split(u'.');
        const QFontMetrics metrics(edit->font());
        const QString upTo = parts.mid(0, int(c.part)).join(u'.') +
                             (c.part == Part::Day ? QString() : QStringLiteral(".")) +
                             parts[int(c.part)].left(1);
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          QPoint(metrics.horizontalAdvance(upTo), edit->height() / 2));
        const std::string where = std::string(c.keys) + " after a click on part " +
                                  std::to_string(int(c.part)) + " in " + c.jazyk_;
        ASSERT_TRUE(w.field->hasFocus()) << where;
        ASSERT_EQ(w.field->currentPart(), c.part) << where;
        typeKeys(w.field, QString::fromUtf8(c.keys));
        QTest::keyClick(w.field, Qt::Key_Tab);
        QApplication::processEvents();
        expectOutcome(w, jazyk, c.stored, from, where);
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

// A screen reader knows the field by itself, not by its edit: each part chosen by Left, Right,
// Home, End or a click is told it as the field's text chosen, so that it says the part. Entering
// the field tells it nothing of the kind before the focus, which would be read first and alone.
TEST(DateField, EachPartChosenIsToldToAScreenReader)
{
    using Part = DateField::Part;
    const struct {
        const QString &jazyk;
        const char *text; // of kDecember
        int month;        // where its month begins
    } languages[] = {
        {english, "15.December.2024", 3},
        {slovak, "15.decembra.2024", 3},
        {czech, "15.prosince.2024", 3},
    };
    for (const auto &l : languages) {
        DateWindow w;
        w.field->setLanguage(l.jazyk);
        ScreenReaderEvents heard;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        bool focused = false;
        for (const ScreenReaderEvents::Event &e : heard.about(w.field)) {
            focused = focused || e.type == QAccessible::Focus;
            if (!focused) {
                EXPECT_NE(e.type, QAccessible::TextCaretMoved) << l.text;
                EXPECT_NE(e.type, QAccessible::TextSelectionChanged) << l.text;
            }
        }
        EXPECT_TRUE(focused) << l.text;
        ASSERT_EQ(w.field->text(), QString::fromUtf8(l.text));
        const int yearAt = int(w.field->text().size()) - 4;
        const struct Span {
            int start, end;
        } spans[] = {{0, 2}, {l.month, yearAt - 1}, {yearAt, yearAt + 4}};
        const auto click = [&w](int at) {
            QLineEdit *edit = w.field->findChild<QLineEdit *>();
            const QString upTo = w.field->text().left(at + 1);
            QTest::mouseClick(
                edit, Qt::LeftButton, {},
                QPoint(QFontMetrics(edit->font()).horizontalAdvance(upTo), edit->height() / 2));
        };
        const struct {
            const char *how;
            std::function<void()> choose;
            Part part;
            bool all = false;
        } choices[] = {
            {"Right", [&w] { QTest::keyClick(w.field, Qt::Key_Right); }, Part::Month},
            {"Right", [&w] { QTest::keyClick(w.field, Qt::Key_Right); }, Part::Year},
            {"Left", [&w] { QTest::keyClick(w.field, Qt::Key_Left); }, Part::Month},
            {"Home", [&w] { QTest::keyClick(w.field, Qt::Key_Home); }, Part::Day},
            {"End", [&w] { QTest::keyClick(w.field, Qt::Key_End); }, Part::Year},
            {"a click on the month", [&] { click(l.month); }, Part::Month},
            {"a click on the day", [&] { click(0); }, Part::Day},
            {"a separator", [&w] { typeKeys(w.field, QStringLiteral(".")); }, Part::Month},
            // The whole date, to be typed anew.
            {"Ctrl+A", [&w] { typeKeys(w.field, QStringLiteral("<CtrlA>")); }, Part::Day, true},
        };
        for (const auto &c : choices) {
            const std::string where = std::string(c.how) + " in " + l.text;
            heard.clear();
            c.choose();
            ASSERT_EQ(w.field->currentPart(), c.part) << where;
            const Span span = c.all ? Span{0, int(w.field->text().size())} : spans[int(c.part)];
            QList<ScreenReaderEvents::Event> told;
            for (const ScreenReaderEvents::Event &e : heard.about(w.field))
                if (e.type == QAccessible::TextSelectionChanged)
                    told.append(e);
            ASSERT_EQ(told.size(), 1) << where;
            EXPECT_EQ(told.front().start, span.start) << where;
            EXPECT_EQ(told.front().end, span.end) << where;
            EXPECT_EQ(told.front().caret, span.end) << where;
            // What it then asks the field for is the same part.
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w.field);
            int start = -1, end = -1;
            a->textInterface()->selection(0, &start, &end);
            EXPECT_EQ(start, span.start) << where;
            EXPECT_EQ(end, span.end) << where;
        }
    }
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
        // An input method's text is a step of its own; a letter from it is typed as a key.
        {"ab <IM:xyz> <CtrlZ>", "", "ab"},
        {"ab <IM:xyz> <CtrlZ> <CtrlY>", "", "abxyz"},
        {"ab <IM:\u00e1> <CtrlZ>", "", ""},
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

TEST(DateField, TheWheelStepsThePartChosenOnlyWhileTheFieldHasTheFocus)
{
    DateWindow w;
    auto wheel = [&w](int notches) {
        const QPointF at(w.field->width() / 2.0, w.field->height() / 2.0);
        QWheelEvent event(at, w.field->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.field, &event);
    };
    w.before->setFocus();
    wheel(1);
    EXPECT_EQ(w.field->date(), kDecember);
    EXPECT_TRUE(w.before->hasFocus());
    // Nor does a wheel over it take the focus.
    EXPECT_NE(w.field->focusPolicy(), Qt::WheelFocus);

    QTest::keyClick(w.before, Qt::Key_Tab);
    wheel(1);
    EXPECT_EQ(w.field->date(), QDate(2024, 12, 16));
    typeKeys(w.field, QStringLiteral("<Right>"));
    wheel(-2);
    EXPECT_EQ(w.field->date(), QDate(2024, 10, 16));
    // What was typed is taken first.
    typeKeys(w.field, QStringLiteral("<End> 2030"));
    wheel(1);
    EXPECT_EQ(w.field->date(), QDate(2031, 10, 16));
}

TEST(DateField, ATextThatReadsAsNoDateIsSaidOnLeavingByTabEnterOrAClick)
{
    const struct {
        const char *how;
        std::function<void(DateWindow &)> leave;
        bool said;
    } ways[] = {
        {"Tab", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Tab); }, true},
        {"Shift+Tab", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Backtab); }, true},
        {"Enter", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Return); }, true},
        {"a click on the field before",
         [](DateWindow &w) { QTest::mouseClick(w.before, Qt::LeftButton); }, true},
        {"a click on a button that closes the window",
         [](DateWindow &w) {
             QObject::connect(w.after, &QPushButton::clicked, &w.window, &QWidget::hide);
             QTest::mouseClick(w.after, Qt::LeftButton);
         },
         false},
    };
    for (const auto &way : ways) {
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QStringLiteral("29.02.2025"));
        way.leave(w);
        QApplication::processEvents();
        EXPECT_EQ(w.field->date(), kDecember) << way.how;
        if (!way.said) {
            EXPECT_TRUE(w.prompter.shown.isEmpty()) << way.how;
            continue;
        }
        ASSERT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("29.02.2025"))})
            << way.how;
        EXPECT_EQ(w.prompter.shown.front().kind, Prompter::Kind::Error) << way.how;
        EXPECT_TRUE(w.field->hasFocus()) << way.how;
        EXPECT_EQ(w.field->text(), QStringLiteral("29.02.2025")) << way.how;
        // Mended, it stands.
        typeKeys(w.field, QStringLiteral("<BS> 4 <Tab>"));
        EXPECT_EQ(w.field->date(), QDate(2024, 2, 29)) << way.how;
        EXPECT_TRUE(w.after->hasFocus()) << way.how;
    }
}

TEST(DateField, HandsTheFocusOnHoweverItsCalendarCloses)
{
    DateWindow w;
    const struct {
        const char *how;
        std::function<void(QWidget *popup)> close;
        QDate stored;
    } ways[] = {
        {"Escape",
         [](QWidget *popup) {
             QWidget *focus = QApplication::focusWidget();
             QTest::keyClick(focus && focus->window() == popup ? focus : popup, Qt::Key_Escape);
         },
         QDate(2024, 12, 15)},
        {"a click outside",
         [&w](QWidget *) {
             // Through the window system, as a real click reaches the open calendar.
             QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
         },
         QDate(2024, 12, 15)},
        {"a day chosen",
         [&w](QWidget *) {
             w.field->calendarWidget()->setSelectedDate(QDate(2024, 12, 3));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QDate(2024, 12, 3)},
    };
    for (const auto &way : ways) {
        w.field->setDate(QDate(2024, 12, 15));
        w.field->setFocus();
        QTest::mousePress(w.field, Qt::LeftButton, {},
                          QPoint(w.field->width() - 6, w.field->height() / 2));
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << way.how;
        way.close(popup);
        regainFocus(w.window);
        EXPECT_FALSE(popup->isVisible()) << way.how;
        EXPECT_TRUE(w.after->hasFocus()) << way.how;
        EXPECT_EQ(w.field->date(), way.stored) << way.how;
    }
    // The keyboard opens it too.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } opens[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
    for (const auto &open : opens) {
        w.field->setFocus();
        QTest::keyClick(w.field, open.key, open.modifiers);
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << open.key;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        regainFocus(w.window);
        EXPECT_FALSE(popup->isVisible()) << open.key;
        EXPECT_TRUE(w.after->hasFocus()) << open.key;
    }
}

// After each switch, in the C locale, every date field of the program names its month as the
// language in force writes it in a date.
TEST(DateField, EveryDateFieldNamesItsMonthAsTheLanguageWritesItInADateInTheCLocale)
{
    CLocale c;
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    const struct {
        void (TformMain::*choose)();
        const QString &jazyk;
        const char *october;
        const char *december;
        QLocale::Language calendar;
    } languages[] = {
        {&TformMain::cesky_j, czech, "05.října.2026", "16.prosince.2026", QLocale::Czech},
        {&TformMain::slovensky_j, slovak, "05.októbra.2026", "16.decembra.2026", QLocale::Slovak},
        {&TformMain::anglicky_j, english, "05.October.2026", "16.December.2026", QLocale::English},
        {&TformMain::cesky_j, czech, "05.října.2026", "16.prosince.2026", QLocale::Czech},
    };
    for (const auto &l : languages) {
        (main.*l.choose)();
        int fields = 0;
        for (QWidget *window : main.windows().all()) {
            for (DateField *field : window->findChildren<DateField *>()) {
                ++fields;
                const std::string where =
                    (window->objectName() + u' ' + field->objectName() + u' ' + l.jazyk)
                        .toStdString();
                field->setDate(QDate(2026, 10, 5));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.october)) << where;
                field->setDate(QDate(2026, 12, 16));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.december)) << where;
                for (int m = 1; m <= 12; ++m) {
                    field->setDate(QDate(2026, m, 17));
                    EXPECT_EQ(field->text(), Fields::dateText(QDate(2026, m, 17), l.jazyk))
                        << where;
                }
                // Its calendar names the days and months in the language too.
                EXPECT_EQ(field->calendarWidget()->locale().language(), l.calendar) << where;
            }
        }
        // The fuelling, the cost, the oil and other changes, the diary and the interval's two.
        EXPECT_EQ(fields, 7);
    }
}

TEST(DateField, NoWindowTakesATypedDateThatReadsAsNone)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    main.anglicky_j();
    // Every date field, and the button that takes the window's entry.
    const struct {
        const char *window;
        const char *field;
        const char *ok;
    } fields[] = {
        {"formNewRecord", "txtDatumfNR", "cmdOKfNR"},
        {"formNewCosts", "txtDatumfNN", "cmdOKfNN"},
        {"formOil", "txtDatumfO", "cmdVlozitfO"},
        {"formOtherChanges", "txtDatumfOCH", "cmdVlozitfOCH"},
        {"formDiary", "txtDatumfD", "cmdVlozitfD"},
        {"formTimeStatistics", "txtFromfTS", "cmdONfTS"},
        {"formTimeStatistics", "txtTofTS", "cmdONfTS"},
    };
    for (const auto &f : fields) {
        QWidget *window = main.windows().window(QString::fromLatin1(f.window));
        ASSERT_TRUE(window) << f.window;
        auto *field = window->findChild<DateField *>(QString::fromLatin1(f.field));
        auto *ok = window->findChild<QAbstractButton *>(QString::fromLatin1(f.ok));
        ASSERT_TRUE(field && ok) << f.field;
        if (auto *remark = window->findChild<QLineEdit *>(QStringLiteral("txtPoznamkafD")))
            remark->setText(QStringLiteral("Tyres"));
        field->setDate(QDate(2024, 12, 15));
        typeKeys(field, QStringLiteral("29.02.2025"));
        prompter.shown.clear();
        ok->click();
        EXPECT_EQ(prompter.texts(),
                  QStringList{state.messages["Msg_DataQuote"] + QStringLiteral("29.02.2025") +
                              state.messages["Msg_NotADate"]})
            << f.field;
        EXPECT_EQ(window->focusWidget(), field) << f.field;
        EXPECT_EQ(field->date(), QDate(2024, 12, 15)) << f.field;
        typeKeys(field, QStringLiteral("<Esc>"));
    }
    EXPECT_TRUE(state.model.Saved);
}

// A click that leaves a text that reads as no date and opens a window of its own over the
// field's: the refusal waits until that window is answered, then comes alone.
TEST(DateField, TheRefusalWaitsForAWindowTheClickOpened)
{
    DateWindow w;
    bool saidUnderTheBox = true;
    QObject::connect(w.after, &QPushButton::clicked, &w.window, [&w, &saidUnderTheBox] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Help"), QStringLiteral("Help"),
                        QMessageBox::Ok, &w.window);
        box.setObjectName(QStringLiteral("help"));
        ModalScript script;
        script.then("help", [&w, &saidUnderTheBox](QWidget *b) {
            saidUnderTheBox = !w.prompter.shown.isEmpty();
            static_cast<QMessageBox *>(b)->accept();
        });
        box.exec();
    });
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("35.11.2026"));
    QTest::mouseClick(w.after, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(saidUnderTheBox);
    EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))});
    EXPECT_EQ(w.window.focusWidget(), w.field);
    EXPECT_EQ(w.field->date(), kDecember);
}

// A click that puts a page in front of the field while its window stays open: the text that
// reads as no date is kept, and said once the field is back in sight.
TEST(DateField, ARefusalWaitsWhileTheFieldIsOutOfSight)
{
    DateWindow w;
    QObject::connect(w.after, &QPushButton::clicked, w.field, &QWidget::hide);
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("35.11.2026"));
    QTest::mouseClick(w.after, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w.prompter.shown.isEmpty());
    w.field->show();
    QApplication::processEvents();
    EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))});
    EXPECT_TRUE(w.field->hasFocus());
    EXPECT_EQ(w.field->text(), QStringLiteral("35.11.2026"));
    EXPECT_EQ(w.field->date(), kDecember);
}
