#include "statistics/windows/uCarComments.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "statistics/CarComments.h"
#include "support/DecomposedTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CarCommentsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hlavne_udaje h;
        h.Name = QStringLiteral("Auto");
        h.Plate = QStringLiteral("BA-1");
        h.Comments = QStringLiteral("abc\r\nde");
        state.model.addVehicle(h);
        applyWindowTexts(&window, languageTable(Jazyk_anglicky));
        window.CarCommentsIndex = 0;
    }

    QString counter() const
    {
        return window.findChild<QLabel *>(QStringLiteral("stCharsCountpCfIC"))->text();
    }
    QString &notes() { return state.model.Hlavicka[0].Comments; }

    ProgramState state;
    TformCarComments window{state};
};

} // namespace

TEST_F(CarCommentsWindowTest, TheCounterCountsEachLineBreakTwice)
{
    window.show();
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("stCarpCfIC"))->text(),
              QStringLiteral("Auto [BA-1]"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblMaxCharspCfIC"))->text(),
              QStringLiteral("(max. 1000)"));
    EXPECT_EQ(window.memoLines(), QStringList({QStringLiteral("abc"), QStringLiteral("de")}));
    EXPECT_EQ(counter(), QStringLiteral("7"));
    QTest::keyClick(window.memo(), Qt::Key_Return);
    EXPECT_EQ(counter(), QStringLiteral("9"));

    // Notes of spaces alone open as none.
    window.hide();
    notes() = QStringLiteral("   ");
    window.show();
    EXPECT_EQ(window.memo()->toPlainText(), QString());
    EXPECT_EQ(counter(), QStringLiteral("0"));

    // Notes read from a file are shown whole, whatever their length.
    window.hide();
    notes() = QString(1500, u'z');
    window.show();
    EXPECT_EQ(counter(), QStringLiteral("1500"));
}

namespace {

// What comes into notes of `before`, the memo's lines joined by "\n", at the cursor or over the
// selection from `from` to `to`; an input method's commit may replace `replaceLength` characters
// from `replaceFrom` on, counted from the cursor.
struct Insertion {
    std::string name;
    enum class How { Type, Paste, Drop, Commit } how;
    QString before;
    int from;
    int to;
    QString inserted;
    QString after;
    int replaceFrom = 0;
    int replaceLength = 0;
};

void PrintTo(const Insertion &c, std::ostream *os)
{
    *os << c.name;
}

QString xs(int n)
{
    return QString(n, u'x');
}

class InsertionTest : public CarCommentsWindowTest,
                      public ::testing::WithParamInterface<Insertion> {
protected:
    void insert(const Insertion &c)
    {
        QPlainTextEdit *memo = window.memo();
        QTextCursor cursor(memo->document());
        cursor.setPosition(c.from);
        cursor.setPosition(c.to, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        switch (c.how) {
        case Insertion::How::Type:
            for (QChar ch : c.inserted)
                if (ch == u'\n')
                    QTest::keyClick(memo, Qt::Key_Return);
                else if (ch == u'\t') // plain Tab moves the focus; with Alt it is typed
                    QTest::keyClick(memo, Qt::Key_Tab, Qt::AltModifier);
                else if (ch.unicode() < 0x80)
                    QTest::keyClick(memo, ch.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::KeyAction::Click, memo, Qt::Key_unknown, QString(ch),
                                        Qt::NoModifier);
            break;
        case Insertion::How::Commit: {
            QInputMethodEvent event;
            event.setCommitString(c.inserted, c.replaceFrom, c.replaceLength);
            QCoreApplication::sendEvent(memo, &event);
            break;
        }
        case Insertion::How::Paste:
            QGuiApplication::clipboard()->setText(c.inserted);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            break;
        case Insertion::How::Drop: {
            QMimeData data;
            data.setText(c.inserted);
            const QPoint at = memo->cursorRect(cursor).center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(memo->viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(memo->viewport(), &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(memo->viewport(), &drop);
            break;
        }
        }
    }
};

} // namespace

// Only what comes in is cut, and only as far as it goes beyond the limit or a file cannot hold
// it; what was there stays, the counter shows what is there, and undo takes the insertion back
// and then ends.
TEST_P(InsertionTest, TheMemoTakesNoMoreThanTheLimitAndOnlyWhatAFileCanHold)
{
    const Insertion &c = GetParam();
    window.show();
    window.memo()->setPlainText(c.before);
    insert(c);
    EXPECT_EQ(window.memo()->toPlainText().toStdString(), c.after.toStdString());
    EXPECT_EQ(counter(), QString::number(CarComments::charsCount(c.after.split(u'\n'))));
    for (int presses = 0; presses < 10 && window.memo()->document()->isUndoAvailable(); ++presses)
        QTest::keyClick(window.memo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window.memo()->document()->isUndoAvailable());
    EXPECT_EQ(window.memo()->toPlainText().toStdString(), c.before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InsertionTest,
    ::testing::Values(
        Insertion{"PasteAtTheStartOfFullNotes", Insertion::How::Paste,
                  xs(996) + QStringLiteral("END"), 0, 0, QStringLiteral("abc"),
                  QStringLiteral("a") + xs(996) + QStringLiteral("END")},
        Insertion{"PasteAtTheStartOfTwoLines", Insertion::How::Paste,
                  QStringLiteral("first\n") + QString(990, u'y'), 0, 0,
                  QStringLiteral("0123456789"), QStringLiteral("012first\n") + QString(990, u'y')},
        Insertion{"PasteOfFiftyAtTheStart", Insertion::How::Paste, xs(993), 0, 0, QString(50, u'p'),
                  QString(7, u'p') + xs(993)},
        Insertion{"PasteOverASelection", Insertion::How::Paste,
                  xs(500) + QStringLiteral("ABCDE") + QString(495, u'z'), 500, 505,
                  QStringLiteral("0123456789"),
                  xs(500) + QStringLiteral("01234") + QString(495, u'z')},
        Insertion{"PasteInTheMiddle", Insertion::How::Paste,
                  xs(500) + QStringLiteral("|") + xs(497), 500, 500, QStringLiteral("abcdef"),
                  xs(500) + QStringLiteral("ab|") + xs(497)},
        // A line break needs room for two.
        Insertion{"PasteOfALineBreak", Insertion::How::Paste, xs(998), 0, 0,
                  QStringLiteral("a\r\nb"), QStringLiteral("a") + xs(998)},
        Insertion{"PasteOfCharactersNoFileHolds", Insertion::How::Paste, QString(), 0, 0,
                  QStringLiteral("a\u4E2Db\r\n\u010D") + QString(1200, u'y'),
                  QStringLiteral("ab\n\u010D") + QString(995, u'y')},
        Insertion{"DropAtTheStart", Insertion::How::Drop, xs(996) + QStringLiteral("END"), 0, 0,
                  QStringLiteral("abc"), QStringLiteral("a") + xs(996) + QStringLiteral("END")},
        Insertion{"TypedAtTheStart", Insertion::How::Type, xs(996) + QStringLiteral("END"), 0, 0,
                  QStringLiteral("abc"), QStringLiteral("a") + xs(996) + QStringLiteral("END")},
        Insertion{"TypedAtTheEnd", Insertion::How::Type, xs(997), 997, 997,
                  QStringLiteral("\n\nab"), xs(997) + QStringLiteral("\na")},
        Insertion{"TypedOverASelection", Insertion::How::Type,
                  xs(10) + QStringLiteral("ABCDE") + xs(985), 10, 15, QStringLiteral("qrstuv"),
                  xs(10) + QStringLiteral("qrstu") + xs(985)},
        Insertion{"TabTypedIntoFullNotes", Insertion::How::Type, xs(1000), 1000, 1000,
                  QStringLiteral("\t\t"), xs(1000)},
        Insertion{"TabTypedAtTheStart", Insertion::How::Type, xs(999), 0, 0, QStringLiteral("\t\t"),
                  QStringLiteral("\t") + xs(999)},
        // Notes read from a file may be longer than one can type; typing adds nothing to them.
        Insertion{"TypedIntoLongNotes", Insertion::How::Type, QString(1500, u'z'), 0, 0,
                  QStringLiteral("a"), QString(1500, u'z')}),
    [](const ::testing::TestParamInfo<Insertion> &info) { return info.param.name; });

// The characters an input method replaces before the cursor make room for what it commits.
INSTANTIATE_TEST_SUITE_P(
    Commit, InsertionTest,
    ::testing::Values(Insertion{"ReplacingTwoBeforeTheCursorAtTheLimit", Insertion::How::Commit,
                                xs(999), 999, 999, QStringLiteral("ZZZZ"),
                                xs(997) + QStringLiteral("ZZZ"), -2, 2},
                      Insertion{"ReplacingTwoBeforeASelection", Insertion::How::Commit,
                                xs(998) + QStringLiteral("AB"), 998, 1000, QStringLiteral("ZZZZ"),
                                xs(996) + QStringLiteral("ZZZZ"), -2, 2},
                      Insertion{"ReplacingALineBreak", Insertion::How::Commit,
                                xs(997) + QStringLiteral("\na"), 999, 999, QStringLiteral("ZZZZ"),
                                xs(997) + QStringLiteral("ZZZ"), -2, 2},
                      Insertion{"ReplacingNothing", Insertion::How::Commit, xs(999), 999, 999,
                                QStringLiteral("ZZZZ"), xs(999) + QStringLiteral("Z")}),
    [](const ::testing::TestParamInfo<Insertion> &info) { return info.param.name; });

namespace {

std::vector<Insertion> decomposedInsertions()
{
    std::vector<Insertion> rows;
    for (const DecomposedText &c : decomposedTexts()) {
        const std::string name = c.name;
        rows.push_back(
            {name + "Pasted", Insertion::How::Paste, QString(), 0, 0, c.text, c.inNotes});
        rows.push_back(
            {name + "Committed", Insertion::How::Commit, QString(), 0, 0, c.text, c.inNotes});
        rows.push_back({name + "DroppedIntoFullNotes", Insertion::How::Drop,
                        QString(1000 - c.inNotes.size(), u'y'), 0, 0, c.text,
                        c.inNotes + QString(1000 - c.inNotes.size(), u'y')});
    }
    // A mark typed or committed after its letter makes one letter with it, also at the limit.
    rows.push_back({"MarkTypedAfterItsLetterAtTheLimit", Insertion::How::Type,
                    xs(999) + QStringLiteral("n"), 1000, 1000, QStringLiteral("\u030C"),
                    xs(999) + QStringLiteral("\u0148")});
    rows.push_back({"MarkCommittedAfterItsLetterAtTheLimit", Insertion::How::Commit,
                    xs(999) + QStringLiteral("e"), 1000, 1000, QStringLiteral("\u0301b"),
                    xs(999) + QStringLiteral("\u00E9")});
    rows.push_back({"MarkPastedOverASelectionAfterItsLetter", Insertion::How::Paste,
                    QStringLiteral("Kon123"), 3, 6, QStringLiteral("\u030Ci"),
                    QStringLiteral("Ko\u0148i")});
    // A mark at the start of a line has no letter to go with.
    rows.push_back({"MarkAfterALineBreak", Insertion::How::Paste, QStringLiteral("n\n"), 2, 2,
                    QStringLiteral("\u030Ca"), QStringLiteral("n\na")});
    rows.push_back({"MarkTypedIntoLongNotes", Insertion::How::Type, QString(1500, u'n'), 1500, 1500,
                    QStringLiteral("\u030C"), QString(1500, u'n')});
    return rows;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Decomposed, InsertionTest, ::testing::ValuesIn(decomposedInsertions()),
                         [](const ::testing::TestParamInfo<Insertion> &info) {
                             return info.param.name;
                         });

TEST_F(CarCommentsWindowTest, OkStoresTheMemoAndAnEmptyMemoClearsTheNotes)
{
    state.model.Saved = true;
    window.show();
    window.memo()->setPlainText(QStringLiteral("x"));
    window.reject();
    EXPECT_EQ(notes(), QStringLiteral("abc\r\nde"));
    EXPECT_TRUE(state.model.Saved);
    EXPECT_FALSE(state.exchange.Zaznam_OK);

    // OK without a change still marks the archive modified.
    window.show();
    window.cmdOKpCfICClick();
    EXPECT_EQ(notes(), QStringLiteral("abc\r\nde"));
    EXPECT_FALSE(state.model.Saved);
    EXPECT_TRUE(state.exchange.Zaznam_OK);

    window.show();
    window.memo()->setPlainText(QStringLiteral(" a \n\nb"));
    window.cmdOKpCfICClick();
    EXPECT_EQ(notes(), QStringLiteral(" a \r\n\r\nb"));

    window.show();
    window.memo()->setPlainText(QStringLiteral("  \n "));
    window.cmdOKpCfICClick();
    EXPECT_EQ(notes(), QString());
    EXPECT_FALSE(window.isVisible());
}
