#include "accessories/NotepadFile.h"

#include "accessories/Rtf.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class NotepadFileTest : public ::testing::Test {
protected:
    QString file() const { return dir.path(Notepad_FileName); }
    TempDir dir;
    QTextDocument doc;
};

} // namespace

TEST_F(NotepadFileTest, NoFileIsAnEmptyNoteAndAnEmptyNoteLeavesNoFile)
{
    QTextCursor(&doc).insertText(QStringLiteral("left over"));
    EXPECT_EQ(readNotepad(file(), doc), NotepadRead::NoFile);
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_EQ(writeNotepad(file(), doc), NotepadWrite::Removed);
    EXPECT_FALSE(QFile::exists(file()));

    QTextCursor(&doc).insertText(QString::fromUtf8("Kúpiť olej"));
    EXPECT_EQ(writeNotepad(file(), doc), NotepadWrite::Written);
    EXPECT_TRUE(Rtf::isRtf(dir.read(Notepad_FileName)));
    doc.clear();
    EXPECT_EQ(writeNotepad(file(), doc), NotepadWrite::Removed);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(NotepadFileTest, ReadsRichTextBackAndPlainTextAsItStands)
{
    QTextCursor(&doc).insertText(QString::fromUtf8("Prvý riadok\nDruhý"));
    ASSERT_EQ(writeNotepad(file(), doc), NotepadWrite::Written);
    QTextDocument again;
    EXPECT_EQ(readNotepad(file(), again), NotepadRead::Read);
    EXPECT_EQ(again.toPlainText(), QString::fromUtf8("Prvý riadok\nDruhý"));
    // Reading is no step the user could undo.
    EXPECT_FALSE(again.isUndoAvailable());

    dir.write(Notepad_FileName, "Star\xfd text\r\nv k\xf3"
                                "dovej str\xe1nke 1250\rkoniec");
    EXPECT_EQ(readNotepad(file(), again), NotepadRead::Read);
    EXPECT_EQ(again.toPlainText(), QString::fromUtf8("Starý text\nv kódovej stránke 1250\nkoniec"));
}

TEST_F(NotepadFileTest, FailuresAreReportedAndLeaveTheOldFile)
{
    dir.write(Notepad_FileName, "{\\rtf1 nedokon\\'e8en\\'e9");
    EXPECT_EQ(readNotepad(file(), doc), NotepadRead::Damaged);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("nedokončené"));

    // A folder in the file's place can be neither read nor replaced.
    QFile::remove(file());
    ASSERT_TRUE(QDir().mkdir(file()));
    EXPECT_EQ(readNotepad(file(), doc), NotepadRead::Damaged);
    QTextCursor(&doc).insertText(QStringLiteral("text"));
    EXPECT_EQ(writeNotepad(file(), doc), NotepadWrite::Failed);
    EXPECT_TRUE(QFileInfo(file()).isDir());
    // Nor removed for an emptied note.
    doc.clear();
    EXPECT_EQ(writeNotepad(file(), doc), NotepadWrite::Failed);
    EXPECT_TRUE(QFileInfo(file()).isDir());
}
