#include "statistics/windows/uCarComments.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"

#include <QLabel>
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
}

TEST_F(CarCommentsWindowTest, TheMemoTakesNoMoreThanTheLimitAndOnlyWhatAFileCanHold)
{
    window.show();
    window.memo()->setPlainText(QString(997, u'x'));
    window.memo()->moveCursor(QTextCursor::End);
    EXPECT_EQ(counter(), QStringLiteral("997"));
    QTest::keyClick(window.memo(), Qt::Key_Return);
    EXPECT_EQ(counter(), QStringLiteral("999"));
    // A line break would make 1001.
    QTest::keyClick(window.memo(), Qt::Key_Return);
    EXPECT_EQ(counter(), QStringLiteral("999"));
    QTest::keyClicks(window.memo(), QStringLiteral("ab"));
    EXPECT_EQ(counter(), QStringLiteral("1000"));
    EXPECT_EQ(window.memoLines().last(), QStringLiteral("a"));

    // Pasted text loses what no code page 1250 file can hold, then what is too much.
    window.memo()->clear();
    window.memo()->insertPlainText(QStringLiteral("a\u4E2Db\r\nč") + QString(1200, u'y'));
    const QStringList lines = window.memoLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("ab"));
    EXPECT_EQ(lines[1], QStringLiteral("č") + QString(995, u'y'));
    EXPECT_EQ(counter(), QStringLiteral("1000"));

    // Notes read from a file are shown whole, whatever their length.
    notes() = QString(1500, u'z');
    window.hide();
    window.show();
    EXPECT_EQ(counter(), QStringLiteral("1500"));
}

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
